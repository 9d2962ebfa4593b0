#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop needs from it: the
# program, stripped when asked, a valid menu entry, valid AppStream metainfo naming the
# program's licence, the icon at every size, its manual page, and the package's copyright file
# and changelog.
# Usage: check-install.sh BUILD_DIR PROGRAM_NAME PACKAGE_NAME APP_ID ICON_SIZE...
set -euo pipefail

build_dir=$1
program=$2
package=$3
app_id=$4
shift 4
icon_sizes=("$@")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build_dir" --prefix /usr --component application --strip \
    >/dev/null

failures=0
expect_file() {
    if [[ ! -f "$root/usr/$1" ]]; then
        echo "missing after install: /usr/$1" >&2
        failures=$((failures + 1))
    fi
}

expect_file "bin/$program"
[[ -x "$root/usr/bin/$program" ]] || { echo "program is not executable" >&2; failures=$((failures + 1)); }
if [[ $(file "$root/usr/bin/$program") == *"not stripped"* ]]; then
    echo "the program was not stripped by install --strip" >&2
    failures=$((failures + 1))
fi
expect_file "share/man/man1/$program.1.gz"
expect_file "share/doc/$package/copyright"
expect_file "share/doc/$package/changelog.Debian.gz"
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in "${icon_sizes[@]}"; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
((failures == 0)) || exit 1

desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "^Exec=$program\$" "$root/usr/share/applications/$app_id.desktop" ||
    { echo "the menu entry does not start $program" >&2; exit 1; }
grep -q '<project_license>MIT' "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    { echo "the metainfo names no licence of the program" >&2; exit 1; }
