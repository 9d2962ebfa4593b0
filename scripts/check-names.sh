#!/usr/bin/env bash
# Checks the project's own names against CONTRIBUTING.md ("Names"): clang-tidy's
# readability-identifier-naming (.clang-tidy) over every source of src, tools, bench and tests
# that BUILD_DIR compiles, and the project's headers they include. The design's names, listed
# in scripts/design-names.txt, are left alone. Exits non-zero on any finding.
#
#   scripts/check-names.sh BUILD_DIR          check
#   scripts/check-names.sh BUILD_DIR --fix    rename to the scheme instead, then format
#
# BUILD_DIR must have been built: the sources include generated files. CHECK_NAMES_JOBS sets
# how many clang-tidy processes run side by side (default 2); CHECK_NAMES_UNDER=DIR takes only
# the sources below DIR (tests/fuzz, say, in the fuzz targets' build folder).
#
# --fix renames only what the build folder compiles: code behind #ifdef Q_OS_WIN or _WIN32 and
# the fuzz targets (tests/fuzz, built by tests/fuzz/run.sh) are renamed by hand after it, and
# the build then names what clang-tidy renamed onto a name already taken (a parameter onto a
# local variable of the same name, a using-declaration, a lambda's capture).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage() { echo "usage: $0 BUILD_DIR [--fix]" >&2; exit 2; }
(($# >= 1 && $# <= 2)) || usage
build_dir=$(cd "$1" && pwd)
fix=0
if (($# == 2)); then
    [[ "$2" == --fix ]] || usage
    fix=1
fi
[[ -f "$build_dir/compile_commands.json" ]] || {
    echo "error: $build_dir/compile_commands.json missing: configure and build there first" >&2
    exit 2
}
jobs=${CHECK_NAMES_JOBS:-2}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || {
    echo "error: clang-tidy not installed (scripts/install-deps.sh)" >&2
    exit 2
}
apply=$(command -v clang-apply-replacements-14 || command -v clang-apply-replacements || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The design's names, one alternation.
design_names=$({ grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' scripts/design-names.txt || true; } |
    sed -e 's/[[:space:]]*$//' | paste -sd '|')
# Renaming needs clang-tidy to leave the design's names alone, so its configuration adds them as
# names to ignore for each kind of name but parameters and local variables. Checking leaves
# them out of the findings afterwards instead: clang-tidy matches an ignore pattern against
# every name of every header a source includes, Qt's too, which triples its time.
config="$work/clang-tidy.yaml"
{
    cat .clang-tidy
    if ((fix)); then
        sed -n 's/.*key: readability-identifier-naming\.\([A-Za-z]*\)Case,.*/\1/p' .clang-tidy |
            grep -v -x -e Parameter -e LocalVariable -e LocalConstant |
            while read -r kind; do
                printf "  - { key: readability-identifier-naming.%sIgnoredRegexp, value: '^(%s)\$' }\n" \
                    "$kind" "${design_names//\'/\'\'}"
            done
    fi
} >"$config"

# Every project source the build compiles, once. The include probes do not compile on purpose.
python3 - "$build_dir/compile_commands.json" "$root" "${CHECK_NAMES_UNDER:-}" >"$work/files" <<'PY'
import json, sys
database, root, under = sys.argv[1], sys.argv[2] + "/", sys.argv[3]
seen = set()
for entry in json.load(open(database)):
    path = entry["file"]
    inside = path[len(root):] if path.startswith(root) else ""
    if inside.split("/")[0] not in ("src", "tools", "bench", "tests"):
        continue
    if inside.startswith("tests/include-roots/") or not inside.startswith(under) or path in seen:
        continue
    seen.add(path)
    print(path)
PY

# The project's headers are reached in the sources' folders and, through each library's
# include root (cmake/LibraryHeaders.cmake), in the build folder.
escape() { sed 's/[].[^$*+?(){}|\\]/\\&/g' <<<"$1"; }
header_filter="^($(escape "$root")/(src|tools|bench|tests)/|$(escape "$build_dir")/include/)"

tidy_args=(-p "$build_dir" --config-file="$config" --header-filter="$header_filter" --quiet
    --extra-arg=-Wno-unknown-warning-option)
# Checking reports the design's names too and leaves them out afterwards, so a naming finding
# stays a warning: clang-tidy then fails only where a source does not compile.
((fix)) || tidy_args+=(--warnings-as-errors=-*)
if ((fix)); then
    [[ -n "$apply" ]] || { echo "error: clang-apply-replacements not installed" >&2; exit 2; }
    mkdir "$work/fixes"
    tidy_args+=(--export-fixes="$work/fixes/FILE.yaml")
fi

echo "checking names in $(wc -l <"$work/files") sources with $tidy ($jobs at a time)"
status=0
# Each source's output goes to a log of its own, so that parallel runs do not interleave.
tr '\n' '\0' <"$work/files" | xargs -0 -P "$jobs" -I {} bash -c '
    source=$1; shift
    name=$(md5sum <<<"$source" | cut -c1-16)
    args=("${@//FILE/$name}")
    "$args" "${args[@]:1}" "$source" >"'"$work"'/$name.log" 2>&1
' _ {} "$tidy" "${tidy_args[@]}" || status=$?

# A header included by several sources is reported by each: every finding once.
# Headers reached through an include root are named by their place in the sources.
cat "$work"/*.log | python3 -c '
import os, re, sys
root, design = sys.argv[1], re.compile("(" + sys.argv[2] + ")")
for line in sys.stdin:
    found = re.match(r"(/[^:]*):(\d+:\d+: (warning|error): .*)", line)
    if not found:
        continue
    named = re.search(r"invalid case style for ([a-z ]+) \x27([^\x27]+)\x27", line)
    if named:
        kind, name = named.groups()
        local = kind.startswith("local ") or (kind.endswith("parameter") and kind != "template parameter")
        if not local and design.fullmatch(name):
            continue
    print(os.path.relpath(os.path.realpath(found.group(1)), root) + ":" + found.group(2))
' "$root" "$design_names" | sort -u >"$work/findings"
# A type prefix (bln, str, int, arr, i) passes the case rules: such names are found by
# spelling, outside the design's names.
sources=(src tools bench tests)
git ls-files -- "${sources[@]/%//*.cpp}" "${sources[@]/%//*.h}" >"$work/project-files"
prefixed_names() {
    xargs grep -ohwE '(bln|str|int|arr)[A-Z][A-Za-z0-9]*|i[A-Z][a-z][A-Za-z0-9]*' <"$work/project-files" |
        sort -u | grep -vxF -f <(grep -v '^#' scripts/design-names.txt) || true
}

if ((fix)); then
    # The member prefix goes in front of the old one, "FCount" becoming "m_fCount": drop the old.
    find "$work/fixes" -name '*.yaml' -exec \
        sed -i -E "s/^(\s*ReplacementText:\s*'?)m_f([A-Z])/\1m_\l\2/" {} +
    # Each old name and its new one, for the code the build folder does not compile.
    python3 - "$work/fixes" >"$build_dir/renamed-names.txt" <<'PY'
import glob, re, sys
pairs = set()
for fixes in glob.glob(sys.argv[1] + "/*.yaml"):
    path = offset = length = None
    for line in open(fixes, encoding="utf-8"):
        found = re.match(r"\s*-?\s*(FilePath|Offset|Length|ReplacementText):\s*(.*?)\s*$", line)
        if not found:
            continue
        key, value = found.group(1), found.group(2).strip("'")
        if key == "FilePath":
            path = value
        elif key == "Offset":
            offset = int(value)
        elif key == "Length":
            length = int(value)
        elif path and offset is not None and length:
            with open(path, "rb") as source:
                source.seek(offset)
                old = source.read(length).decode("utf-8")
            if old != value:
                pairs.add((old, value))
for old, new in sorted(pairs):
    print(old, new)
PY
    "$apply" "$work/fixes"
    # A prefixed name loses its prefix: blnAppStart becomes appStart.
    prefixed_names | while read -r name; do
        renamed=$(sed -E 's/^(bln|str|int|arr|i)([A-Z])/\l\2/' <<<"$name")
        xargs grep -lw "$name" <"$work/project-files" | xargs -r sed -i "s/\b$name\b/$renamed/g"
    done
    ./scripts/format.sh
    echo "renamed; $(wc -l <"$work/findings") findings before renaming"
    exit 0
fi
prefixed_names | while read -r name; do
    xargs grep -nHw "$name" <"$work/project-files" | head -n 1 |
        sed -E "s/^([^:]*:[0-9]+):.*/\1: error: type prefix in '$name'/"
done >>"$work/findings"
if [[ -s "$work/findings" ]] || ((status != 0)); then
    cat "$work/findings"
    echo "names: $(wc -l <"$work/findings") findings (CONTRIBUTING.md, \"Names\")" >&2
    ((status != 0)) && [[ ! -s "$work/findings" ]] && cat "$work"/*.log >&2
    exit 1
fi
echo "names: no findings"
