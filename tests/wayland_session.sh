#!/usr/bin/env bash
# wayland_session.sh start|stop STATE: the headless compositor that the
# Wayland tests share, as CTest's fixture `wayland` sets it up (start) and
# takes it down (stop): scripts/wayland.sh's mutter with one virtual monitor,
# on a session bus of its own, in a private runtime folder that nothing else
# uses. STATE is a folder in the build tree; its file `environment` tells
# the tests (tests/on_wayland.sh) where the compositor is, and gives them a
# stand-in xdg-open first on PATH, so that no browser opens.
#
# What start leaves running is kept by one process, which ends it on stop,
# and by itself as soon as the ctest that started it ends, however that
# ends (an interrupt, a kill), so nothing of it outlives the run. It holds
# STATE's lock meanwhile: a second run of the same build tree's tests waits
# for the first one's compositor to go. Without mutter, dbus-daemon and
# qt6-wayland (wayland_packages in scripts/lib.sh) a build by hand skips
# the Wayland tests; CI fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib.sh"
me=wayland_session

action=${1:?usage: wayland_session.sh start|stop STATE}
state=${2:?usage: wayland_session.sh start|stop STATE}

# The keeper's id, if it still runs: only a process of this script that
# keeps this STATE's compositor counts, never another that got its number.
keeper_pid() {
    local pid
    pid=$(cat "$state/keeper.pid" 2>/dev/null) || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "wayland_session.sh keep $state " || return 1
    echo "$pid"
}

case $action in
start)
    test_needs "${wayland_packages[@]}"
    mkdir -p "$state"
    exec 9>"$state/lock"
    if ! flock -n 9; then
        echo "$me: another run of this build tree's tests has the compositor; waiting for it to end"
        flock -w 1800 9 || { echo "$me: it did not end within 30 minutes" >&2; exit 1; }
    fi
    rm -rf "$state/environment" "$state/keeper.pid" "$state/failed"
    # The keeper runs in a session of its own, so that nothing sent to the
    # test's process group reaches it, and writes only to its log, so that
    # ctest is not left waiting for its output. It inherits the lock.
    setsid bash "$here/wayland_session.sh" keep "$state" "$PPID" </dev/null >"$state/keeper.log" 2>&1 &
    keeper=$!
    # Until the keeper says the compositor is up, or gives up.
    until [ -e "$state/environment" ] || [ -e "$state/failed" ]; do
        if ! kill -0 "$keeper" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if [ ! -e "$state/environment" ]; then
        echo "$me: the compositor did not start:" >&2
        cat "$state/keeper.log" >&2
        exit 1
    fi
    echo "$me: a headless mutter runs for the Wayland tests, kept by process $keeper"
    ;;
keep)
    owner=${3:?}
    source "$here/../scripts/wayland.sh"
    # start_wayland waits for the compositor's socket for a bounded time,
    # and says why when it does not come.
    if ! start_wayland; then
        touch "$state/failed"
        exit 1
    fi
    mkdir "$wayland_runtime/bin"
    printf '#!/bin/sh\nexit 0\n' >"$wayland_runtime/bin/xdg-open"
    chmod +x "$wayland_runtime/bin/xdg-open"
    waiter=
    trap 'rm -f "$state/environment" "$state/keeper.pid"
        if [ -n "$waiter" ]; then kill "$waiter" 2>/dev/null || true; fi
        stop_wayland' EXIT
    echo $$ >"$state/keeper.pid"
    {
        for name in XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM; do
            printf 'export %s=%q\n' "$name" "${!name}"
        done
        printf 'export PATH=%q:"$PATH"\n' "$wayland_runtime/bin"
    } >"$state/environment.new"
    mv "$state/environment.new" "$state/environment"
    # Until stop, or until the ctest that started it has gone.
    tail --pid="$owner" -f /dev/null &
    waiter=$!
    wait "$waiter" || true
    waiter=
    ;;
stop)
    if pid=$(keeper_pid); then
        kill "$pid" 2>/dev/null || true
    fi
    # Gone once the lock is free: the keeper and the compositor's processes
    # hold it.
    exec 9>"$state/lock"
    flock -w 60 9 || { echo "$me: the compositor did not end within a minute" >&2; exit 1; }
    rm -f "$state/environment" "$state/keeper.pid"
    ;;
*)
    echo "usage: wayland_session.sh start|stop STATE" >&2
    exit 2
    ;;
esac
