#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
# Without a display it starts the window on a virtual one and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target glossary
program="$build_dir/src/app/glossary"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program"
fi

echo "No display found: starting the window on a virtual display (Xvfb) to take a screenshot."
screenshot="$PWD/build/screenshot.png"
./scripts/screenshot.sh "$program" "$screenshot"
echo "Screenshot of the window: $screenshot"
