# SPDX-License-Identifier: MIT
# What ci-x11.sh and ci-wayland.sh share, sourced by both once they have set build_dir and
# work (their scratch folder).

# start_xvfb SCREEN: starts Xvfb with a screen of SCREEN (WIDTHxHEIGHTxDEPTH), sets xvfb_pid
# and xvfb_display. Xvfb picks a free display and writes its number to the pipe. Without
# -noreset the server resets whenever its last client leaves, and refuses the next client
# meanwhile.
start_xvfb() {
    exec 3> >(cat >"$work/display")
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 50); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    xvfb_display=":$(cat "$work/display")"
}

# write_huge_record CONFIG_HOME: a stored board of 10 x 10 cells of 1000 pixels, far larger
# than any screen. The record file: six lines, every byte plus 51, then a plain CR LF.
write_huge_record() {
    mkdir -p "$1/zorkan"
    perl -e 'print map({ chr((ord($_) + 51) % 256) } split(//, "X\r\n99\r\n1000\r\n1000\r\n10\r\n10\r\n")), "\r\n"' \
        >"$1/zorkan/mem.cfg"
}

# run_widget_tests WHERE NAME=VALUE...: every test class of the widget tests, each run on
# its own with the environment given; sets failed to 1 when any fails. Given no class, the
# program lists them.
run_widget_tests() {
    local where=$1
    shift
    local listed
    listed=$("$build_dir/widget_tests" 2>&1 >/dev/null | sed -n 's/^tests: *//p') || true
    local widget_tests
    read -ra widget_tests <<<"$listed"
    [[ ${#widget_tests[@]} -gt 0 ]] || { echo "FAIL: $build_dir/widget_tests lists no tests"; exit 1; }
    failed=0
    local test
    for test in "${widget_tests[@]}"; do
        if env "$@" "$build_dir/widget_tests" "$test" >"$work/$test.log" 2>&1; then
            echo "PASS: $test on $where ($(grep -o 'Totals: .*' "$work/$test.log"))"
        else
            echo "FAIL: $test on $where"
            grep -E '^(FAIL|QFATAL)|Loc:|Actual|Expected|Received signal' "$work/$test.log" | head -20
            failed=1
        fi
    done
}
