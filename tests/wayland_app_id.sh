#!/usr/bin/env bash
# wayland_app_id.sh STATE PROGRAM DESKTOP_FILE: what the program tells a
# Wayland compositor, read from the client's side of the protocol
# (WAYLAND_DEBUG=client): its toplevel's app id must be the desktop file's
# id and its title the desktop entry's name, sent before the window's first
# frame, so that the desktop finds the program's name and icon. On the
# compositor that CTest's fixture `wayland` keeps (tests/wayland_session.sh,
# whose folder STATE is).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
source "$(dirname "$0")/../scripts/wayland.sh"
me=wayland_app_id
state=$1
program=$2
desktop_file=$3

test_needs "${wayland_packages[@]}"
if [ ! -f "$state/environment" ]; then
    echo "$me: no compositor runs for the Wayland tests: run them with ctest, which starts one (fixture wayland)" >&2
    exit 1
fi
source "$state/environment"
app_id=$(basename "$desktop_file" .desktop)
title=$(sed -n 's/^Name=//p' "$desktop_file")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-wayland-id.XXXXXX")
pid=
on_exit 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; fi; rm -rf "$scratch"'
trace=$scratch/trace
# There before the program opens it, for the first look below.
: >"$trace"
LC_ALL=C.UTF-8 WAYLAND_DEBUG=client "$program" 2>>"$trace" &
pid=$!
# Until both are sent, or the program ends, for at most a minute.
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    [ -n "$(wayland_sent xdg_toplevel.set_app_id <"$trace")" ] \
        && [ -n "$(wayland_sent xdg_toplevel.set_title <"$trace")" ] && break
    sleep 0.1
done
sent_app_id=$(wayland_sent xdg_toplevel.set_app_id <"$trace")
sent_title=$(wayland_sent xdg_toplevel.set_title <"$trace")
if [ "$sent_app_id" != "$app_id" ] || [ "$sent_title" != "$title" ]; then
    echo "$me: on Wayland the window says app id '$sent_app_id', title '$sent_title';" \
         "the desktop entry has '$app_id', '$title'" >&2
    kill -0 "$pid" 2>/dev/null || echo "$me: the program ended first: $(grep -v '^\[' "$trace" | tail -5)" >&2
    exit 1
fi
echo "$me: on Wayland the window carries app id $sent_app_id and title $sent_title"
