#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks: game vs bare window start-up and peak memory on a private Xvfb, then the rest.
# Usage: run-benchmarks.sh BUILD_DIR
# Environment: BENCH_RUNS (21), BENCH_WARMUP (2), BENCH_SETTLE_MS (500), BENCH_TIMEOUT (20),
#              BENCH_GOAL (1.15), BENCH_TEXT_GOAL (1.05),
#              BENCH_ARRANGE_ARGS (extra Google Benchmark flags),
#              BENCH_STATISTICS_RUNS (11)
set -euo pipefail

[[ $# -eq 1 && -d $1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
runs=${BENCH_RUNS:-21}
warmup=${BENCH_WARMUP:-2}
settle_ms=${BENCH_SETTLE_MS:-500}
timeout_s=${BENCH_TIMEOUT:-20}
goal=${BENCH_GOAL:-1.15}
# Against the window that draws a line of text: what the game pays beyond any text at all.
text_goal=${BENCH_TEXT_GOAL:-1.05}
status=0

# Targets land in the build root or in the folder of their CMakeLists.txt, depending on setup.
find_program() {
    local dir
    for dir in "$build" "$build/bench" "$build/src"; do
        [[ -f $dir/$1 && -x $dir/$1 ]] && { echo "$dir/$1"; return 0; }
    done
    return 1
}

probe=$(find_program startup_probe) || { echo "startup_probe not built (needs libxcb1-dev)" >&2; exit 1; }
bare=$(find_program bare_window) || { echo "bare_window not built" >&2; exit 1; }
game=$(find_program zorkan) || game=

tmp=$(mktemp -d)
xvfb_pid=
# shellcheck disable=SC2317 # called from the EXIT trap
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# -displayfd lets Xvfb pick a free display and tells us once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; echo "Xvfb failed" >&2; exit 1; }
    sleep 0.1
done
[[ -s $tmp/display ]] || { echo "Xvfb did not become ready" >&2; exit 1; }
DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
export DISPLAY

# A clean, private environment: no record file, no stray platform or session settings.
mkdir -p "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

# measure [--report-size] TITLE PROGRAM [ARG...]: prints "startup_ms maxrss_kb", followed by
# the window's "WIDTHxHEIGHT" with --report-size, or fails.
measure() {
    local line size_option=()
    [[ $1 == --report-size ]] && { size_option=(--report-size); shift; }
    line=$("$probe" --timeout "$timeout_s" --settle-ms "$settle_ms" "${size_option[@]}" \
        --title "$1" -- "${@:2}" 2>"$tmp/probe.err") ||
        { grep -v XDG_RUNTIME_DIR "$tmp/probe.err" >&2; return 1; }
    [[ $line =~ ^startup_ms=([0-9.]+)\ maxrss_kb=([0-9]+)(\ size=([0-9]+x[0-9]+))?$ ]] || {
        echo "unexpected probe output: $line" >&2
        return 1
    }
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}${BASH_REMATCH[4]:+ ${BASH_REMATCH[4]}}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== Start-up and peak memory: zorkan vs bare_window (display $DISPLAY," \
    "$runs runs each, $warmup warm-up, settle ${settle_ms} ms)"
if [[ -z $game ]]; then
    echo "zorkan not found in $build: measuring the bare window only" >&2
    status=1
fi
# The text window takes the size the game's window has on this screen (its cells follow the
# screen's width), so that both draw on surfaces of one size.
# At least one warm-up run reads that size.
game_size=
for ((i = 0; i < (warmup > 0 ? warmup : 1); i++)); do
    measure Bare "$bare" >/dev/null || { echo "bare_window does not start" >&2; exit 1; }
    if [[ -n $game ]]; then
        if result=$(measure --report-size "Зоркан" "$game"); then
            game_size=${result##* }
        else
            echo "zorkan did not map a window titled 'Зоркан': measuring the bare window only" >&2
            game=
            status=1
        fi
    fi
done
[[ -n $game_size ]] && echo "The game's window is $game_size; the text window is made as large."

: >"$tmp/game" && : >"$tmp/bare" && : >"$tmp/text"
for ((i = 1; i <= runs; i++)); do
    # Alternate so that drifting machine load hits both programs alike.
    if [[ -n $game ]]; then
        if result=$(measure "Зоркан" "$game"); then
            echo "$result" >>"$tmp/game"
            read -r ms kb <<<"$result"
            printf 'run %2d  zorkan       startup_ms=%-7s maxrss_kb=%s\n' "$i" "$ms" "$kb"
        else
            status=1
        fi
    fi
    if result=$(measure Bare "$bare"); then
        echo "$result" >>"$tmp/bare"
        read -r ms kb <<<"$result"
        printf 'run %2d  bare_window  startup_ms=%-7s maxrss_kb=%s\n' "$i" "$ms" "$kb"
    else
        status=1
    fi
    # The same window at the game's size, drawing one line of text.
    if result=$(measure Text "$bare" --text ${game_size:+"$game_size"}); then
        echo "$result" >>"$tmp/text"
        read -r ms kb <<<"$result"
        printf 'run %2d  text_window  startup_ms=%-7s maxrss_kb=%s\n' "$i" "$ms" "$kb"
    else
        status=1
    fi
done

report() {
    local name=$1 file=$2
    [[ -s $file ]] || return 0
    printf '%-12s median startup_ms=%-7s median maxrss_kb=%-7s (n=%d)\n' "$name" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" "$(wc -l <"$file")"
}
echo
report zorkan "$tmp/game"
report bare_window "$tmp/bare"
report text_window "$tmp/text"
# judge WHAT GAME_MEDIAN NAME BASE_MEDIAN GOAL: prints game / base against its goal.
judge() {
    awk -v w="$1" -v g="$2" -v name="$3" -v b="$4" -v goal="$5" 'BEGIN {
        r = g / b
        printf "ratio %-8s zorkan/%s = %.3f  (goal <= %s: %s)\n", w, name, r, goal, (r <= goal) ? "met" : "NOT met"
    }'
}
if [[ -s $tmp/game && -s $tmp/bare ]]; then
    for column in 1 2; do
        what=$([[ $column == 1 ]] && echo startup || echo maxrss)
        g=$(cut -d' ' -f$column "$tmp/game" | median)
        judge "$what" "$g" bare "$(cut -d' ' -f$column "$tmp/bare" | median)" "$goal"
        if [[ -s $tmp/text ]]; then
            judge "$what" "$g" text_window "$(cut -d' ' -f$column "$tmp/text" | median)" "$text_goal"
        fi
    done
fi

run_other() {
    local name=$1 path
    shift
    echo
    if ! path=$(find_program "$name"); then
        echo "== $name: not built, skipped"
        return 0
    fi
    echo "== $name"
    "$path" "$@" || { echo "$name exited with status $?"; status=1; }
}
# shellcheck disable=SC2086 # extra flags are meant to split
run_other bench_arrange ${BENCH_ARRANGE_ARGS:-}
run_other bench_clock_cpu
run_other bench_dialog_memory
# Drawn off screen: the window's own cost, without the X server's.
# shellcheck disable=SC2086 # an empty setting must vanish
QT_QPA_PLATFORM=offscreen run_other bench_statistics ${BENCH_STATISTICS_RUNS:-}
# shellcheck disable=SC2086 # an empty setting must vanish
QT_QPA_PLATFORM=offscreen run_other bench_probes ${BENCH_PROBES_RUNS:-}
# shellcheck disable=SC2086 # an empty setting must vanish
QT_QPA_PLATFORM=offscreen run_other bench_flash ${BENCH_FLASH_RUNS:-}

exit "$status"
