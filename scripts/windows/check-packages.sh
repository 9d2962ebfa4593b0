#!/usr/bin/env bash
# Tests the portable zip and the installer of a cross build under Wine, in a prefix of their
# own without the build's DLL folders on the path, so that a DLL missing from a package shows:
# - the zip: its glossary-tool answers a search exactly as this machine's HOST_TOOL does, and
#   its program shows the same window as the build's (PICTURE, from check-window.sh);
# - both carry the licences of what they hold (licences/NOTICE.txt and the texts it names);
# - the installer: a silent install (/S) puts the program, its Start-menu entry and its
#   uninstall entry in place without administrator rights, the installed program shows the
#   same window, a second edition's installer (the same files under other names, made here)
#   installs beside it and uninstalls without touching it, and a silent uninstall leaves no
#   file, entry or folder of it behind.
# usage: check-packages.sh BUILD_DIR HOST_TOOL PICTURE [EDITION_DIR]   (default: it-en)
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
host_tool=$2
picture=$3
edition=$(realpath "${4:-$project/editions/it-en}")
check=$build/package-check
export GLOSSARY_WINE_PREFIX=$check/wine-prefix
export GLOSSARY_WINE_BARE=1
wine_run=$build/wine-run.sh
json() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$@"; }
package=$(json "$edition/packaging.json" PackageName)
program=$(json "$edition/packaging.json" ProgramName).exe
app_id=$(json "$edition/packaging.json" AppId)
zip_file=$(echo "$build/packages/$package"-*-win64.zip)
setup=$(echo "$build/packages/$package"-*-win64-setup.exe)
failures=0
fail() {
    echo "check-packages: $*" >&2
    failures=$((failures + 1))
}

# Same window as the build's own program: at most a few pixels apart (the caret may blink).
same_window() {
    local shot=$check/$1.png differing
    if ! "$project/scripts/windows/check-window.sh" "$build" "$2" "$shot"; then
        fail "$1: the program did not show its window"
        return
    fi
    differing=$(compare -metric AE -fuzz 10% "$picture" "$shot" null: 2>&1 || true)
    if [[ ! "$differing" =~ ^[0-9]+$ ]] || ((differing > 200)); then
        fail "$1: the window differs from the build's ($differing pixels)"
    fi
}

rm -rf "$check"
mkdir -p "$check"
"$wine_run" cmd /c exit 0 # makes the prefix
wine_c=$GLOSSARY_WINE_PREFIX/drive_c
before=$(cd "$wine_c" && find . -path ./windows -prune -o -print | sort)

# The zip.
unzip -q "$zip_file" -d "$check/zip"
unpacked=$(echo "$check/zip/$package"-*-win64)
for licence in LICENSE.txt NOTICE.txt LGPL-3.txt GPL-3.txt gcc-mingw-w64-copyright.txt \
    mingw-w64-copyright.txt; do
    [[ -s "$unpacked/licences/$licence" ]] || fail "zip: no licences/$licence"
done
grep -q 'sources.debian.org/src/qt6-base' "$unpacked/licences/NOTICE.txt" ||
    fail "zip: NOTICE.txt does not say where Qt's source is"
search=(search "$project/editions/it-en" -- "capacità")
expected=$("$host_tool" "${search[@]}")
answer=$("$wine_run" "$unpacked/glossary-tool.exe" "${search[@]/$project/Z:$project}") ||
    fail "zip: glossary-tool failed"
[[ "$answer" == "$expected" ]] || fail "zip: glossary-tool answered differently from the Linux one"
same_window zip "$unpacked/$program"

# The installer.
"$wine_run" "$setup" /S || fail "installer: silent install failed"
installed=$(echo "$wine_c"/users/*/AppData/Local/Programs/$app_id)
shortcut=$(find "$wine_c/users" -path '*Start Menu/Programs/*.lnk' | head -n 1)
[[ -x "$installed/$program" ]] || fail "installer: no program in $installed"
[[ -f "$installed/uninstall.exe" ]] || fail "installer: no uninstaller"
[[ -n "$shortcut" ]] || fail "installer: no Start-menu entry"
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
"$wine_run" reg query "$uninstall_key" /v Publisher >/dev/null 2>&1 ||
    fail "installer: no uninstall entry"
(cd "$installed" && find . -type f | sort) >"$check/installed.txt"
(cd "$unpacked" && find . -type f | sort; echo ./uninstall.exe) | sort >"$check/packaged.txt"
diff -u "$check/packaged.txt" "$check/installed.txt" || fail "installer: other files than the zip's"
same_window installed "$installed/$program"

# A second edition beside it: the same files under another package, program and application
# id, as another edition's installer would install them.
second_app_id=${app_id}Second
qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
"$project/scripts/windows/make-packages.sh" "$build/glossary.exe" "$build/glossary-tool.exe" "$qt" \
    "$check/second" second-edition second-edition "Second edition" 1.0 1.0.0.0 "Second Publisher" \
    "Copyright (c) Second Publisher" "$second_app_id" "" >/dev/null
"$wine_run" "$check"/second/second-edition-*-setup.exe /S || fail "second installer failed"
second_installed=$(echo "$wine_c"/users/*/AppData/Local/Programs/$second_app_id)
second_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$second_app_id"
[[ -x "$second_installed/second-edition.exe" ]] || fail "second installer: no program"
"$wine_run" reg query "$second_key" /v Publisher >/dev/null 2>&1 ||
    fail "second installer: no uninstall entry"
[[ $(find "$wine_c/users" -path '*Start Menu/Programs/*.lnk' | wc -l) == 2 ]] ||
    fail "the two editions do not have a Start-menu entry each"
"$wine_run" "$second_installed/uninstall.exe" /S || fail "second uninstaller failed"
WINEPREFIX=$GLOSSARY_WINE_PREFIX wineserver -w
[[ ! -e "$second_installed" ]] || fail "second uninstaller left $second_installed"
(cd "$installed" && find . -type f | sort) | diff -u "$check/installed.txt" - ||
    fail "uninstalling the second edition changed the first one's files"
"$wine_run" reg query "$uninstall_key" /v Publisher >/dev/null 2>&1 ||
    fail "uninstalling the second edition took the first one's uninstall entry"
[[ -f "$shortcut" ]] || fail "uninstalling the second edition took the first one's Start-menu entry"

# The uninstaller hands over to a copy of itself and returns at once: wait for the prefix's
# processes to end.
"$wine_run" "$installed/uninstall.exe" /S || fail "uninstaller failed"
WINEPREFIX=$GLOSSARY_WINE_PREFIX wineserver -w
"$wine_run" reg query "$uninstall_key" >/dev/null 2>&1 && fail "uninstaller: the uninstall entry stayed"
after=$(cd "$wine_c" && find . -path ./windows -prune -o -print | sort)
# The per-user Programs folder is Windows' own (a fresh prefix lacks it until the first
# install), and Temp is where the uninstaller runs from.
left=$(comm -13 <(echo "$before") <(echo "$after") |
    grep -v '/Temp\(/\|$\)\|^\./users/[^/]*/AppData/Local/Programs$' || true)
[[ -z "$left" ]] || fail "uninstaller left behind: $left"
WINEPREFIX=$GLOSSARY_WINE_PREFIX wineserver -k 2>/dev/null || true

if ((failures > 0)); then
    exit 1
fi
echo "check-packages: zip and installer pass under Wine"
