#!/usr/bin/env bash
# Makes the portable zip and the per-user installer of a cross build in OUT_DIR:
# PACKAGE-VERSION-win64.zip and PACKAGE-VERSION-win64-setup.exe, the program in them named
# PROGRAM_NAME.exe, and the licences of all they hold in licences/.
# Run by the build's windows_packages target, which passes the edition's names; FONT is the
# font file compiled into the program, or empty.
# usage: make-packages.sh PROGRAM.exe TOOL.exe QT_PREFIX OUT_DIR PACKAGE PROGRAM_NAME
#        DISPLAY_NAME VERSION VERSION_QUAD PUBLISHER COPYRIGHT APP_ID FONT
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
program=$1 tool=$2 qt=$3 out=$4 package=$5 program_name=$6 display_name=$7 version=$8
version_quad=$9 publisher=${10} copyright=${11} app_id=${12} font=${13}
name=$package-$version-win64
stage=$out/$name

mkdir -p "$out"
"$project/scripts/windows/deploy.sh" "$program" "$tool" "$qt" "$stage" "$program_name"
"$project/scripts/windows/collect-licences.sh" "$stage" "$copyright" "$font"
rm -f "$out/$name.zip"
(cd "$out" && zip -qr -X "$name.zip" "$name")

# The installer's file lists: what it puts in, and the same files taken out again.
files=$out/install-files.nsh
unfiles=$out/uninstall-files.nsh
: >"$files"
: >"$unfiles"
while read -r dir; do
    target='$INSTDIR'${dir#.}
    echo "SetOutPath \"${target//\//\\}\"" >>"$files"
    find "$stage/$dir" -maxdepth 1 -type f -printf '%f\n' | sort | while read -r file; do
        echo "File \"$stage/$dir/$file\"" >>"$files"
        echo "Delete \"${target//\//\\}\\$file\"" >>"$unfiles"
    done
done < <(cd "$stage" && find . -type d | sort)
echo 'SetOutPath "$INSTDIR"' >>"$files"
# Folders deepest first, each only when empty.
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    target='$INSTDIR'${dir#.}
    echo "RMDir \"${target//\//\\}\"" >>"$unfiles"
done

makensis -V2 -NOCD \
    "-DPRODUCT=$display_name" "-DPROGRAM=$program_name.exe" "-DVERSION=$version" \
    "-DVERSION_QUAD=$version_quad" "-DPUBLISHER=$publisher" "-DCOPYRIGHT=$copyright" \
    "-DAPP_ID=$app_id" "-DICON=$project/packaging/windows/glossary.ico" \
    "-DFILES=$files" "-DUNFILES=$unfiles" "-DOUT_FILE=$out/$name-setup.exe" \
    "$project/packaging/windows/installer.nsi"
echo "$out/$name.zip"
echo "$out/$name-setup.exe"
