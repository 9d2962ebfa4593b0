#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds every target with warnings as errors,
# runs every test and a memcheck session of the window and checks the names; then runs the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a few seconds; then the Windows leg: the whole project cross-built for Windows,
# its tests, window and packages under Wine; last, every shipped edition's packages for both
# platforms, made and checked by publish.sh. Exits non-zero when any of these fails.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

failures=()
# The time of each leg, printed at the end.
leg_times=()
leg_start=$SECONDS
leg_done() {
    leg_times+=("$1: $((SECONDS - leg_start)) s")
    leg_start=$SECONDS
}

# Every source must be as scripts/format.sh leaves it.
./scripts/format.sh --check || failures+=("formatting")

build_dir=build/test
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSARY_WERROR=ON
cmake --build "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --timeout 600 ||
    failures+=("tests")

# A scripted session of the window under valgrind's memcheck: no leak and no memory error with
# the program's own code in the stack.
./scripts/valgrind-window.sh "$build_dir" || failures+=("memcheck")
leg_done "build, tests and memcheck"

# The project's own names, one scheme (CONTRIBUTING.md, "Names"): clang-tidy over every source
# the build compiles. The fuzz targets are checked below, in the build that compiles them.
./scripts/check-names.sh "$build_dir" || failures+=("names")
leg_done "names"

# Any sanitizer finding ends the test at once with a failure. Leak reports are suppressed only
# for Qt and system libraries (tests/sanitizers/lsan.supp), never for the project's code.
# alloc_dealloc_mismatch is off because the key-material test replaces the global allocator to
# inspect freed memory, which makes ASan pair Qt's own frees with the wrong allocation kind.
# GLOSSARY_TEST_SANITIZE=0 skips this second build for a quick local run.
if [[ "${GLOSSARY_TEST_SANITIZE:-1}" == 1 ]]; then
sanitize_dir=build/sanitize
cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSARY_WERROR=ON \
    -DGLOSSARY_SANITIZE=ON -DGLOSSARY_BUILD_BENCHMARKS=OFF
cmake --build "$sanitize_dir"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:alloc_dealloc_mismatch=0 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitize_dir" --output-on-failure --timeout 900 ||
    failures+=("sanitizer tests")
leg_done "sanitizers"
fi

# A short regression run of every fuzz target from its seed corpus.
./tests/fuzz/run.sh "${FUZZ_SECONDS:-5}" || failures+=("fuzzing")
CHECK_NAMES_UNDER=tests/fuzz ./scripts/check-names.sh build/fuzz || failures+=("names of the fuzz targets")
leg_done "fuzzing"

# The Windows leg: the whole project cross-built for Windows, its tests, window and packages
# under Wine (scripts/windows/test-windows.sh). GLOSSARY_TEST_WINDOWS=0 skips it for a quick
# local run.
if [[ "${GLOSSARY_TEST_WINDOWS:-1}" == 1 ]]; then
    ./scripts/windows/test-windows.sh "$build_dir/tools/glossary-tool/glossary-tool" ||
        failures+=("Windows leg")
    leg_done "Windows"
fi
# Every shipped edition made into its packages for both platforms and checked, the editions
# side by side (publish.sh). The editions share a build folder a platform, so each edition
# after the first adds its own data and the programs' links. Runs with the Windows leg, as it
# needs the same Qt for Windows; GLOSSARY_TEST_PUBLISH=0 skips it.
if [[ "${GLOSSARY_TEST_PUBLISH:-${GLOSSARY_TEST_WINDOWS:-1}}" == 1 ]]; then
    mapfile -t shipped < <(find editions -mindepth 2 -maxdepth 2 -name edition.json -printf '%h\n' | sort)
    ./publish.sh "${shipped[@]}" || failures+=("publishing the editions")
    leg_done "publishing every edition"
fi
printf 'leg times: %s\n' "${leg_times[@]}"

if ((${#failures[@]} > 0)); then
    echo "FAILED: ${failures[*]}" >&2
    exit 1
fi
echo "all passed"
