#!/usr/bin/env bash
# Builds the Debian package of an edition (packaging/build-deb.sh) and checks it:
# - lintian finds no error (its warnings are printed; the README says why each remains);
# - it holds the copyright file and changelog, and its program is stripped and hardened
#   (bind-now, read-only relocations, stack protector; the build fortified);
# - in a scratch root, dpkg installs it beside a second edition's package (the same edition
#   under other names, made here) and removes either without touching the other's files;
# - on this machine, apt installs it, the installed program starts on the offscreen platform
#   and keeps running, and purging it leaves none of its files behind.
# Needs root (or sudo) and a Debian 12 machine.
# usage: packaging/check-deb.sh [BUILD_DIR [EDITION_DIR]]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build/package}")
edition=$(realpath "${2:-$repo/editions/it-en}")
json() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$@"; }
package=$(json "$edition/packaging.json" PackageName)
program=$(json "$edition/packaging.json" ProgramName)
app_id=$(json "$edition/packaging.json" AppId)

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install the package" >&2; exit 1; }
    as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "error: $package is already installed here; remove it first" >&2
    exit 1
fi
failures=0
fail() {
    echo "check-deb: $*" >&2
    failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A second edition's package first: the same edition under its own package, program and
# application names, as another publisher's would be. It shares the build folder, where only
# the edition and the program's link are made again.
second=$scratch/second-edition
cp -r "$edition" "$second"
python3 - "$second/packaging.json" <<'EOF'
import json, sys
path = sys.argv[1]
settings = json.load(open(path, encoding="utf-8"))
for field in ("PackageName", "ProgramName"):
    settings[field] += "-second"
settings["AppId"] += "Second"
settings["NameLang1"] += " 2"
settings["NameLang2"] += " 2"
json.dump(settings, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=2)
EOF
second_deb=$scratch/$(basename "$("$repo/packaging/build-deb.sh" "$build" "$second" | tail -n 1)")
mv "$build"/*.deb "$second_deb"
second_package=$(json "$second/packaging.json" PackageName)
second_app_id=$(json "$second/packaging.json" AppId)

deb=$("$repo/packaging/build-deb.sh" "$build" "$edition" | tail -n 1)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends

# lintian exits non-zero on an error; warnings and notes are printed for the reader.
lintian --info --display-level '>=warning' "$deb" || fail "lintian reports errors"

dpkg-deb --extract "$deb" "$scratch/content"
for doc in copyright changelog.Debian.gz; do
    [[ -f "$scratch/content/usr/share/doc/$package/$doc" ]] || fail "no /usr/share/doc/$package/$doc"
done
binary=$scratch/content/usr/bin/$program
# Each listing is taken whole first: grep -q would end the pipe early, which pipefail counts
# as a failure of the lister.
listing=$(file "$binary")
[[ "$listing" == *", stripped"* ]] || fail "$program is not stripped"
listing=$(readelf -W --dynamic "$binary")
grep -q 'FLAGS.*BIND_NOW' <<<"$listing" || fail "$program is not linked with bind-now"
listing=$(readelf -W --program-headers "$binary")
grep -q GNU_RELRO <<<"$listing" || fail "$program has no read-only relocations"
listing=$(nm -D "$binary")
grep -q ' U __stack_chk_fail' <<<"$listing" || fail "$program has no stack protector"
# Fortified calls appear only where the compiler can see a buffer's size, so it is the build's
# flags that show it was asked for.
grep -q -- '-D_FORTIFY_SOURCE=2' "$build/compile_commands.json" || fail "the build does not fortify"

# dpkg in a scratch root of its own: both install (dpkg refuses a file that another package
# owns), and removing either leaves every file of the other.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Its dependencies are not in the scratch root: dpkg's complaints about them are kept out of
# sight unless it fails.
in_root() {
    "${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless "$@" \
        >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; return 1; }
}
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed -n 's|^\./|/|; /[^/]$/p' | sort; }
if in_root --install "$deb" "$second_deb"; then
    for id in "$app_id" "$second_app_id"; do
        [[ -f "$root/usr/share/applications/$id.desktop" ]] || fail "scratch root: no menu entry $id"
    done
    in_root --purge "$second_package"
    while read -r path; do
        [[ -e "$root$path" ]] || fail "removing $second_package took $path of $package"
    done < <(files_of "$deb")
    in_root --install "$second_deb"
    in_root --purge "$package"
    while read -r path; do
        [[ -e "$root$path" ]] || fail "removing $package took $path of $second_package"
    done < <(files_of "$second_deb")
    echo "== $package and $second_package install side by side and remove apart"
else
    fail "dpkg could not install $package beside $second_package"
fi

# apt resolves the dependencies dpkg -i would only complain about.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"
mapfile -t files < <(dpkg-query -L "$package" | while read -r path; do [[ -f "$path" ]] && echo "$path"; done)

status=0
QT_QPA_PLATFORM=offscreen timeout 3 "/usr/bin/$program" || status=$?
if ((status != 124)); then
    fail "/usr/bin/$program ended on its own with status $status instead of running"
else
    echo "== /usr/bin/$program started and kept running"
fi

"${as_root[@]}" dpkg --purge "$package"
for path in "${files[@]}"; do
    [[ ! -e "$path" ]] || fail "left behind after removal: $path"
done
((failures == 0)) || exit 1
echo "== $package installed, ran and was removed cleanly (${#files[@]} files)"
