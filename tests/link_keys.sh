#!/usr/bin/env bash
# link_keys.sh PROGRAM ADDRESS: the About window's link through real keys, on
# an X server of its own (Xvfb). About opens with a click; Tab then Return,
# and then Space, typed with xdotool, must each hand ADDRESS to the desktop's
# opener once while About stays open, and Escape must close it. The opener
# here is a stand-in xdg-open first on PATH that writes down its argument;
# nothing is installed and no browser starts. Needs xvfb and xdotool.
set -euo pipefail
program=$1
address=$2

source "$(dirname "$0")/../scripts/lib.sh"
me=link_keys
test_needs xvfb xdotool

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-keys.XXXXXX")
pid=''
on_exit 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; fi
    stop_xvfb; rm -rf "$scratch"'

fail() {
    echo "link_keys: $*" >&2
    exit 1
}

mkdir "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<'EOF'
#!/bin/sh
printf '%s\n' "$*" >>"$(dirname "$0")/../opened"
EOF
chmod +x "$scratch/bin/xdg-open"
# A display of our own, and a runtime folder with it where there is none.
start_xvfb 1024x768x24
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

PATH="$scratch/bin:$PATH" LC_ALL=C.UTF-8 "$program" &
pid=$!
find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
opened() { [ -f "$scratch/opened" ] && wc -l <"$scratch/opened" || echo 0; }
main=$(find_window '^Tolvenar$')
[ -n "$main" ] || fail "the main window did not show"
# About, by its place in the window.
at=$(design_centre "$(dirname "$0")/.." Command2)
# shellcheck disable=SC2086 # the two coordinates
xdotool mousemove --window "$main" $at click 1
about=$(find_window '^About Tolvenar$')
[ -n "$about" ] || fail "About did not open"

count=0
for keys in "Tab Return" "space"; do
    # shellcheck disable=SC2086 # one key name a word
    xdotool key --delay 50 $keys
    count=$((count + 1))
    for ((i = 0; i < 50; i++)); do
        [ "$(opened)" -ge "$count" ] && break
        sleep 0.1
    done
    [ "$(opened)" -eq "$count" ] || fail "$keys: the opener was called $(opened) times, not $count"
    [ "$(sed -n "${count}p" "$scratch/opened")" = "$address" ] \
        || fail "$keys: the opener was given '$(sed -n "${count}p" "$scratch/opened")'"
    xdotool search --onlyvisible --name '^About Tolvenar$' >/dev/null || fail "$keys closed About"
    echo "link_keys: $keys on the link handed $address to xdg-open; About stays open"
done

xdotool key Escape
for ((i = 0; i < 50; i++)); do
    xdotool search --onlyvisible --name '^About Tolvenar$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^About Tolvenar$' >/dev/null && fail "Escape left About open"
echo "link_keys: Escape closed About"
