#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop needs from it: the
# program, a valid menu entry, valid AppStream metainfo and the icon at every size.
# Usage: check-install.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail

build_dir=$1
app_id=$2
shift 2
icon_sizes=("$@")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build_dir" --prefix /usr --component application >/dev/null

failures=0
expect_file() {
    if [[ ! -f "$root/usr/$1" ]]; then
        echo "missing after install: /usr/$1" >&2
        failures=$((failures + 1))
    fi
}

expect_file "bin/bilingual-glossary"
[[ -x "$root/usr/bin/bilingual-glossary" ]] || { echo "program is not executable" >&2; failures=$((failures + 1)); }
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in "${icon_sizes[@]}"; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
((failures == 0)) || exit 1

desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
