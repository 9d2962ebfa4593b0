#!/usr/bin/env python3
"""Draws docs/perf-scaling.png from a scale_bench JSON report (median CPU times).

usage: plot-scaling.py REPORT.json OUT.png

Plain SVG written by hand and turned into PNG by rsvg-convert, so that no plotting library
is needed.
"""
import json
import math
import subprocess
import sys
import tempfile

SERIES = [("CipherFloor", "cipher floor (reference)", "#888888"),
          ("FullSearch", "full search", "#1f77b4"),
          ("FullSearchWholeWordsCaseSensitive", "full search, whole words + case", "#2ca02c"),
          ("WholeListFill", "whole-list fill", "#9467bd"),
          ("Navigation", "navigation, one keystroke", "#d62728")]
SIZES = {"1k": 1000, "10k": 10000, "50k": 50000, "100k": 100000}
WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 720, 460, 80, 250, 30, 60


def medians(report):
    times = {}
    for run in report["benchmarks"]:
        if run.get("aggregate_name") != "median":
            continue
        name, size = run["run_name"].split("/")
        times[(name, SIZES[size])] = run["cpu_time"]  # milliseconds
    return times


def svg(times):
    sizes = sorted({size for _, size in times})
    values = [value for value in times.values() if value > 0]
    low, high = math.floor(math.log10(min(values))), math.ceil(math.log10(max(values)))
    xlow, xhigh = math.log10(sizes[0]), math.log10(sizes[-1])
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def x(size):
        return LEFT + (math.log10(size) - xlow) / (xhigh - xlow) * plot_w

    def y(value):
        return TOP + (high - math.log10(value)) / (high - low) * plot_h

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             'font-family="sans-serif" font-size="12">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>']
    for power in range(low, high + 1):
        parts.append(f'<line x1="{LEFT}" x2="{LEFT + plot_w}" y1="{y(10 ** power)}" '
                     f'y2="{y(10 ** power)}" stroke="#dddddd"/>')
        parts.append(f'<text x="{LEFT - 8}" y="{y(10 ** power) + 4}" text-anchor="end">'
                     f'{10 ** power:g} ms</text>')
    for size in sizes:
        parts.append(f'<text x="{x(size)}" y="{TOP + plot_h + 20}" text-anchor="middle">'
                     f'{size:,}</text>')
    parts.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 15}" text-anchor="middle">'
                 'pairs in the edition (log scale)</text>')
    parts.append(f'<rect x="{LEFT}" y="{TOP}" width="{plot_w}" height="{plot_h}" '
                 'fill="none" stroke="black"/>')
    for index, (name, label, colour) in enumerate(SERIES):
        points = [(x(size), y(times[(name, size)])) for size in sizes if (name, size) in times]
        path = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
        parts.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"/>')
        parts.extend(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="3" fill="{colour}"/>'
                     for px, py in points)
        legend_y = TOP + 15 + 20 * index
        parts.append(f'<line x1="{WIDTH - RIGHT + 15}" x2="{WIDTH - RIGHT + 35}" '
                     f'y1="{legend_y - 4}" y2="{legend_y - 4}" stroke="{colour}" '
                     'stroke-width="2"/>')
        parts.append(f'<text x="{WIDTH - RIGHT + 40}" y="{legend_y}">{label}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as report:
        drawing = svg(medians(json.load(report)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as source:
        source.write(drawing)
        source.flush()
        subprocess.run(["rsvg-convert", "-o", sys.argv[2], source.name], check=True)


if __name__ == "__main__":
    main()
