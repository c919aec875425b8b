#!/usr/bin/env bash
# on_wayland.sh STATE SUITE [ARGUMENTS...]: a window suite on Wayland, where
# the offscreen suites cannot go, with Qt's wayland platform on the headless
# compositor that CTest's fixture `wayland` keeps (tests/wayland_session.sh,
# whose folder STATE is), in English.
#
# Qt 6.4's Wayland client has races that upstream Qt has mended since, and
# a suite that meets one of them, with no failed check, runs again, up to
# five times in all, and says so; nothing else runs again. Its client now
# and then aborts in libwayland when a window goes while its event thread is
# dispatching (wl_proxy_unref's assertion): that hit one run in twenty of
# the main window's suite and three in twenty of About's. And now and then,
# after all its tests passed, a suite hangs as it ends: its event thread
# waits for a lock in QWaylandWindow::handleFrameCallback while the main
# thread, taking the Wayland display down, waits for that thread.
# A suite that still runs 30 seconds after its last test shows its stack,
# and runs again where the stack shows that wait; one that runs 5 minutes
# in all (its tests take seconds) shows its stack and is ended. A suite
# that dies of any other signal, or hangs anywhere else, fails, with the
# stack of every thread (scripts/lib.sh's stack_of_crash for a signal).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
me=on_wayland
state=$1
suite=$2
shift 2

test_needs "${wayland_packages[@]}"
if [ ! -f "$state/environment" ]; then
    echo "$me: no compositor runs for the Wayland tests: run them with ctest, which starts one (fixture wayland)" >&2
    exit 1
fi
source "$state/environment"
export LC_ALL=C.UTF-8

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-wayland-suite.XXXXXX")
pid=
on_exit 'if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi; rm -rf "$scratch"'
log=$scratch/log
name=$(basename "$suite")

# Runs the suite once, its output in $log; sets rc, and hung when it did
# not end after its last test.
run_once() {
    local start=$SECONDS ended=
    rc=0 hung=false
    "$suite" "$@" >"$log" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        [ -z "$ended" ] && grep -q '^Totals: ' "$log" && ended=$SECONDS
        if [ -n "$ended" ] && [ $((SECONDS - ended)) -ge 30 ]; then
            hung=true
            echo "== $name still runs 30 s after its last test; its stack:" >>"$log"
            break
        fi
        if [ $((SECONDS - start)) -ge 300 ]; then
            echo "== $name did not end within 5 minutes; its stack:" >>"$log"
            break
        fi
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        gdb -q -nx -batch -p "$pid" -ex 'thread apply all bt' >>"$log" 2>&1 || true
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        rc=124
    else
        wait "$pid" || rc=$?
    fi
    pid=
}

for ((try = 1; ; try++)); do
    run_once "$@"
    why=
    if [ "$rc" -ne 0 ] && [ "$try" -lt 5 ] && ! grep -q '^FAIL!' "$log"; then
        if [ "$rc" -eq 134 ] && grep -q 'wl_proxy_unref: Assertion' "$log"; then
            why="hit Qt 6.4's Wayland race (wl_proxy_unref)"
        elif $hung && grep -q '^Totals: .* 0 failed' "$log" && grep -q 'QWaylandWindow::handleFrameCallback' "$log" \
            && grep -q 'QWaylandDisplay::~QWaylandDisplay' "$log"; then
            why="passed, then hung as it ended (Qt 6.4's Wayland race in handleFrameCallback)"
        fi
    fi
    [ -n "$why" ] || break
    echo "$me: $name $why; run $((try + 1)) of 5"
done
cat "$log"
stack_of_crash "$rc" "$log" "$suite" "$@"
exit "$rc"
