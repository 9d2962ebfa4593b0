#!/usr/bin/env bash
# The Windows leg of the test run: cross-builds the whole project for x86-64 Windows with
# warnings as errors, runs the test suite under Wine, shows the real window under Wine on a
# virtual display, makes the portable zip and the installer and tests both under Wine.
# Qt for Windows comes from ../shared/toolchains/ beside the project when there is one, else
# from scripts/windows/build-qt.sh's cache, which builds it on first use.
# usage: scripts/windows/test-windows.sh HOST_TOOL   (glossary-tool built for this machine)
set -euo pipefail
cd "$(dirname "$0")/../.."
host_tool=$(realpath "$1")

# The time of each step, printed at the end.
step_times=()
step_start=$SECONDS
step_done() {
    step_times+=("$1: $((SECONDS - step_start)) s")
    step_start=$SECONDS
}

shared_qt=../shared/toolchains/qt-6.4.2-mingw-w64-x86_64
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if [[ -f "$shared_qt/lib/cmake/Qt6/Qt6Config.cmake" && "$qt_version" == 6.4.2+* ]]; then
    qt=$(realpath "$shared_qt")
else
    qt=$(scripts/windows/build-qt.sh | tail -n 1)
fi
echo "Windows leg: Qt from $qt"
step_done "Qt for Windows"

build=build/windows
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOSSARY_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DGLOSSARY_HOST_TOOL="$host_tool"
cmake --build "$build"
step_done "cross build"

failures=()
ctest --test-dir "$build" --output-on-failure --timeout 900 -j2 || failures+=("Windows tests")
step_done "tests under Wine"

picture=$build/window-windows.png
# The rows a typed search gives must be the ones the Linux engine finds.
search=capacit
"$host_tool" search editions/it-en -- "$search" | head -n -1 | cut -f 1 >"$build/expected-terms.txt"
# Qt puts a Windows build's programs together in the build folder, beside each other's DLLs.
scripts/windows/check-window.sh "$build" "$build/glossary.exe" "$picture" "$search" \
    "$build/expected-terms.txt" || failures+=("Windows window")
step_done "window"

if cmake --build "$build" --target windows_packages; then
    scripts/windows/check-packages.sh "$build" "$host_tool" "$picture" ||
        failures+=("Windows packages")
else
    failures+=("Windows packages")
fi
step_done "zip and installer"
printf 'Windows leg times: %s\n' "${step_times[@]}"

if ((${#failures[@]} > 0)); then
    echo "Windows leg FAILED: ${failures[*]}" >&2
    exit 1
fi
echo "Windows leg passed"
