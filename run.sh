#!/usr/bin/env bash
# Installs what is missing, builds a release build of an edition and starts the program.
# Without a display it starts the window on a virtual one and saves a screenshot instead.
# usage: ./run.sh [EDITION_DIR]   (default: editions/it-en)
set -euo pipefail
cd "$(dirname "$0")"

edition=editions/it-en
build_dir=build/release
if (($# > 0)); then
    [[ -f "$1/edition.json" ]] || { echo "run.sh: $1: not an edition folder (no edition.json)" >&2; exit 2; }
    edition=$(realpath "$1")
    # One build folder per edition, so that switching editions rebuilds nothing twice.
    build_dir=build/editions/$(basename "$edition")/release
fi

./scripts/install-deps.sh

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLOSSARY_EDITION="$(realpath "$edition")" \
    -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target glossary
program="$build_dir/src/app/glossary"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program"
fi

echo "No display found: starting the window on a virtual display (Xvfb) to take a screenshot."
screenshot="$PWD/$build_dir/../screenshot.png"
[[ "$build_dir" == build/release ]] && screenshot="$PWD/build/screenshot.png"
./scripts/screenshot.sh "$program" "$screenshot"
echo "Screenshot of the window: $(realpath -m "$screenshot")"
