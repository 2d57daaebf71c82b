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

# Xvfb picks a free display and writes its number to the pipe.
exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Зоркан"/ {print $1; exit}')
    [[ -n $window ]] && break
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game exited"; cat "$work/game.log"; exit 1; }
    sleep 0.1
done
[[ -n $window ]] || { echo "FAIL: no window titled Зоркан appeared"; cat "$work/game.log"; exit 1; }

title=$(xprop -id "$window" _NET_WM_NAME)
expected='_NET_WM_NAME(UTF8_STRING) = "Зоркан"'
if [[ $title != "$expected" ]]; then
    echo "FAIL: window title is [$title], expected [$expected]"
    exit 1
fi
echo "PASS: the game shows a window titled exactly \"Зоркан\" on $DISPLAY ($(xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}'))"

# The widget tests again, through the xcb platform: real windows, focus and input.
kill "$game_pid" 2>/dev/null || true
failed=0
for test in tst_mainwindow tst_cell tst_dialogs tst_translations tst_statisticsdialog; do
    if XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$build_dir/$test" >"$work/$test.log" 2>&1; then
        echo "PASS: $test on X11 ($(grep -o 'Totals: [^,]*' "$work/$test.log"))"
    else
        echo "FAIL: $test on X11"
        grep -E '^(FAIL|QFATAL)|Loc:|Actual|Expected' "$work/$test.log" | head -20
        failed=1
    fi
done
exit "$failed"
