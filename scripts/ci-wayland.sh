#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under a real Wayland compositor (weston): starts the built game through Qt's Wayland
# plugin and checks that its window appears with the title "Зоркан" and the app id of the
# desktop entry, that the game prints nothing on stderr, and that a board far larger than
# the screen leaves the whole window within the screen (the compositor alone places
# windows there); then runs the widget tests through the Wayland plugin.
# weston's headless backend has no seat: no keyboard, so no window is ever activated, and
# Qt 6.4's Wayland plugin dereferences the missing seat on a key event to a line edit. The
# widget tests therefore run under weston's X11 backend on Xvfb, which brings one.
# Usage: ci-wayland.sh BUILD_DIR [SCREENSHOT_DIR]   (pictures of the window, when given)
set -euo pipefail

build_dir=${1:-build/release}
shots=${2:-}
game="$build_dir/zorkan"
APP_ID=io.github.zorkan.Zorkan
[[ -x $game ]] || { echo "FAIL: $game is not built"; exit 1; }
for tool in weston weston-debug weston-screenshooter Xvfb; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (make ci-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
weston_pid=""
game_pid=""
xvfb_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=ci-common.sh
source "$(dirname "$0")/ci-common.sh"

# Wayland sockets live in XDG_RUNTIME_DIR, which must belong to the user and be closed to
# others; root in CI has none, and the caller's is left alone.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
socket="zorkan-$$"

# start_weston LOG ARGS...: starts weston on $socket and waits for the socket.
start_weston() {
    local log=$1
    shift
    weston --socket="$socket" --idle-time=0 --debug "$@" >"$log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && return 0
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: weston did not start ($*)"
    cat "$log"
    exit 1
}

stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=""
}

# The game's top-level window as weston's scene graph shows it: its line names the title
# and the app id, the next its position "(left, top) -> (right, bottom)", frame included.
scene_window() {
    WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph 2>/dev/null |
        LC_ALL=C.UTF-8 awk '/role xdg_toplevel/ && /top-level window/ {found = 1; print; next}
            found && /position:/ {print; exit}'
}

# start_game CONFIG_HOME: starts the game and waits until its window is mapped.
start_game() {
    XDG_CONFIG_HOME="$1" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$game" \
        >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(scene_window)
        [[ $window == *position:* ]] && return 0
        kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game exited"; cat "$work/game.err"; exit 1; }
        sleep 0.1
    done
    echo "FAIL: no window of the game appeared under weston"
    cat "$work/game.err"
    exit 1
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

screenshot() {
    [[ -n $shots ]] || return 0
    mkdir -p "$shots"
    (cd "$work" && rm -f wayland-screenshot-*.png &&
        WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter &&
        mv wayland-screenshot-*.png "$(realpath "$shots")/$1.png") ||
        echo "note: weston-screenshooter took no picture for $1"
}

# --- The headless backend, drawing with pixman so that screenshots show the window.
width=1024 height=768
start_weston "$work/weston.log" --backend=headless-backend.so --use-pixman \
    --width=$width --height=$height

start_game "$work/config"
expected="top-level window 'Зоркан' of $APP_ID"
if [[ $window != *"$expected"* ]]; then
    echo "FAIL: the window is [$window], expected [$expected]"
    exit 1
fi
# Qt's first frame takes a moment; whatever it has to say by then it says on stderr.
sleep 1
screenshot wayland-default
if [[ -s $work/game.err ]]; then
    echo "FAIL: the game printed on stderr under Wayland:"
    sed 's/^/    /' "$work/game.err"
    exit 1
fi
echo "PASS: under weston the game's window is the toplevel 'Зоркан' of $APP_ID, nothing on stderr"
stop_game

# A stored board of 10 x 10 cells of 1000 pixels: the window cannot move itself here, so
# it must come out no larger than the screen, frame and title bar included. Where weston
# puts it (below its own panel) is the compositor's choice.
write_huge_record "$work/huge"
start_game "$work/huge"
sleep 1
screenshot wayland-huge-board
read -r left top right bottom < <(sed -n 's/.*position: (\([-0-9]*\), \([-0-9]*\)) -> (\([-0-9]*\), \([-0-9]*\)).*/\1 \2 \3 \4/p' <<<"$window")
if [[ -z ${bottom:-} ]]; then
    echo "FAIL: weston gave no position for the window: [$window]"
    exit 1
fi
size="$((right - left)) x $((bottom - top))"
if ((right - left > width || bottom - top > height)); then
    echo "FAIL: with a 10 x 10 board of 1000-pixel cells the window is $size, larger than the $width x $height screen"
    exit 1
fi
[[ -s $work/game.err ]] && { echo "FAIL: the game printed on stderr:"; cat "$work/game.err"; exit 1; }
echo "PASS: with a 10 x 10 board of 1000-pixel cells the window is $size, within the $width x $height screen"
stop_game
stop_weston

# --- The widget tests through Qt's Wayland plugin, under weston's X11 backend (a seat).
start_xvfb 1280x1024x24
DISPLAY=$xvfb_display start_weston "$work/weston-x11.log" --backend=x11-backend.so \
    --width=$width --height=$height

run_widget_tests Wayland WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
exit "$failed"
