#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server (Xvfb): starts the built game and checks that its window appears
# titled exactly "Зоркан", then runs the widget tests there instead of offscreen.
# Usage: ci-x11.sh BUILD_DIR
set -euo pipefail

build_dir=${1:-build/release}
game="$build_dir/zorkan"
[[ -x $game ]] || { echo "FAIL: $game is not built"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# xwininfo and xprop give window names in the locale's encoding: with no UTF-8 locale set
# (a fresh root shell, a container) "Зоркан" never comes out. C.UTF-8 is part of libc-bin,
# so it is there on every Debian without the locales package.
x11_tool() { LC_ALL=C.UTF-8 "$@"; }

# Xvfb picks a free display and writes its number to the pipe. Without -noreset the server
# resets whenever its last client leaves, and refuses the next client meanwhile.
exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# start_game CONFIG_HOME: starts the game and sets window to its top-level window's id.
start_game() {
    XDG_CONFIG_HOME="$1" QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(x11_tool xwininfo -root -tree 2>/dev/null | awk '/"Зоркан"/ {print $1; exit}')
        [[ -n $window ]] && break
        kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game exited"; cat "$work/game.log"; exit 1; }
        sleep 0.1
    done
    [[ -n $window ]] || { echo "FAIL: no window titled Зоркан appeared"; cat "$work/game.log"; exit 1; }
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

start_game "$work/config"

title=$(x11_tool xprop -id "$window" _NET_WM_NAME)
expected='_NET_WM_NAME(UTF8_STRING) = "Зоркан"'
if [[ $title != "$expected" ]]; then
    echo "FAIL: window title is [$title], expected [$expected]"
    exit 1
fi
echo "PASS: the game shows a window titled exactly \"Зоркан\" on $DISPLAY ($(x11_tool xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}'))"

stop_game

# A stored board of 10 x 10 cells of 1000 pixels is far larger than the screen: the
# window must still start with its top-left corner, and so its menu and START, on it.
mkdir -p "$work/huge/zorkan"
# The record file: six lines, every byte plus 51, then a plain CR LF.
perl -e 'print map({ chr((ord($_) + 51) % 256) } split(//, "X\r\n99\r\n1000\r\n1000\r\n10\r\n10\r\n")), "\r\n"' \
    >"$work/huge/zorkan/mem.cfg"
start_game "$work/huge"
sleep 0.5
read -r left top < <(x11_tool xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
size=$(x11_tool xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}')
if ((left < 0 || top < 0 || left >= 1024 || top >= 768)); then
    echo "FAIL: with a 10 x 10 board of 1000-pixel cells the window's top-left corner is at $left,$top, off the 1024 x 768 screen"
    exit 1
fi
echo "PASS: with a 10 x 10 board of 1000-pixel cells (window ${size% }) the top-left corner is on the screen, at $left,$top"
stop_game

# The widget tests again, through the xcb platform: real windows, focus and input.
# Every test class the program holds: given none, it lists them.
listed=$("$build_dir/widget_tests" 2>&1 >/dev/null | sed -n 's/^tests: *//p') || true
read -ra widget_tests <<<"$listed"
[[ ${#widget_tests[@]} -gt 0 ]] || { echo "FAIL: $build_dir/widget_tests lists no tests"; exit 1; }
failed=0
for test in "${widget_tests[@]}"; do
    if XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$build_dir/widget_tests" "$test" >"$work/$test.log" 2>&1; then
        echo "PASS: $test on X11 ($(grep -o 'Totals: .*' "$work/$test.log"))"
    else
        echo "FAIL: $test on X11"
        grep -E '^(FAIL|QFATAL)|Loc:|Actual|Expected' "$work/$test.log" | head -20
        failed=1
    fi
done
exit "$failed"
