#!/usr/bin/env bash
# on_wayland.sh STATE SUITE [ARGUMENTS...]: a window suite on Wayland, where
# the offscreen suites cannot go, with Qt's wayland platform on the headless
# compositor that CTest's fixture `wayland` keeps (tests/wayland_session.sh,
# whose folder STATE is), in English.
#
# Qt 6.4's Wayland client has races that upstream Qt has mended since, and
# a suite that meets one of them, with no failed check, runs again, up to
# five times in all, and says so. Each is known by what it prints:
# - its client aborts in libwayland when a window goes while its event
#   thread is dispatching (wl_proxy_unref's assertion): one run in twenty of
#   the main window's suite, three in twenty of About's;
# - its event thread, handling a window's frame callback, waits for a lock
#   for good (QWaitCondition::wakeAll in QWaylandWindow::handleFrameCallback):
#   the suite then hangs as it ends, after all its tests passed, its main
#   thread taking the Wayland display down and waiting for that thread; or
#   it dies of a signal as a window is taken down meanwhile;
# - its main thread, taking the application down after every test passed,
#   dies of a signal (QApplication's destructor on its stack): Qt 6.4's
#   Wayland display disconnects before it destroys its event queues, which
#   then take and release libwayland's mutex in freed memory (valgrind's
#   memcheck shows it on every run of either suite).
# Nothing else runs again: a suite that dies of any other signal, or hangs
# any other way, fails, with the stack of every thread.
#
# A suite still there 60 seconds after its last test or a fatal signal
# (Qt Test's own stack dump, which forks gdb inside the crashed process, has
# been seen to hang there on a corrupted heap), or 5 minutes after it began
# (its tests take seconds), shows its stack, taken by gdb from outside, and
# is ended. One that died of a signal with no stack shown runs once more
# under gdb (scripts/lib.sh's stack_of_crash).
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
        [ -z "$ended" ] && grep -q '^Totals: \|^Received signal ' "$log" && ended=$SECONDS
        if [ -n "$ended" ] && [ $((SECONDS - ended)) -ge 60 ]; then
            hung=true
            echo "== $name still runs 60 s after its last test or its signal; its stack:" >>"$log"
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

# Whether the suite's stack shows the event thread stuck in a frame callback.
stuck_in_frame_callback() {
    grep -A1 ' in QWaitCondition::wakeAll()' "$log" | grep -q ' in QtWaylandClient::QWaylandWindow::handleFrameCallback()'
}

for ((try = 1; ; try++)); do
    run_once "$@"
    why=
    if [ "$rc" -ne 0 ] && [ "$try" -lt 5 ] && ! grep -q '^FAIL!' "$log"; then
        # Aborted: ended by the signal, or still in Qt Test's dump of it.
        if { [ "$rc" -eq 134 ] || { $hung && grep -q '^Received signal 6 ' "$log"; }; } \
            && grep -q 'wl_proxy_unref: Assertion' "$log"; then
            why="hit Qt 6.4's Wayland race in wl_proxy_unref"
        elif { [ "$rc" -gt 128 ] || $hung; } && stuck_in_frame_callback; then
            why="hit Qt 6.4's Wayland race in handleFrameCallback"
        elif { [ "$rc" -gt 128 ] || { $hung && grep -q '^Received signal ' "$log"; }; } \
            && grep -q '^Totals: [0-9]* passed, 0 failed' "$log" && grep -q ' in QApplication::~QApplication()' "$log"; then
            why="hit Qt 6.4's use of freed memory as its Wayland display goes"
        fi
    fi
    [ -n "$why" ] || break
    echo "$me: $name $why; run $((try + 1)) of 5"
done
cat "$log"
stack_of_crash "$rc" "$log" "$suite" "$@"
exit "$rc"
