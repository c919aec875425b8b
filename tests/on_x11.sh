#!/usr/bin/env bash
# on_x11.sh SUITE [ARGUMENTS...]: a window suite on an X server as an X11
# desktop has it, where offscreen cannot show what the window system does:
# an Xvfb of its own with a window manager (openbox) that frames, places
# and activates the windows, and Qt's xcb platform. The window manager
# reads no settings of the user's, and the suite reaches no session bus of
# theirs (so no screen reader of theirs hears it). Every process it starts
# is ended by its id however the script ends. A suite that dies of a signal
# shows the stack of every thread (stack_of_crash in scripts/lib.sh).
# Without the tools (listen_packages in scripts/lib.sh) a build by hand
# skips it; CI fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
me=on_x11

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$me: $tool is not installed (Debian: ${listen_packages[*]})" >&2
        case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
    fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-x11.XXXXXX")
wm=
stop_wm() {
    [ -n "$wm" ] || return 0
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=
}
on_exit 'stop_wm; stop_xvfb; rm -rf "$scratch"'

start_xvfb 1024x768x24
wait_for_xvfb
start_openbox "$scratch" XDG_CONFIG_HOME="$scratch/config"
wm=$wm_pid

rc=0
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus "$@" 2>&1 | tee "$scratch/log" || rc=${PIPESTATUS[0]}
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus stack_of_crash "$rc" "$scratch/log" "$@"
exit "$rc"
