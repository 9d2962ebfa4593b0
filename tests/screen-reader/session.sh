#!/usr/bin/env bash
# Runs a command inside a desktop session of its own, as a screen-reader user on Linux has it:
# a virtual display (Xvfb), a private session D-Bus and the AT-SPI accessibility bus on it.
# Everything started here is stopped when the command ends, whatever its outcome.
# usage: session.sh COMMAND [ARG...]
set -euo pipefail
for tool in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
        { echo "error: $tool missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display number of its own, drawn at random rather than the lowest free one: a server that
# has just ended may still be removing the socket of its number while the next one starts.
start_display() {
    display_number=$((100 + RANDOM % 800))
    [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]] && return 1
    # -noreset: the server would otherwise restart, refusing connections for a moment, each
    # time its last client leaves, as the probe below does.
    Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        DISPLAY=":$display_number" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    return 1
}
for attempt in $(seq 10); do
    start_display && break
    ((attempt < 10)) || { echo "error: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
done
pids+=("$xvfb_pid")
export DISPLAY=":$display_number"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus-address" \
    >"$scratch/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$scratch/bus-address" ]] && break; sleep 0.1; done
[[ -s "$scratch/bus-address" ]] || { echo "error: the session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
export DBUS_SESSION_BUS_ADDRESS

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0

"$@"
