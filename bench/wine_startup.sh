#!/usr/bin/env bash
# Start to window of the Windows program as a user installs it, under Wine,
# against the floor (bench/floor, the least Qt Widgets program with the same
# controls, cross-built in the same Windows build with the same Qt): the
# installer that scripts/windows made is installed silently into a scratch
# Wine prefix (no virtual desktop, so each Windows window is an X window on
# Xvfb), the floor is put beside the installed program, so that both load the
# same DLLs from the same folder, and both are started RUNS times each
# (default 9), alternating, which goes first in turns, in one warm Wine (its
# wineserver kept running), each timed until its window is mapped. An
# absolute time under Wine says little; the ratio of the medians is the
# figure. Prints min, median and max of each, and the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages xvfb xauth xdotool wine wine32:i386 binutils-mingw-w64-i686 python3

setup=$(ls build/windows/*-setup.exe 2>/dev/null | head -1)
floor=build/windows/build/floor.exe
[ -n "$setup" ] && [ -f "$floor" ] || { echo "no installer or floor: run bash scripts/windows first" >&2; exit 1; }
runs=${RUNS:-9}
scratch=$(mktemp -d)
# Every wine and wineserver call below is in this prefix of ours alone.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine runs without TMPDIR, as end_wine (scripts/lib.sh) says why.
unset TMPDIR
on_exit 'end_wine "$WINEPREFIX"; stop_xvfb; rm -rf "$scratch"'
start_xvfb 1024x768x24

wineboot -i >/dev/null 2>&1
wine "$setup" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files (x86)/Tolvenar"
# Stripped, as the installed program is.
i686-w64-mingw32-strip -o "$folder/floor.exe" "$floor"
# One wineserver for every run, as on a desktop where Wine is already up.
wineserver -p
wine cmd /c exit >/dev/null 2>&1

start_to_window() {  # EXE: prints the milliseconds from start to its window
    local exe=$1 start end pid
    start=$(date +%s%N)
    wine "C:\\Program Files (x86)\\Tolvenar\\$exe" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync looks only every half second; Wine names each X
    # window's process.
    for _ in $(seq 3000); do
        xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
        sleep 0.02
    done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(( (end - start) / 1000000 ))
}

results=$scratch/results
# The first round warms the disk cache and is not counted.
for ((i = -1; i < runs; i++)); do
    order="tolvenar floor"
    (( i % 2 )) && order="floor tolvenar"
    for who in $order; do
        ms=$(start_to_window "$who.exe")
        [ "$i" -ge 0 ] && echo "$who $ms" >>"$results"
    done
done
python3 - "$results" <<'PY'
import statistics, sys
rows = {"tolvenar": [], "floor": []}
for line in open(sys.argv[1]):
    who, ms = line.split()
    rows[who].append(int(ms))
print(f"{len(rows['tolvenar'])} runs each, start to window under Wine, in one warm wineserver")
for who in ("floor", "tolvenar"):
    t = sorted(rows[who])
    print(f"{who:>9}: min {t[0]} ms, median {statistics.median(t):.0f} ms, max {t[-1]} ms")
ratio = statistics.median(rows["tolvenar"]) / statistics.median(rows["floor"])
print(f"ratio of the medians: {ratio:.3f}")
PY
