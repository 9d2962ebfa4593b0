#!/usr/bin/env bash
# Makes the packages of one or more editions for Linux and Windows and checks them. For each
# edition, into dist/<package>/:
#   <package>_<version>_<arch>.deb            the Debian package
#   <package>-<version>-win64.zip             the portable Windows program
#   <package>-<version>-win64-setup.exe       the Windows installer
#   window-linux.png, window-windows.png      a picture of each platform's window
# The checks: glossary-tool verify accepts the folder (else nothing is built for it); lintian
# finds no error in the .deb; the .deb installs into a scratch root and the program installed
# there starts and shows its window; the zip's program starts under Wine, in a prefix without
# the build's DLLs, and shows the edition's title. Given several editions, their .debs also
# install side by side into one scratch root and each removes without touching the others.
# The editions share one build folder a platform, so a second edition rebuilds only its own
# data and the programs' links. Every step runs even when an earlier check failed; the end
# says what failed and the time each step took.
# usage: ./publish.sh EDITION_DIR [EDITION_DIR...]
set -euo pipefail
cd "$(dirname "$0")"
repo=$PWD

usage() {
    echo "usage: ./publish.sh EDITION_DIR [EDITION_DIR...]" >&2
    echo "  (an edition folder holds edition.json, packaging.json, glossary.tsv and key.json)" >&2
    exit 2
}
(($# > 0)) || usage
editions=()
for folder in "$@"; do
    for file in edition.json packaging.json; do
        [[ -f "$folder/$file" ]] || { echo "publish: $folder/$file: missing" >&2; usage; }
    done
    editions+=("$(realpath "$folder")")
done

./scripts/install-deps.sh

failures=()
step_times=()
step_start=$SECONDS
step_done() {
    step_times+=("$1: $((SECONDS - step_start)) s")
    step_start=$SECONDS
}
failed() {
    echo "publish: FAILED: $*" >&2
    failures+=("$*")
}
field() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))[sys.argv[2]])' "$@"; }
constant() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["constants"][sys.argv[2]])' "$@"
}
as_root=()
((EUID == 0)) || as_root=(sudo)

# glossary-tool for this machine: it checks each edition and compiles it into both builds.
tool_build=build/publish/tool
cmake -S . -B "$tool_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLOSSARY_BUILD_TESTS=OFF \
    -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$tool_build" --target glossary-tool >/dev/null
tool=$repo/$tool_build/tools/glossary-tool/glossary-tool
step_done "glossary-tool"

shared_qt=../shared/toolchains/qt-6.4.2-mingw-w64-x86_64
if [[ -f "$shared_qt/lib/cmake/Qt6/Qt6Config.cmake" ]] &&
    [[ "$(dpkg-query -W -f='${Version}' qt6-base-dev)" == 6.4.2+* ]]; then
    qt=$(realpath "$shared_qt")
else
    qt=$(scripts/windows/build-qt.sh | tail -n 1)
fi
step_done "Qt for Windows"

linux_build=$repo/build/publish/linux
windows_build=$repo/build/publish/windows
published_debs=()

# A fresh dpkg database in ROOT.
make_scratch_root() {
    rm -rf "$1"
    mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates"
    touch "$1/var/lib/dpkg/status"
}
# dpkg in a scratch root that has none of the packages' dependencies: its complaints about
# them are shown only when it fails.
dpkg_in_root() {
    local root=$1
    shift
    "${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless "$@" \
        >"$root.log" 2>&1 || { cat "$root.log" >&2; return 1; }
}

publish_linux() {
    local edition=$1 package=$2 program=$3 dist=$4 deb
    if ! deb=$(packaging/build-deb.sh "$linux_build" "$edition" | tail -n 1) || [[ ! -f "$deb" ]]; then
        failed "$package: the Debian package was not built"
        return
    fi
    cp "$deb" "$dist/"
    deb=$dist/$(basename "$deb")
    published_debs+=("$deb")
    echo "publish: $deb"
    step_done "$package: Linux package"

    lintian --display-level '>=warning' "$deb" || failed "$package: lintian reports errors"
    local root=$repo/build/publish/scratch-root status=0
    make_scratch_root "$root"
    if ! dpkg_in_root "$root" --install "$deb"; then
        failed "$package: dpkg could not install the .deb into a scratch root"
        return
    fi
    # The scratch root holds no Qt: the program runs with this machine's libraries.
    QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/$program" || status=$?
    if ((status != 124)); then
        failed "$package: the installed $program ended with status $status instead of running"
    elif scripts/screenshot.sh "$root/usr/bin/$program" "$dist/window-linux.png" 3; then
        # The virtual screen around the window is black: only the window is kept.
        convert "$dist/window-linux.png" -trim +repage "$dist/window-linux.png"
        echo "publish: $dist/window-linux.png"
    else
        failed "$package: no picture of the Linux window"
    fi
    step_done "$package: Linux checks"
}

publish_windows() {
    local edition=$1 package=$2 program=$3 dist=$4 title=$5 zip_file
    if ! cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DGLOSSARY_HOST_TOOL="$tool" -DGLOSSARY_EDITION="$edition" \
        -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null ||
        ! cmake --build "$windows_build" --target windows_packages; then
        failed "$package: the Windows packages were not built"
        return
    fi
    zip_file=$(echo "$windows_build/packages/$package"-*-win64.zip)
    cp "$zip_file" "$windows_build/packages/$package"-*-win64-setup.exe "$dist/"
    echo "publish: $dist/$(basename "$zip_file") and its installer"
    step_done "$package: Windows packages"

    # The zip's own program in a prefix without the build's DLL folders: a DLL missing from
    # the zip shows here. xdotool finds the window by a regular expression.
    local unpacked=$repo/build/publish/zip title_pattern
    rm -rf "$unpacked"
    unzip -q "$zip_file" -d "$unpacked"
    title_pattern=$(sed 's/[][\\.*^$()+?{}|]/\\&/g' <<<"$title")
    if GLOSSARY_WINE_PREFIX=$repo/build/publish/wine-prefix GLOSSARY_WINE_BARE=1 \
        GLOSSARY_WINDOW_TITLE=$title_pattern scripts/windows/check-window.sh "$windows_build" \
        "$(echo "$unpacked/$package"-*-win64/"$program.exe")" "$dist/window-windows.png"; then
        echo "publish: $dist/window-windows.png"
    else
        failed "$package: the Windows program did not show a window titled \"$title\""
    fi
    step_done "$package: Windows checks"
}

publish_edition() {
    local edition=$1 package program title dist
    package=$(field "$edition/packaging.json" PackageName)
    program=$(field "$edition/packaging.json" ProgramName)
    title=$(constant "$edition/edition.json" AppTitleIntA)
    echo "== publishing $edition as $package"
    if ! "$tool" verify "$edition"; then
        failed "$package: glossary-tool verify refuses $edition, so nothing was built for it"
        return
    fi
    dist=$repo/dist/$package
    mkdir -p "$dist"
    # Only what an earlier run made is replaced.
    rm -f "$dist/$package"_*.deb "$dist/$package"-*-win64.zip "$dist/$package"-*-win64-setup.exe \
        "$dist/window-linux.png" "$dist/window-windows.png"
    publish_linux "$edition" "$package" "$program" "$dist"
    publish_windows "$edition" "$package" "$program" "$dist" "$title"
}

# Each edition's .deb installs beside the others, and removing it leaves theirs whole.
check_side_by_side() {
    local root=$repo/build/publish/side-by-side deb other path
    make_scratch_root "$root"
    if ! dpkg_in_root "$root" --install "${published_debs[@]}"; then
        failed "the editions' .debs do not install side by side"
        return
    fi
    for deb in "${published_debs[@]}"; do
        dpkg_in_root "$root" --purge "$(dpkg-deb --field "$deb" Package)"
        for other in "${published_debs[@]}"; do
            [[ "$other" == "$deb" ]] && continue
            while read -r path; do
                [[ -e "$root$path" ]] || failed "removing $(basename "$deb") took $path"
            done < <(dpkg-deb --fsys-tarfile "$other" | tar -t | sed -n 's|^\./|/|; /[^/]$/p')
        done
        dpkg_in_root "$root" --install "$deb"
    done
    echo "publish: ${#published_debs[@]} editions install side by side and remove apart"
    step_done "side by side"
}

for edition in "${editions[@]}"; do
    publish_edition "$edition"
done
((${#published_debs[@]} < 2)) || check_side_by_side

printf 'publish: %s\n' "${step_times[@]}"
if ((${#failures[@]} > 0)); then
    printf 'publish: FAILED: %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "publish: done; the packages are in dist/"
