#!/usr/bin/env bash
# orca_speech.sh PROGRAM TABLE LANGUAGE LOCALE: what Debian's Orca screen
# reader really says while the program is driven by real keys. For each row
# of TABLE in LANGUAGE (tab-separated: language, row name, keys as xdotool
# names them, the words that must be spoken after them, in order, with " | "
# between them), it types the keys and waits until Orca has said those
# words, taken from Orca's own record of every string it sends to speech.
#
# Everything runs apart from the user's session: an Xvfb of its own, a
# window manager, HOME and runtime folder in a scratch folder, a private
# D-Bus session with its own accessibility bus and speech-dispatcher. Every
# process it starts is ended by its id however the script ends. Orca has no
# private instances, so it refuses to start while another Orca of this user
# runs, and never replaces one. It fails when Orca cannot start; only a
# build by hand on a machine without the packages (listen_packages in
# scripts/lib.sh) skips it, and CI fails then too.
set -euo pipefail
program=$1
table=$2
language=$3
locale=$4

source "$(dirname "$0")/../scripts/lib.sh"
me=orca_speech

fail() {
    echo "$me: $*" >&2
    exit 1
}

# Without the tools a build by hand skips it; CI, which installs them, fails.
missing() {
    echo "$me: $* is not installed (Debian: ${listen_packages[*]})" >&2
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
}
for tool in orca speech-dispatcher openbox Xvfb xdotool dbus-daemon localedef; do
    command -v "$tool" >/dev/null || missing "$tool"
done
bus_launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && bus_launcher=$candidate && break
done
[ -n "$bus_launcher" ] || missing at-spi-bus-launcher
# Two runs of this test (two build trees, or CI beside a developer) take
# turns: the lock is the user's, and ends with the run that holds it.
lock=${XDG_CACHE_HOME:-$HOME/.cache}/tolvenar/orca.lock
mkdir -p "$(dirname "$lock")"
exec {lock_fd}>"$lock"
flock -w 900 "$lock_fd" || fail "another run of this test held $lock for 15 minutes"
# Orca's own check, made before anything starts: Orca ends every other Orca
# of the user when asked to replace them, so it is never asked. One that
# another run started without this lock (this test in the other release's
# root, which has a home of its own) ends within minutes and is waited for;
# one that stays, the user's own screen reader, is left alone, and this test
# does not start.
waited=false
while others=$(pgrep -u "$(id -u)" -x orca); do
    if ! $waited; then
        echo "$me: another Orca of this user is running (pid $(echo $others)); waiting up to 3 minutes for it to end" >&2
        waited=true
        others_deadline=$((SECONDS + 180))
    fi
    [ "$SECONDS" -lt "$others_deadline" ] \
        || fail "another Orca of this user is running (pid $(echo $others)); it is left alone, and this test does not start"
    sleep 1
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-orca.XXXXXX")
pids=()
# Ended in the reverse order of their start, Orca first so that it lets go
# of the buses; each by its id.
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        for ((n = 0; n < 50; n++)); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    pids=()
}
on_exit 'stop_all; stop_xvfb; rm -rf "$scratch"'

# A home of its own: Orca's settings, speech-dispatcher's and the window
# manager's start from their defaults, and nothing of the user's is read or
# written.
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 0700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
unset SPEECHD_ADDRESS QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON XDG_SESSION_TYPE

# Orca writes its record through a buffered file: made line-buffered here,
# in its interpreter's user site of this home, so that every string it has
# spoken is in the file at once, and none is lost when it ends.
speech=$scratch/speech.log
orca_python=$(sed -n '1s/^#! *\([^ ]*\).*/\1/p' "$(command -v orca)")
[ -x "$orca_python" ] || orca_python=/usr/bin/python3
user_site=$("$orca_python" -c 'import site; print(site.getusersitepackages())')
mkdir -p "$user_site"
cat >"$user_site/usercustomize.py" <<EOF
import builtins

_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$speech" and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
EOF

# The desktop's language for Orca and the program alike, compiled here when
# the machine has not: Orca takes its role names from the C library's
# messages, which need the locale.
if ! locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/')" \
    && [ "${locale%%.*}" != C ]; then
    mkdir "$scratch/locales"
    localedef -i "${locale%%.*}" -f UTF-8 "$scratch/locales/$locale" 2>"$scratch/localedef.log" \
        || fail "could not compile the locale $locale: $(cat "$scratch/localedef.log")"
    export LOCPATH=$scratch/locales
fi

start_xvfb 1024x768x24
# Xvfb has named its display; wait until it takes clients too.
for ((i = 0; i < 100; i++)); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done

# The session bus, and on it the accessibility bus's launcher, which starts
# the accessibility bus and names it on the display.
exec {bus_fd}>"$scratch/bus-address"
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$scratch" --print-address="$bus_fd" \
    >"$scratch/dbus.log" 2>&1 </dev/null &
pids+=($!)
exec {bus_fd}>&-
for ((i = 0; i < 100; i++)); do
    [ -s "$scratch/bus-address" ] && break
    sleep 0.05
done
[ -s "$scratch/bus-address" ] || fail "the session bus did not start: $(cat "$scratch/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$scratch/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$bus_launcher" --launch-immediately >"$scratch/at-spi.log" 2>&1 </dev/null &
pids+=($!)

openbox --sm-disable --startup "touch $scratch/wm-ready" >"$scratch/openbox.log" 2>&1 </dev/null &
pids+=($!)
for ((i = 0; i < 200; i++)); do
    [ -e "$scratch/wm-ready" ] && break
    sleep 0.05
done
[ -e "$scratch/wm-ready" ] || fail "the window manager did not start: $(cat "$scratch/openbox.log")"

# Speech-dispatcher as Orca would start it, but ours: in the foreground,
# with its socket in our runtime folder, speaking with eSpeak NG into
# libao's null device, as there is no sound card to speak to.
cp -r /etc/speech-dispatcher "$scratch/speechd"
cat >>"$scratch/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
echo default_driver=null >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speechd" --log-dir "$scratch" \
    >"$scratch/speechd.out" 2>&1 </dev/null &
pids+=($!)
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
for ((i = 0; i < 200; i++)); do
    [ -S "$socket" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
done
[ -S "$socket" ] || fail "speech-dispatcher did not start: $(cat "$scratch/speech-dispatcher.log" 2>/dev/null)"

# Orca in the language of the desktop, as the program.
LANGUAGE= LANG="$locale" orca --debug-file "$speech" >"$scratch/orca.out" 2>&1 </dev/null &
orca_pid=$!
pids+=($orca_pid)

# What Orca has said, a string a line: its record has each as
# "SPEECH OUTPUT: 'string'" and the voice after it, in either of Orca's
# forms: one voice (Orca 43: "{...}" or " voice=...", Orca 48: " ACSS...")
# or a list of them (Orca 43: "[{...}]", as for a combo box's new entry and
# flat review).
spoken() {
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\([ {[].*\)\?$/\1/p" "$speech" 2>/dev/null
}
# Waits until the phrases (separated by " | ") have been spoken in order
# after line $1 of what has been spoken, for at most $2 seconds; then until
# Orca has said nothing more for half a second. Prints what was spoken.
wait_for() {
    local from=$1 timeout=$2 expected=$3 deadline now said quiet_since='' last=''
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    while :; do
        said=$(spoken | tail -n +"$((from + 1))")
        if in_order "$said" "$expected"; then
            now=$(date +%s%N)
            if [ "$said" != "$last" ]; then
                last=$said
                quiet_since=$now
            elif [ $((now - quiet_since)) -ge 500000000 ]; then
                printf '%s\n' "$said"
                return 0
            fi
        elif [ "$(date +%s%N)" -ge "$deadline" ]; then
            printf '%s\n' "$said"
            return 1
        fi
        kill -0 "$orca_pid" 2>/dev/null || { printf '%s\n' "$said"; return 1; }
        sleep 0.05
    done
}
# Whether what was said ($1) holds the phrases of $2 in their order,
# capitals or not. A phrase written "=phrase" must be said exactly once,
# "!phrase" not at all. "one|other" is either: where Orca 43 and Orca 48
# name a role differently in a language and share no word for it.
in_order() {
    local all rest phrase mark choice found choices
    all=$(printf '%s\n' "$1" | tr '\n' ' ')
    all=${all,,}
    rest=$all
    local IFS=$'\x1f'
    for phrase in $(printf '%s' "${2,,}" | sed 's/ | /\x1f/g'); do
        mark=
        case "$phrase" in '!'* | '='*) mark=${phrase:0:1} phrase=${phrase:1} ;; esac
        IFS='|' read -ra choices <<<"$phrase"
        found=
        for choice in "${choices[@]}"; do
            case "$mark" in
            '!') case "$all" in *"$choice"*) return 1 ;; esac ;;
            *) case "$rest" in *"$choice"*) found=$choice && break ;; esac ;;
            esac
        done
        if [ "$mark" = '!' ]; then continue; fi
        [ -n "$found" ] || return 1
        if [ "$mark" = '=' ]; then
            case "${all#*"$found"}" in *"$found"*) return 1 ;; esac
        fi
        rest=${rest#*"$found"}
    done
    return 0
}

# Orca listens once it has said that it is on ("Screen reader on.", in its
# language).
for ((i = 0; i < 600; i++)); do
    [ -n "$(spoken)" ] && break
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$(spoken)" ]; then
    echo "$me: Orca did not start; its output and the end of its record:" >&2
    sed 's/^/orca: /' "$scratch/orca.out" >&2
    tail -40 "$speech" 2>/dev/null | sed 's/^/orca record: /' >&2
    cp "$speech" "orca_speech_$language.log" 2>/dev/null && echo "$me: Orca's record: $PWD/orca_speech_$language.log" >&2
    exit 1
fi

# The program as a desktop starts it, in the row's language, on a desktop
# with no browser: nothing on its PATH opens a web address, so the About
# link's box that gives the address is heard.
mkdir "$scratch/no-browser"
env -u LC_ALL -u BROWSER -u DEFAULT_BROWSER LANGUAGE= LANG="$locale" PATH="$scratch/no-browser" \
    "$program" >"$scratch/program.out" 2>&1 </dev/null &
program_pid=$!
pids+=($program_pid)

# Keys typed while no window of the program has the keys go nowhere, and
# every row after would hear the wrong thing: wait until one has them (on a
# busy machine the window manager now and then takes them for a moment).
program_has_keys() {
    local deadline=$((SECONDS + 10))
    until [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$program_pid" ]; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

failed=0
rows=0
while IFS=$'\t' read -r row_language name keys expected; do
    [ "$row_language" = "$language" ] || continue
    rows=$((rows + 1))
    from=$(spoken | wc -l)
    if [ "$keys" != "-" ]; then
        program_has_keys || echo "$me: $name: no window of the program has the keys" >&2
        # shellcheck disable=SC2086 # one key name a word
        xdotool key --delay 150 $keys
    fi
    if said=$(wait_for "$from" "${TOLVENAR_ORCA_ROW_TIMEOUT:-20}" "$expected"); then
        echo "$me: $name: $(printf '%s\n' "$said" | paste -sd'/' -)"
    else
        echo "$me: FAIL $name: after '$keys' Orca should say '$expected'; it said:" >&2
        printf '%s\n' "$said" | sed 's/^/    /' >&2
        failed=$((failed + 1))
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.out")"
done < <(grep -v '^#' "$table")
[ "$rows" -gt 0 ] || fail "no rows for '$language' in $table"
if [ "$failed" -ne 0 ]; then
    # Orca's whole record, with the events it heard, for a look afterwards.
    cp "$speech" "orca_speech_$language.log"
    fail "$failed of $rows rows not spoken as they should be; Orca's record: $PWD/orca_speech_$language.log"
fi
echo "$me: every row of '$language' spoken as it should be"
