#!/usr/bin/env bash
# Starts PROGRAM on a private virtual X display, waits for its window to settle,
# writes a screenshot of the screen to OUTPUT.png and stops both again.
# Usage: [SCREEN_SIZE=WxHxD] screenshot.sh PROGRAM OUTPUT.png [SECONDS] [extra environment, e.g. QT_SCALE_FACTOR=1.5]
set -euo pipefail
program=$1
output=$2
settle=${3:-2}
shift $(($# < 3 ? $# : 3))
[[ -x "$program" ]] || { echo "error: $program is not a program" >&2; exit 1; }

display_number=$((90 + RANDOM % 100))
while [[ -e "/tmp/.X${display_number}-lock" ]]; do display_number=$((display_number + 1)); done
display=":${display_number}"

Xvfb "$display" -screen 0 "${SCREEN_SIZE:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 50); do
    [[ -e "/tmp/.X11-unix/X${display_number}" ]] && break
    sleep 0.1
done

env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@" "$program" >/dev/null 2>&1 &
program_pid=$!
sleep "$settle"
mkdir -p "$(dirname "$output")"
DISPLAY="$display" /usr/bin/import -window root "$output"
