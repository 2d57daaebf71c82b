#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X server (Xvfb): starts the built game and checks that its window appears
# titled exactly "Зоркан" and that a board far larger than the screen starts with its
# top-left corner on the screen, once with no window manager and once under openbox (a
# small real one, started here and stopped at the end); then runs the widget tests there
# instead of offscreen.
# Usage: ci-x11.sh BUILD_DIR
set -euo pipefail

build_dir=${1:-build/release}
game="$build_dir/zorkan"
[[ -x $game ]] || { echo "FAIL: $game is not built"; exit 1; }
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (make ci-deps installs it)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
wm_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=ci-common.sh
source "$(dirname "$0")/ci-common.sh"

# xwininfo and xprop give window names in the locale's encoding: with no UTF-8 locale set
# (a fresh root shell, a container) "Зоркан" never comes out. C.UTF-8 is part of libc-bin,
# so it is there on every Debian without the locales package.
x11_tool() { LC_ALL=C.UTF-8 "$@"; }

start_xvfb 1024x768x24
export DISPLAY=$xvfb_display

# start_game CONFIG_HOME: starts the game and sets window to its top-level window's id.
start_game() {
    XDG_CONFIG_HOME="$1" QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        # awk reads to the end: a pipe closed early would fail xwininfo, and with it the script.
        window=$(x11_tool xwininfo -root -tree 2>/dev/null | awk '/"Зоркан"/ && !found {print $1; found = 1}')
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

# window_checks WHERE: the window's title, and a huge stored board's top-left corner on the
# screen. Under a window manager that is the frame's corner, title bar included: the
# window's own corner lies inside it by the frame's left and top borders.
window_checks() {
    local where=$1
    start_game "$work/config"
    title=$(x11_tool xprop -id "$window" _NET_WM_NAME)
    expected='_NET_WM_NAME(UTF8_STRING) = "Зоркан"'
    if [[ $title != "$expected" ]]; then
        echo "FAIL: $where, the window title is [$title], expected [$expected]"
        exit 1
    fi
    echo "PASS: $where, the game shows a window titled exactly \"Зоркан\" on $DISPLAY ($(x11_tool xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}'))"
    stop_game

    # A stored board of 10 x 10 cells of 1000 pixels is far larger than the screen: the
    # window must still start with its top-left corner, and so its menu and START, on it.
    start_game "$work/huge"
    local border_left=0 border_top=0
    if [[ -n $wm_pid ]]; then
        for _ in $(seq 50); do
            read -r border_left border_top < <(x11_tool xprop -id "$window" _NET_FRAME_EXTENTS |
                awk -F'[=,]' '/= / {print $2 + 0, $4 + 0}') || true
            [[ -n $border_top ]] && break
            sleep 0.1
        done
        [[ -n $border_top ]] || { echo "FAIL: $where, the window manager gave the window no frame"; exit 1; }
    fi
    sleep 0.5
    read -r left top < <(x11_tool xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
    size=$(x11_tool xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}')
    left=$((left - border_left))
    top=$((top - border_top))
    if ((left < 0 || top < 0 || left >= 1024 || top >= 768)); then
        echo "FAIL: $where, with a 10 x 10 board of 1000-pixel cells the window's top-left corner (frame included) is at $left,$top, off the 1024 x 768 screen"
        exit 1
    fi
    echo "PASS: $where, with a 10 x 10 board of 1000-pixel cells (window ${size% }) the top-left corner (frame included) is on the screen, at $left,$top"
    stop_game
}

write_huge_record "$work/huge"

window_checks "with no window manager"

# openbox, with its own settings from /etc/xdg: the caller's are left out. It is ready once
# it names itself on the root window.
XDG_CONFIG_HOME="$work/wm" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    x11_tool xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "FAIL: openbox exited"; cat "$work/openbox.log"; exit 1; }
    sleep 0.1
done
x11_tool xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1; }
window_checks "under openbox"
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
wm_pid=""

# The widget tests again, through the xcb platform: real windows, focus and input.
run_widget_tests X11 XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb

# The flash probe's timing check on a real X server: Xvfb paces no frames by a display, so
# the check must refuse them with its figures, and the untimed run must still play; the
# test skips itself anywhere else, so a skip here is a failure.
flash_log="$work/tst_flashwindow.log"
if grep -q '^PASS   : FlashWindowTest::realScreenUnderX11IsRefused()' "$flash_log" 2>/dev/null; then
    echo "PASS: the flash probe's check refuses Xvfb's frames with its figures, and the untimed run plays"
else
    echo "FAIL: the flash probe's check of the real screen did not pass on X11"
    grep -E 'realScreenUnderX11IsRefused|Loc:' "$flash_log" 2>/dev/null | head -5
    failed=1
fi
exit "$failed"
