#!/usr/bin/env bash
# Makes the portable zip and the per-user installer of a cross build in OUT_DIR:
# bilingual-glossary-VERSION-win64.zip and bilingual-glossary-VERSION-win64-setup.exe.
# Run by the build's windows_packages target, which passes the edition's names.
# usage: make-packages.sh PROGRAM.exe TOOL.exe QT_PREFIX OUT_DIR PRODUCT VERSION VERSION_QUAD
#        PUBLISHER COPYRIGHT APP_ID
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
program=$1 tool=$2 qt=$3 out=$4 product=$5 version=$6 version_quad=$7 publisher=$8 copyright=$9 app_id=${10}
name=bilingual-glossary-$version-win64
stage=$out/$name

mkdir -p "$out"
"$project/scripts/windows/deploy.sh" "$program" "$tool" "$qt" "$stage"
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
    "-DPRODUCT=$product" "-DVERSION=$version" "-DVERSION_QUAD=$version_quad" \
    "-DPUBLISHER=$publisher" "-DCOPYRIGHT=$copyright" "-DAPP_ID=$app_id" \
    "-DICON=$project/packaging/windows/glossary.ico" \
    "-DFILES=$files" "-DUNFILES=$unfiles" "-DOUT_FILE=$out/$name-setup.exe" \
    "$project/packaging/windows/installer.nsi"
echo "$out/$name.zip"
echo "$out/$name-setup.exe"
