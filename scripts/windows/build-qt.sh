#!/usr/bin/env bash
# Builds the Qt for Windows that the cross build needs from the source of the very Qt Debian
# ships (qt6-base), with Debian's mingw-w64 cross compilers and Debian's own Qt as the host
# tools, and installs it into a cache keyed by the Qt version and the options below. Prints
# the cache folder on its last line. A second run finds it there and builds nothing. About
# 25 minutes on 2 cores.
# usage: scripts/windows/build-qt.sh [CACHE_ROOT]   (default: ~/.cache/bilingual-glossary)
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
cache_root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/bilingual-glossary}

# The host tools must be the same Qt version as the one built.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${version%%+*}
# Only what the program uses; Qt's bundled third-party libraries. Tablet events are off
# because Debian's source drops the header they need.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF
)
toolchain="$project/cmake/toolchains/mingw-w64-x86_64.cmake"
key=$(printf '%s\n' "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$version-mingw-w64-x86_64-$key"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

sudo=()
((EUID == 0)) || sudo=(sudo)
# Source packages come from the same suites as the machine's binary ones.
if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/glossary-deb-src.list >/dev/null
    fi
fi
"${sudo[@]}" apt-get update -qq

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null
tar xJf qt6-base_*.orig.tar.xz
source_dir=$(echo qtbase-everywhere-src-*)
# This Qt's windows platform plugin uses OpenGL types under dynamicgl without asking for opengl.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$source_dir/src/plugins/platforms/windows/qwindowswindow.cpp"

rm -rf "$prefix"
cmake -S "$source_dir" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >/dev/null
cmake --build build
cmake --install build >/dev/null
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
touch "$prefix/.complete"
echo "$prefix"
