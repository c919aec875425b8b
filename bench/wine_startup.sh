#!/usr/bin/env bash
# Start to window of the Windows program as a user installs it, under Wine:
# the installer that scripts/windows made is installed silently into a
# scratch Wine prefix (no virtual desktop, so each Windows window is an X
# window on Xvfb), then the installed program is started RUNS times (default
# 7), each time from a stopped Wine, and timed until its main window is
# mapped. Prints min, median and max. Wine's own start is part of every run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages xvfb xauth xdotool wine wine32:i386 python3

setup=$(ls build/windows/*-setup.exe 2>/dev/null | head -1)
[ -n "$setup" ] || { echo "no installer: run bash scripts/windows first" >&2; exit 1; }
runs=${RUNS:-7}
scratch=$(mktemp -d)
# Every wine and wineserver call below is in this prefix of ours alone.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
on_exit 'wineserver -k 2>/dev/null || true; stop_xvfb; rm -rf "$scratch"'
start_xvfb 1024x768x24

wineboot -i >/dev/null 2>&1
wine "$setup" /S
wineserver -w
program='C:\Program Files (x86)\Tolvenar\tolvenar.exe'

times=()
for ((i = -1; i < runs; i++)); do
    start=$(date +%s%N)
    wine "$program" >/dev/null 2>&1 &
    # xdotool's own --sync looks only every half second.
    for _ in $(seq 3000); do
        xdotool search --onlyvisible --name '^Tolvenar$' >/dev/null 2>&1 && break
        sleep 0.02
    done
    end=$(date +%s%N)
    # The first run warms the disk cache and is not counted.
    [ "$i" -ge 0 ] && times+=($(( (end - start) / 1000000 )))
    wineserver -k
    wineserver -w
done
python3 - "${times[@]}" <<'PY'
import statistics, sys
t = sorted(int(v) for v in sys.argv[1:])
print(f"{len(t)} runs, start to window under Wine: min {t[0]} ms, median {statistics.median(t):.0f} ms, max {t[-1]} ms")
PY
