#!/usr/bin/env bash
# windows_listening.sh BUILD PROGRAM STANDIN CLIENT TABLE SOURCE QWINDOWS: what
# the Windows program hands a screen reader through UI Automation, under
# Wine, while real keys and clicks drive it. Wine's own UI Automation core
# says no client listens, so Qt's bridge raises nothing there; here the
# program runs in a Wine prefix of its own whose core is STANDIN (a build of
# tests/uiautomationcore_standin.cpp): it says a client listens and writes
# down every event the program raises. CLIENT (tests/uia_client.cpp) then
# does what a screen reader does first, WM_GETOBJECT to the window, and the
# rows of TABLE in each language are played: the keys (xdotool's names) or a
# click on a control of the design (SOURCE/src/ui/main/design.h), and what
# the core must be told after them, as glob patterns over its lines, in
# order, with " | " between them; "=pattern" exactly once, "!pattern" not
# at all. It checks what a screen reader is given, not what one says: Wine
# has no screen reader. QWINDOWS is Qt's windows platform plugin, whose
# imports from the core the stand-in must all have.
# It runs on the windows platform whatever the pass, on a Wine desktop of
# its own. Without Wine or xdotool a build by hand skips it; CI fails.
set -euo pipefail
build=$1 program=$2 standin=$3 client=$4 table=$5 source=$6 qwindows=$7
source "$(dirname "$0")/../scripts/lib.sh"
me=windows_listening

missing() {
    echo "$me: $* is missing" >&2
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
}
for tool in wine xdotool; do
    command -v "$tool" >/dev/null || missing "$tool"
done
[ -n "${DISPLAY:-}" ] || missing "a display (DISPLAY) for Wine"
objdump=$(command -v i686-w64-mingw32-objdump) || missing i686-w64-mingw32-objdump

scratch=$(mktemp -d)
run=$build/wine-run
export TOLVENAR_WINEPREFIX=$scratch/prefix
# Wine runs without TMPDIR, as end_wine (scripts/lib.sh) says why.
unset TMPDIR
program_pid=
end_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
}
on_exit 'end_program; end_wine "$TOLVENAR_WINEPREFIX"; rm -rf "$scratch"'
export TOLVENAR_WINE_PLATFORM=windows
unset LANGUAGE LC_ALL
status=0
fail() { echo "FAIL: $*"; status=1; }

# Every function that Qt's windows plugin takes from the core by import
# (Qt 6.8 does; 6.4 looks its functions up as it runs) is the stand-in's.
exports=$("$objdump" -p "$standin" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/.*\] //p')
wanted=$("$objdump" -p "$qwindows" | awk 'tolower($0) ~ /dll name: uiautomationcore.dll/ {on = 1; next}
                                         on && /DLL Name:/ {on = 0} on && NF >= 3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
for function in $wanted; do
    grep -qx "$function" <<<"$exports" || { echo "$me: the stand-in core lacks $function, which Qt imports" >&2; exit 1; }
done

# The prefix, on a desktop named for this test, so that its window is told
# from the other prefixes' desktops on the same display; the stand-in in
# place of the core in its 32-bit system folder, which Qt loads it from.
reg() { TOLVENAR_WINEPATH= "$run" reg add "$@" /f >/dev/null 2>&1; }
reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Listening
reg 'HKCU\Software\Wine\Explorer\Desktops' /v Listening /d 1024x768
system=$TOLVENAR_WINEPREFIX/drive_c/windows/syswow64
[ -d "$system" ] || system=$TOLVENAR_WINEPREFIX/drive_c/windows/system32
cp "$standin" "$system/uiautomationcore.dll"
export WINEDLLOVERRIDES="mscoree,mshtml,winebrowser.exe=;uiautomationcore=n"

# Whether the lines since row start hold the row's patterns, the plain and
# "=" ones in order.
log=
since=0
new_lines() { tail -n +"$((since + 1))" "$log" 2>/dev/null || true; }
told_in_order() {
    local pattern line i=0
    local -a lines
    mapfile -t lines < <(new_lines)
    for pattern in "${patterns[@]}"; do
        [ "${pattern:0:1}" = '!' ] && continue
        pattern=${pattern#=}
        while [ "$i" -lt "${#lines[@]}" ]; do
            line=${lines[i]}
            i=$((i + 1))
            # shellcheck disable=SC2053 # the table's patterns are globs
            [[ $line == $pattern ]] && continue 2
        done
        return 1
    done
}
count_told() {  # PATTERN: how many of the lines since row start match it
    local line n=0
    while IFS= read -r line; do
        # shellcheck disable=SC2053
        [[ $line == $1 ]] && n=$((n + 1))
    done < <(new_lines)
    echo "$n"
}

# Whether the display's keys go to the Wine desktop DESKTOP, or to the
# window that Wine made on the display for the program's own.
keys_go_to() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focus" = "$1" ] || [ "$(xdotool getwindowname "$focus" 2>/dev/null)" = Tolvenar ]
}

start_program() {  # LANGUAGE LOCALE
    log=$scratch/$1.log
    : >"$log"
    # Every program of the prefix in the same locale: each writes its
    # regional settings into the prefix as it starts, and the program reads
    # the numbers' format from there.
    export LANG=$2
    TOLVENAR_UIA_LOG=$(TOLVENAR_WINEPATH= "$run" winepath -w "$log" 2>/dev/null | tr -d '\r') \
        "$run" "$program" >"$scratch/$1.out" 2>&1 </dev/null &
    program_pid=$!
    # A screen reader's first request, once the window is there and takes
    # the keys; Qt starts its bridge with it.
    local origin=
    asked() { origin=$(TOLVENAR_WINEPATH= "$run" "$client" Tolvenar 2>/dev/null | tr -d '\r') \
                  && grep -q '^element handed to a client: ' "$log"; }
    wait_until 60 asked || { fail "$1: the program's window took no client's request, or no keys"; cat "$scratch/$1.out"; return 1; }
    read -r origin_x origin_y <<<"$origin"
    desktop=$(xdotool search --name '^Listening - Wine desktop$' | head -1)
    [ -n "$desktop" ] || { fail "$1: no Wine desktop window"; return 1; }
    wait_until 30 'keys_go_to "$desktop"' || { fail "$1: the display's keys do not go to the Wine desktop"; return 1; }
}

languages=$(grep -v '^#' "$table" | cut -f1 | uniq)
for language in $languages; do
    case $language in
    en) locale=en_US.UTF-8 ;;
    de) locale=de_DE.UTF-8 ;;
    *) echo "$me: no locale for the language $language" >&2; exit 1 ;;
    esac
    start_program "$language" "$locale" || break
    while IFS=$'\t' read -r row_language row action expected; do
        [ "$row_language" = "$language" ] || continue
        since=$(wc -l <"$log")
        case $action in
        -) ;;
        click\ *)
            read -r x y < <(design_centre "$source" "${action#click }")
            xdotool mousemove --window "$desktop" $((origin_x + x)) $((origin_y + y)) click 1 ;;
        *)  # shellcheck disable=SC2086 # the keys, one word each
            xdotool key --delay 80 $action ;;
        esac
        patterns=()
        while [ -n "$expected" ]; do
            patterns+=("${expected%% | *}")
            [ "$expected" = "${expected#* | }" ] && break
            expected=${expected#* | }
        done
        if ! wait_until 30 told_in_order; then
            fail "$language, $row: not told, in order: $(printf '%s | ' "${patterns[@]}")"
        else
            for pattern in "${patterns[@]}"; do
                case $pattern in
                '!'*) [ "$(count_told "${pattern#!}")" = 0 ] || fail "$language, $row: told ${pattern#!}" ;;
                '='*) [ "$(count_told "${pattern#=}")" = 1 ] || fail "$language, $row: told ${pattern#=} more than once" ;;
                esac
            done
        fi
        if [ "$status" != 0 ]; then
            echo "what the core was told in this row:"
            new_lines | sed 's/^/    /'
            break
        fi
    done < <(grep -v '^#' "$table")
    end_program
    [ "$status" = 0 ] || break
done
exit "$status"
