#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, and only those that are missing.
# Runs apt-get as root, or through sudo when not root. A machine that has everything
# installs nothing and does not touch the package lists.
set -euo pipefail

packages=(
    cmake ninja-build g++                     # toolchain
    qt6-base-dev                              # Qt Widgets, Qt Test, offscreen and xcb platforms
    libicu-dev                                # locale-aware lower case
    libgtest-dev libgmock-dev                 # engine tests
    libbenchmark-dev libcrypto++-dev          # benchmarks and their reference cipher
    clang clang-format                        # libFuzzer targets; the project's formatting
    clang-tidy clang-tools                    # the naming check and its renames
    xvfb xauth x11-apps imagemagick           # screenshots on machines without a display
    fonts-dejavu-core fonts-wine              # sans-serif fall-back and a Tahoma-metric font
    librsvg2-bin                              # the edition's book spine, rendered at build time
    desktop-file-utils appstream              # validators of the installed menu entry and metainfo
    dpkg-dev lintian file                     # the Debian package: build flags, checks
    time                                      # peak memory of whole processes (bench/startup)
    valgrind                                  # memcheck session of the window in the test run
    dbus-daemon at-spi2-core python3-pyatspi  # the window on the accessibility bus: event tests,
    orca                                      # the tree as AT-SPI reads it, a session with Orca
    g++-mingw-w64-x86-64-posix mingw-w64-tools  # the Windows build (scripts/windows/)
    wine wine64 xdotool xclip                 # its tests and its window, run under Wine
    nsis zip unzip                            # its installer and portable zip
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
