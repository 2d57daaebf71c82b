#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one libFuzzer target for a while and prints a short summary; libFuzzer's progress,
# thousands of lines, goes to a log beside the target. A crash or a leak fails, with the
# log's end and the input that caused it.
# Usage: run-fuzzer.sh FUZZER SECONDS CORPUS_DIR SEEDS_DIR
set -euo pipefail

fuzzer=$1 seconds=$2 corpus=$3 seeds=$4
name=$(basename "$fuzzer")
log="$fuzzer.log"
mkdir -p "$corpus"

status=0
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=5 \
    -artifact_prefix="$fuzzer-" "$corpus" "$seeds" >"$log" 2>&1 || status=$?

# "#1234 INITED cov: 56 ft: 78 corp: 9/1Kb ..." and "#5678 DONE cov: ..." carry the counts.
field() { { grep -E "^#[0-9]+[[:space:]]+$1 " "$log" || true; } | tail -1 | sed -n "s/.* $2: \([0-9]*\).*/\1/p"; }
runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log")
cov_start=$(field INITED cov) cov_end=$(field DONE cov)
corp_start=$(field INITED corp) corp_end=$(field DONE corp)

if ((status != 0)); then
    echo "FAIL: $name stopped with status $status after ${runs:-an unknown number of runs}; the end of $log:"
    tail -40 "$log"
    artifacts=$(ls "$fuzzer"-crash-* "$fuzzer"-leak-* "$fuzzer"-timeout-* "$fuzzer"-oom-* 2>/dev/null || true)
    [[ -n $artifacts ]] && echo "The input that caused it: $artifacts"
    exit 1
fi
echo "PASS: $name: ${runs:-? runs}, coverage ${cov_start:-?} -> ${cov_end:-?}," \
    "corpus ${corp_start:-?} -> ${corp_end:-?} inputs, no crashes (full output: $log)"
