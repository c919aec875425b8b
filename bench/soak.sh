#!/usr/bin/env bash
# The soak: 10,000 Calculate clicks and 500 About openings in one process.
# First in the release build, for its memory figures (peak at 1,000 clicks and
# at the end, and their ratio), then in the sanitizer build under
# LeakSanitizer, which fails on any leak.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages "${build_packages[@]}" "${test_packages[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(jobs)" --target soak >/dev/null
out=$(build/release/bench/soak 2>/dev/null)
echo "$out"
at1000=$(sed -n 's/^after 1000 clicks:.*VmHWM_kb=\([0-9]*\).*/\1/p' <<<"$out")
atEnd=$(sed -n 's/^at the end:.*VmHWM_kb=\([0-9]*\).*/\1/p' <<<"$out")
awk -v a="$at1000" -v b="$atEnd" 'BEGIN { printf "peak at the end / peak at 1,000 clicks: %.4f\n", b / a }'

CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVENAR_SANITIZE=ON -DTOLVENAR_FUZZ=ON -DTOLVENAR_BENCH=ON >/dev/null
cmake --build build/sanitize -j "$(jobs)" --target soak >/dev/null
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    build/sanitize/bench/soak >/dev/null 2>/tmp/tolvenar-soak-lsan.log \
    && echo "LeakSanitizer: no leaks" \
    || { grep -v propagateSizeHints /tmp/tolvenar-soak-lsan.log; exit 1; }
