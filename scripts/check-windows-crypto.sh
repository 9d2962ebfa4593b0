#!/usr/bin/env bash
# Compiles the cipher library (standard C++ only) for 64-bit Windows with Debian's mingw-w64
# cross compiler: a partial check of the Windows build, where long is 32 bits and the
# headers are Windows' own. -Wconversion stands in for MSVC's warnings on narrowing
# conversions. Needs the package g++-mingw-w64-x86-64; compiles only, runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=x86_64-w64-mingw32-g++-posix
if ! command -v "$compiler" >/dev/null; then
    echo "check-windows-crypto: $compiler not found (apt-get install g++-mingw-w64-x86-64)" >&2
    exit 1
fi
objects=$(mktemp -d)
trap 'rm -rf "$objects"' EXIT
for source in src/crypto/*.cpp; do
    "$compiler" -std=c++20 -Isrc -O2 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast \
        -Wconversion -Werror -c "$source" -o "$objects/$(basename "$source").o"
done
echo "check-windows-crypto: src/crypto compiles for x86_64-w64-mingw32"
