#!/usr/bin/env bash
# Lays out the portable program in DEST as Qt's deployment tool would: the program and
# glossary-tool, the DLLs they import (followed through the import tables, skipping Windows'
# own) and the windows platform plugin with theirs. No style plugin: the skin draws over Qt's
# built-in Fusion style.
# The program is copied as PROGRAM_NAME.exe, the edition's installed name.
# usage: scripts/windows/deploy.sh PROGRAM.exe TOOL.exe QT_PREFIX DEST PROGRAM_NAME
set -euo pipefail
program=$1
tool=$2
qt=$3
dest=$4
program_name=$5
objdump=x86_64-w64-mingw32-objdump
compiler=x86_64-w64-mingw32-g++-posix
search_dirs=("$qt/bin")
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    search_dirs+=("$(dirname "$("$compiler" -print-file-name="$dll")")")
done

# Copies the DLLs FILE imports into DEST, and theirs in turn; a DLL found in none of the
# search folders is one of Windows' own.
copy_imports() {
    local name found dir
    while read -r name; do
        [[ -e "$dest/$name" ]] && continue
        found=
        for dir in "${search_dirs[@]}"; do
            [[ -f "$dir/$name" ]] && found="$dir/$name" && break
        done
        [[ -n "$found" ]] || continue
        cp "$found" "$dest/$name"
        copy_imports "$dest/$name"
    done < <("$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p')
}

rm -rf "$dest"
mkdir -p "$dest/platforms"
cp "$program" "$dest/$program_name.exe"
cp "$tool" "$dest/glossary-tool.exe"
cp "$qt/plugins/platforms/qwindows.dll" "$dest/platforms/"
for file in "$dest"/*.exe "$dest"/platforms/*.dll; do
    copy_imports "$file"
done
# Copies of read-only files are read-only; the compiler's DLLs come with their symbols.
chmod -R u+w "$dest"
find "$dest" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
