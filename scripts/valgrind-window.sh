#!/usr/bin/env bash
# Runs a scripted session of the window (searches, interface switch, about panel, close) under
# valgrind's memcheck and fails when a block is definitely lost, or memory is misused, with one
# of the program's own source files in the stack. Findings wholly inside Qt and the system
# libraries are counted in the log but do not fail the run. ./test.sh runs it on its build.
# Usage: scripts/valgrind-window.sh [BUILD_DIR] (default build/dev, configured and built as the
# README says).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/dev}
test_binary="$build_dir/tests/hostile-window/hostile_window_tests"
[[ -x "$test_binary" ]] || { echo "error: build $test_binary first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "error: valgrind is not installed" >&2; exit 1; }

log="$build_dir/valgrind-window.log"
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --log-file="$log" "$test_binary" scriptedSession >"$build_dir/valgrind-window.out" 2>&1 || true

# The project's own source files, by name, as valgrind prints them in stacks.
own_files=$(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' |
    xargs -n1 basename | sort -u | sed 's/\./\\./g' | paste -sd'|')
# A finding is the program's own when the innermost frame of its stack, not counting the
# allocator, is in one of those files. Qt's vectorised string routines read a few bytes past
# the end of their blocks, which memcheck reports with the program's code further down the
# stack; such reads are Qt's, not the program's.
findings=$(awk -v own="\\\\((${own_files}):[0-9]+\\\\)" '
    function flush() {
        if (inRecord && firstFrame ~ own) { print record "\n" }
        inRecord = 0; firstFrame = ""
    }
    /definitely lost in loss record|Invalid (read|write|free)|uninitialised|Mismatched free/ {
        flush(); record = $0; inRecord = 1; next
    }
    inRecord && /^==[0-9]+== *$/ { flush(); next }
    inRecord {
        record = record "\n" $0
        if (firstFrame == "" && $0 ~ /(at|by) 0x[0-9A-F]+:/ &&
            $0 !~ /vgpreload|operator new|malloc|calloc|realloc|memalign/) {
            firstFrame = $0
        }
    }
    END { flush() }
' "$log")

grep -E "ERROR SUMMARY|definitely lost:|indirectly lost:" "$log" || true
if ! grep -qE "^Totals: [0-9]+ passed, 0 failed" "$build_dir/valgrind-window.out"; then
    cat "$build_dir/valgrind-window.out" >&2
    echo "the scripted session failed under valgrind" >&2
    exit 1
fi
if [[ -n "$findings" ]]; then
    echo "memcheck findings in the program's own code:" >&2
    echo "$findings" >&2
    exit 1
fi
echo "no leak and no memory error in the program's own code (log: $log)"
