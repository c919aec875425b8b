#!/usr/bin/env bash
# The soak's memory bar: a long session in one process on a real X server
# (bench/soak: 10,000 Calculate clicks, 300 bad inputs with their message
# boxes, 500 About openings, each window painted) ends with at most 1.02 ×
# the resident memory it had after its warm-up. A leak of a window or box
# a click makes shows here.
#   soak_memory.sh SOAK_PROGRAM
# Without Xvfb a build by hand skips it; CI fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
soak=$1 bar=1.02

if ! command -v Xvfb >/dev/null; then
    echo "$me: Xvfb is not installed (Debian: xvfb)" >&2
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
fi
on_exit stop_xvfb
start_xvfb 1024x768x24
unset QT_QPA_PLATFORM
out=$("$soak")
echo "$out"
warm=$(sed -n 's/^after the warm-up:.*VmRSS_kb=\([0-9]*\).*/\1/p' <<<"$out")
end=$(sed -n 's/^at the end:.*VmRSS_kb=\([0-9]*\).*/\1/p' <<<"$out")
[ -n "$warm" ] && [ -n "$end" ] || { echo "$me: the soak printed no memory figures"; exit 1; }
grep -qx 'modal windows closed before they were painted: 0' <<<"$out" \
    || { echo "$me: some windows closed before they were painted"; exit 1; }
awk -v a="$warm" -v b="$end" -v bar="$bar" 'BEGIN {
    printf "resident at the end / after the warm-up: %.4f (bar %s)\n", b / a, bar
    exit !(b / a <= bar)
}'
