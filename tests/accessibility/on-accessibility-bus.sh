#!/usr/bin/env bash
# Runs a window test where Qt's accessibility is live, as it is for a screen-reader user: on a
# virtual X display, with a session D-Bus and the accessibility bus of its own. On the offscreen
# platform Qt sends no accessibility event at all.
# Usage: on-accessibility-bus.sh TEST-PROGRAM [ARGUMENTS...]
set -euo pipefail

if [[ -z "${GLOSSARY_ON_DISPLAY:-}" ]]; then
    exec env GLOSSARY_ON_DISPLAY=1 xvfb-run -a "$0" "$@"
fi

eval "$(dbus-launch --sh-syntax)"
trap 'kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_launcher=$!
trap 'kill "$bus_launcher" "$DBUS_SESSION_BUS_PID" 2>/dev/null || true' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" -platform xcb
