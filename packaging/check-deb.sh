#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, starts the installed program on the
# offscreen platform for a few seconds and removes the package again, checking that it leaves
# none of its files behind. Needs root (or sudo) and a Debian 12 machine.
# Usage: packaging/check-deb.sh [BUILD_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/package}
package=bilingual-glossary
program=/usr/bin/bilingual-glossary

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install the package" >&2; exit 1; }
    as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "error: $package is already installed here; remove it first" >&2
    exit 1
fi

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target glossary
rm -f "$build"/"$package"_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/"$package"_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends

# apt resolves the dependencies dpkg -i would only complain about.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"
mapfile -t files < <(dpkg-query -L "$package" | while read -r path; do [[ -f "$path" ]] && echo "$path"; done)

status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" || status=$?
if ((status != 124)); then
    echo "error: $program ended on its own with status $status instead of running" >&2
    "${as_root[@]}" dpkg --purge "$package"
    exit 1
fi
echo "== $program started and kept running"

"${as_root[@]}" dpkg --purge "$package"
left=0
for path in "${files[@]}"; do
    if [[ -e "$path" ]]; then
        echo "error: left behind after removal: $path" >&2
        left=1
    fi
done
((left == 0)) || exit 1
echo "== $package installed, ran and was removed cleanly (${#files[@]} files)"
