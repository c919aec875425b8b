# shellcheck shell=bash
# A Wayland compositor of our own, for the scripts that run the program on
# Wayland: source this file, then call start_wayland. It starts a headless
# mutter (GNOME's compositor) with one virtual monitor, on a session bus of
# its own, both in a private runtime folder (mode 0700) that nothing else
# uses; the user's own session, display and bus are never touched. Clients
# started afterwards find it through WAYLAND_DISPLAY, with
# QT_QPA_PLATFORM=wayland. Everything goes again on any exit of the script,
# an interrupt too: the traps that start_wayland sets call stop_wayland,
# which also gives back the environment the script had.
# Needs the packages in wayland_packages (scripts/lib.sh).

wayland_runtime=
wayland_bus=
wayland_compositor=
wayland_saved_env=()
# What start_wayland sets or clears, and stop_wayland gives back.
wayland_env=(XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM)

start_wayland() {
    trap stop_wayland EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    wayland_runtime=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-wayland.XXXXXX")
    chmod 0700 "$wayland_runtime"
    local name
    for name in "${wayland_env[@]}"; do
        [ -n "${!name+set}" ] && wayland_saved_env+=("$name=${!name}")
    done
    unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET
    export XDG_RUNTIME_DIR=$wayland_runtime

    dbus-daemon --session --nofork --nopidfile --address="unix:path=$wayland_runtime/bus" \
        >/dev/null 2>&1 &
    wayland_bus=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$wayland_runtime/bus

    # The compositor keeps its settings and caches in the private folder
    # too, away from the user's.
    mkdir "$wayland_runtime/config" "$wayland_runtime/data" "$wayland_runtime/cache"
    _wayland_wait_for "$wayland_runtime/bus" "$wayland_bus" || return 1
    XDG_CONFIG_HOME=$wayland_runtime/config XDG_DATA_HOME=$wayland_runtime/data \
        XDG_CACHE_HOME=$wayland_runtime/cache XDG_STATE_HOME=$wayland_runtime/data \
        mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display=tolvenar \
        >"$wayland_runtime/mutter.log" 2>&1 &
    wayland_compositor=$!
    if ! _wayland_wait_for "$wayland_runtime/tolvenar" "$wayland_compositor"; then
        echo "the headless mutter did not start:" >&2
        cat "$wayland_runtime/mutter.log" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=tolvenar QT_QPA_PLATFORM=wayland
}

stop_wayland() {
    [ -n "$wayland_runtime" ] || return 0
    local pid saved
    # A second interrupt must not cut the clean-up short.
    trap '' INT TERM HUP
    for pid in $wayland_compositor $wayland_bus; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$wayland_runtime"
    wayland_compositor='' wayland_bus='' wayland_runtime=''
    # Nothing started later may find the folder's name: Qt would make the
    # folder again.
    unset "${wayland_env[@]}"
    for saved in "${wayland_saved_env[@]}"; do
        # shellcheck disable=SC2163 # each is NAME=value
        export "$saved"
    done
    wayland_saved_env=()
    trap - EXIT INT TERM HUP
}

# The string that a client last sent with REQUEST (for example
# xdg_toplevel.set_title), read from its WAYLAND_DEBUG=client trace on
# standard input. libwayland names an object interface@id, or in later
# releases interface#id with a queue's name perhaps first;
# tests/wayland_trace.sh has a row of each supported release's trace.
wayland_sent() {
    local interface=${1%%.*} request=${1#*.}
    sed -En "s/.*[ >]${interface}[@#][0-9]+\\.${request}\\(\"(.*)\"\\)\$/\\1/p" | tail -1
}

# Waits up to ten seconds for the socket `path`, while process `pid` lives.
_wayland_wait_for() {
    local i
    for ((i = 0; i < 100; i++)); do
        [ -S "$1" ] && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
