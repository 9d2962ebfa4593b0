#!/usr/bin/env bash
# Start-up time and peak memory of the program against the same form in plain Qt.
#
# usage: bench/startup/measure.sh [BUILD_DIR] [RUNS]     (defaults: build/dev, 21)
#
# Runs startup_glossary and startup_bare_window alternately RUNS times each on the offscreen
# platform. The second is the program's form built as a plain Qt Widgets window: the same
# controls, texts and pictures, the same rows from the same engine call, but the default style
# with no style sheet, no font of its own and no frameless caption, so the ratio is what the
# skin costs. Both end once their window has painted for the first time with the glossary
# listed. Wall time is taken around each process, its processor time (user and system, all
# threads) from the shell, peak resident memory from /usr/bin/time. Prints the medians and
# their ratios. Alternating makes the load of a shared machine fall on both sides alike; on a
# busy machine the wall time also holds the time spent waiting for a processor, which the
# processor time leaves out.
set -euo pipefail

build_dir=${1:-build/dev}
runs=${2:-21}
programs=(startup_glossary startup_bare_window)
for program in "${programs[@]}"; do
    [[ -x "$build_dir/bench/startup/$program" ]] ||
        { echo "error: $build_dir/bench/startup/$program not built" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "error: /usr/bin/time missing (Debian package time)" >&2; exit 1; }

samples=$(mktemp)
memory=$(mktemp)
processor=$(mktemp)
trap 'rm -f "$samples" "$memory" "$processor"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# What the shell's time keyword reports: user and system seconds, to the millisecond.
TIMEFORMAT='%3U %3S'

load_before=$(cut -d ' ' -f 1 /proc/loadavg)
for ((run = 1; run <= runs; ++run)); do
    for program in "${programs[@]}"; do
        start=$(date +%s%N)
        # The program's own messages still reach the terminal; only the time report is kept.
        if ! { time /usr/bin/time -f '%M' -o "$memory" "$build_dir/bench/startup/$program" 2>&3; } \
            3>&2 2>"$processor"; then
            echo "error: $program failed (run $run)" >&2
            exit 1
        fi
        end=$(date +%s%N)
        cpu=$(awk '{ printf "%d", ($1 + $2) * 1000000 }' "$processor")
        echo "$program $(((end - start) / 1000)) $(tail -n 1 "$memory") $cpu" >>"$samples"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$samples" | median; }

program_time=$(column_median startup_glossary 2)
bare_time=$(column_median startup_bare_window 2)
program_rss=$(column_median startup_glossary 3)
bare_rss=$(column_median startup_bare_window 3)
program_cpu=$(column_median startup_glossary 4)
bare_cpu=$(column_median startup_bare_window 4)
awk -v runs="$runs" -v pt="$program_time" -v bt="$bare_time" -v pm="$program_rss" -v bm="$bare_rss" \
    -v pc="$program_cpu" -v bc="$bare_cpu" 'BEGIN {
    printf "medians of %d alternating runs each (offscreen)\n", runs
    printf "%-22s %12s %15s %14s\n", "", "wall time", "processor time", "peak RSS"
    printf "%-22s %9.1f ms %12.1f ms %11d KB\n", "program (listed)", pt / 1000, pc / 1000, pm
    printf "%-22s %9.1f ms %12.1f ms %11d KB\n", "plain Qt window", bt / 1000, bc / 1000, bm
    printf "%-22s %12.2f %15.2f %14.2f\n", "program / plain", pt / bt, pc / bc, pm / bm
}'
# With more runnable work than processors, each wall time also holds the time the process
# waited for one, which differs from run to run far more than the two programs do.
load_after=$(cut -d ' ' -f 1 /proc/loadavg)
processors=$(nproc)
echo "load average $load_before before, $load_after after, on $processors processors"
if awk -v a="$load_before" -v b="$load_after" -v n="$processors" 'BEGIN { exit !(a >= n - 0.5 || b >= n - 0.5) }'; then
    echo "note: the machine was busy; the wall times hold waiting for a processor, compare the processor times"
fi
