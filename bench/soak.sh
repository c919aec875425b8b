#!/usr/bin/env bash
# The soak on a real X server (Xvfb, started here): 10,000 Calculate clicks,
# 300 bad inputs and 500 About openings in one process, each message box and
# About window exposed and painted before it closes. First in the release
# build, for resident memory after the warm-up and at the end and their
# ratio, then in the sanitizer build under LeakSanitizer, which fails on any
# leak.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages "${build_packages[@]}" "${test_packages[@]}" xvfb xauth

log=$(mktemp)
on_exit 'stop_xvfb; rm -f "$log"'
start_xvfb 1024x768x24
unset QT_QPA_PLATFORM

cmake --preset release >/dev/null
cmake --build --preset release -j "$(build_jobs)" --target soak >/dev/null
out=$(build/release/bench/soak 2>/dev/null)
echo "$out"
warm=$(sed -n 's/^after the warm-up:.*VmRSS_kb=\([0-9]*\).*/\1/p' <<<"$out")
end=$(sed -n 's/^at the end:.*VmRSS_kb=\([0-9]*\).*/\1/p' <<<"$out")
awk -v a="$warm" -v b="$end" 'BEGIN { printf "resident at the end / after the warm-up: %.4f\n", b / a }'

# The sanitizer build's options, with the benchmarks on.
CXX=clang++ cmake -S . -B build/sanitize-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVENAR_SANITIZE=ON -DTOLVENAR_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/sanitize-bench -j "$(build_jobs)" --target soak >/dev/null
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    build/sanitize-bench/bench/soak >/dev/null 2>"$log" \
    && echo "LeakSanitizer: no leaks" \
    || { grep -v propagateSizeHints "$log"; exit 1; }
