#!/usr/bin/env bash
# Puts the licences of everything the Windows packages hold into STAGE/licences, with a
# NOTICE.txt that says what is whose and where its source is: the program itself (MIT, the
# edition's COPYRIGHT line for the glossary), Qt, the MinGW-w64 run time and, when FONT names
# the font compiled into the program, that font. The texts are Debian's own copies.
# usage: collect-licences.sh STAGE COPYRIGHT FONT
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
stage=$1 copyright=$2 font=$3
dest=$stage/licences
version_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

rm -rf "$dest"
mkdir -p "$dest"
cp "$project/LICENSE" "$dest/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$dest/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$dest/GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$dest/qt6-base-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dest/gcc-mingw-w64-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$dest/mingw-w64-copyright.txt"

{
    echo "What this package holds, under which licence, and where the sources are."
    echo
    echo "The program and glossary-tool.exe: MIT licence (LICENSE.txt)."
    echo "The glossary and texts compiled into the program: $copyright."
    echo
    echo "Qt 6 (Qt6*.dll, platforms/qwindows.dll): GNU LGPL version 3 (LGPL-3.txt, which"
    echo "adds to GPL-3.txt); the third-party code inside Qt under the licences listed in"
    echo "qt6-base-copyright.txt. Built from the upstream source in the Debian source"
    echo "package $(version_of qt6-base-dev) (https://sources.debian.org/src/qt6-base/),"
    echo "with one change: the project's scripts/windows/build-qt.sh makes the dynamicgl"
    echo "test of src/plugins/platforms/windows/qwindowswindow.cpp also ask for opengl."
    echo
    echo "The MinGW-w64 run time: libstdc++-6.dll and libgcc_s_seh-1.dll: GNU GPL version 3"
    echo "with the GCC Runtime Library Exception 3.1 (gcc-mingw-w64-copyright.txt, GPL-3.txt),"
    echo "source: Debian source package $(version_of gcc-mingw-w64-x86-64-posix-runtime)"
    echo "(https://sources.debian.org/src/gcc-mingw-w64/); libwinpthread-1.dll: MIT and"
    echo "ZPL-2.1 (mingw-w64-copyright.txt), source: Debian source package"
    echo "$(version_of mingw-w64-common) (https://sources.debian.org/src/mingw-w64/)."
    if [[ "$font" == */wine/fonts/tahoma.ttf ]]; then
        cp /usr/share/common-licenses/LGPL-2.1 "$dest/LGPL-2.1.txt"
        echo
        echo "The window font compiled into the program ($(basename "$font")): Wine's"
        echo "Tahoma-metric font, (c) the Wine project authors, GNU LGPL version 2.1 or later"
        echo "(LGPL-2.1.txt). Its source is fonts/tahoma.sfd in Wine's sources, Debian source"
        echo "package $(version_of fonts-wine) (https://sources.debian.org/src/wine/)."
    elif [[ -n "$font" ]]; then
        echo "error: name the licence of the compiled-in font $font here" >&2
        exit 1
    fi
} >"$dest/NOTICE.txt"
# Windows' own editors expect CR LF.
sed -i 's/$/\r/' "$dest"/*.txt
