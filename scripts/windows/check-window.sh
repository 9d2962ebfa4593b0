#!/usr/bin/env bash
# Starts a Windows build of the program under Wine on a private virtual X display with Qt's
# windows platform, waits for its window, writes a picture of the window to OUTPUT.png, types
# SEARCH into the search box with xdotool and writes the window again to OUTPUT-search.png.
# With EXPECTED_TERMS (a file, one term a line) it then reads the list's rows as a user copies
# them (Ctrl+C on each row, Down to the next) and compares their terms with it.
# Fails when the window does not show, its picture is blank or the rows differ.
# usage: check-window.sh BUILD_DIR PROGRAM.exe OUTPUT.png [SEARCH [EXPECTED_TERMS]]
#   GLOSSARY_WINE_PREFIX chooses another Wine prefix than the build's tests use.
set -euo pipefail
build=$1
program=$2
output=$3
search=${4:-}
expected_terms=${5:-}
title_part=${GLOSSARY_WINDOW_TITLE:-Glossario}

prefix=${GLOSSARY_WINE_PREFIX:-$build/wine-prefix}
# Wine's desktop keeps the display of the first program of the prefix's session: one still
# running without a display (a console program, the prefix's creation) is ended first.
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
WINEPREFIX=$prefix wineserver -w 2>/dev/null || true

# Xvfb picks a free display itself and writes its number once it takes connections.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    # Every process of the prefix ends, so that no file of the program stays in use.
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 300); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "check-window: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"

# The pointer stays off the window: the list copies the column it last pointed at.
xdotool mousemove 1023 767
"$build/wine-run.sh" "$program" >/dev/null 2>&1 &
program_pid=$!
# A new prefix builds its font cache at the first window: minutes on a busy machine. xdotool's
# search stops with an X error when a window it is looking at goes away meanwhile (Wine makes
# and drops windows as it starts), so it is asked again until the window is there.
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "$title_part" 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && break
    sleep 0.5
done
[[ -n "$window" ]] || {
    echo "check-window: no window named \"$title_part\" appeared" >&2
    exit 1
}
# The list fills at once; the about panel of the first activation closes after 10 seconds.
sleep "${GLOSSARY_WINDOW_SETTLE:-13}"
mkdir -p "$(dirname "$output")"

# A picture of one window, refused when it is all of one colour.
shoot() {
    import -window "$window" "$1"
    local colours
    colours=$(convert "$1" -format '%k' info:)
    if ((colours < 16)); then
        echo "check-window: $1 is blank ($colours colours)" >&2
        exit 1
    fi
}
shoot "$output"
echo "check-window: $(xdotool getwindowname "$window") shown, $output"
if [[ -n "$search" ]]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool type --delay 80 "$search"
    xdotool key Return
    sleep 3
    shoot "${output%.png}-search.png"
fi

# The rows, term by term, from the first: Shift+Tab leads from the search box to the list.
if [[ -n "$expected_terms" ]]; then
    xdotool key shift+Tab Home
    shown=()
    for _ in $(seq 200); do
        printf '' | xclip -selection clipboard
        xdotool key ctrl+c
        sleep 0.5
        term=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
        # At the last row Down leaves the selection where it is.
        ((${#shown[@]} > 0)) && [[ "$term" == "${shown[-1]}" ]] && break
        shown+=("$term")
        xdotool key Down
        sleep 0.3
    done
    if ! diff -u "$expected_terms" <(printf '%s\n' "${shown[@]}") >&2; then
        echo "check-window: the rows differ from the expected terms" >&2
        exit 1
    fi
    echo "check-window: ${#shown[@]} rows as expected"
fi
