#!/usr/bin/env bash
# Builds the Debian package of an edition in BUILD_DIR with the flags Debian builds its own
# packages with (dpkg-buildflags with every hardening feature: stack protector, fortified
# functions, read-only relocations bound at start, position-independent code), and prints
# the package's path on the last line.
# usage: packaging/build-deb.sh [BUILD_DIR [EDITION_DIR]]
#        (defaults: build/package, editions/it-en)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build/package}")
edition=$(realpath "${2:-$repo/editions/it-en}")
cd "$repo" # dpkg-buildflags maps the folder it runs in to "." in the debug paths

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
# CMake passes no CPPFLAGS of its own, so the preprocessor's (fortify) go with the compiler's.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DGLOSSARY_EDITION="$edition" -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" --target glossary
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
