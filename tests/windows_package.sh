#!/usr/bin/env bash
# Checks of the Windows program as a user gets it, under Wine.
#   windows_package.sh folder BUILD_DIR STYLE_PLUGIN QT_RECORD
#       the installed program folder holds just what ships, and the program
#       runs from it with no other DLL on its path
#   windows_package.sh installer BUILD_DIR STYLE_PLUGIN QT_RECORD SHORTCUT_COMMENT
#       the installer installs silently into a fresh Wine prefix (program
#       folder, Start menu shortcut, Apps & features entry), the program
#       starts through its shortcut, a silent install over it upgrades it in
#       place, and its uninstaller removes all of it silently, also from a
#       folder of the user's choosing (/D=); installed in each language it
#       has, the shortcut's comment is in that language (read by the
#       SHORTCUT_COMMENT program of the build, through the shell)
#   windows_package.sh zip BUILD_DIR STYLE_PLUGIN QT_RECORD
#       the portable zip holds the program folder as it ships
#   windows_package.sh made SETUP_EXE ZIP
#       the installer and the zip made on another machine, under this one's
#       Wine: the installer's checks above, and the program runs from the
#       zip's folder with no other DLL on its path; their licences, which
#       name the building machine's Qt, are checked where they were made
# QT_RECORD is what the Qt for Windows build recorded of its source
# (source.txt beside its DLLs), which Qt's licence note must name.
# A missing tool skips the check (exit 77) and says which.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}
need wine
[ -n "${DISPLAY:-}" ] || { echo "SKIP: Wine needs a display"; exit 77; }

mode=$1 build=$2 style=${3:-}   # the native style's plugin, named by Qt's version
qt_record=${4:-} comment_reader=${5:-}
# The icon file the program was built with.
icon_file=$(realpath "$(dirname "$0")/../resources/tolvenar.ico")
scratch=$(mktemp -d)
run=$build/wine-run
if [ "$mode" = made ]; then
    setup=$2 archive=$3 style=
    # The wrapper as the Windows build makes it, with no build's prefix or
    # DLL path: each call here names both.
    run=$scratch/wine-run
    sed 's/@TOLVENAR_WINE[A-Z]*@//g' "$(dirname "$0")/../cmake/wine-run.in" >"$run"
    chmod +x "$run"
fi
export TOLVENAR_WINEPREFIX=$scratch/prefix
# Wine runs without TMPDIR, as end_wine (scripts/lib.sh) says why.
unset TMPDIR
on_exit 'end_wine "$TOLVENAR_WINEPREFIX"; rm -rf "$scratch"'
unset QT_QPA_PLATFORM TOLVENAR_WINE_PLATFORM
# The language rows below name the user's language by LANG and LC_ALL alone.
unset LANGUAGE
status=0
fail() { echo "FAIL: $*"; status=1; }
# What ships, relative to the program folder.
shipped="Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_dw2-1.dll libstdc++-6.dll
libwinpthread-1.dll platforms/qwindows.dll $style tolvenar.exe
licenses/README.txt licenses/Tolvenar.txt licenses/Qt.txt licenses/Qt-copyright.txt licenses/Qt-translations-copyright.txt
licenses/LGPL-3.0.txt licenses/GPL-3.0.txt licenses/gcc-mingw-w64-i686-posix-runtime.txt
licenses/mingw-w64-i686-dev.txt"

# The licences in FOLDER say what they must: Qt's where its source is to be
# had, the GCC runtime's its exception, winpthreads' its notice.
licences() {
    local folder=$1/licenses
    local package qt_version configure
    package=$(sed -n 's/^package: //p' "$qt_record")
    qt_version=$(sed -n 's/^version: //p' "$qt_record")
    configure=$(sed -n 's/^configure: //p' "$qt_record")
    [ -n "$package" ] && [ -n "$qt_version" ] && [ -n "$configure" ] || fail "$qt_record records no source"
    while IFS='|' read -r file text; do
        grep -qF -- "$text" < <(tr -d '\r' <"$folder/$file") || fail "$file in $1 lacks \"$text\""
    done <<EOT
Tolvenar.txt|Permission is hereby granted, free of charge
Qt.txt|$package, version $qt_version
Qt.txt|apt-get source $package=$qt_version
Qt.txt|configure $configure
LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE
LGPL-3.0.txt|Version 3, 29 June 2007
GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE
Qt-copyright.txt|License: LGPL-3 or GPL-2
Qt-translations-copyright.txt|GPL-3 with Qt-1.0 exception
gcc-mingw-w64-i686-posix-runtime.txt|GCC RUNTIME LIBRARY EXCEPTION
mingw-w64-i686-dev.txt|Files: mingw-w64-libraries/winpthreads/*
EOT
    # Windows' own line ends, for Notepad before Windows 10.
    grep -q $'\r$' "$folder/Qt.txt" || fail "the licences in $1 have Unix line ends"
}

same_files() {  # FOLDER [EXTRA...]: the folder holds what ships and the extras, nothing else
    local folder=$1; shift
    local expected actual
    # A package made elsewhere ships one native style, named by its Qt.
    if [ -z "$style" ]; then
        style=$(cd "$folder" && find styles -name '*.dll' 2>/dev/null | head -2)
        [ "$(wc -w <<<"$style")" = 1 ] || fail "the folder $folder holds the styles '$style', not one"
        shipped="$shipped $style"
    fi
    expected=$(printf '%s\n' $shipped "$@" | sort)
    actual=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
    [ "$expected" = "$actual" ] || { fail "the folder $folder holds:"; diff <(echo "$expected") <(echo "$actual") || true; }
}

# Waits up to 20 s until PATH is gone (an uninstaller finishes after it
# has handed over to its copy in the temporary folder).
until_gone() {
    for _ in $(seq 200); do [ -e "$1" ] || return 0; sleep 0.1; done
}

# Starts the program through its Start menu shortcut, as Windows' Start
# does, and waits up to 30 s for its window on the X display.
start_by_shortcut() {
    local target
    target=$(exiftool -s3 -LocalBasePath "$shortcut" 2>/dev/null | tr -d '\r')
    [ "$target" = 'C:\Program Files (x86)\Tolvenar\tolvenar.exe' ] \
        || { fail "the shortcut names \"$target\""; return; }
    [ -f "$(winepath -u "$target" 2>/dev/null)" ] || { fail "the shortcut's target is not there"; return; }
    TOLVENAR_WINEPATH= "$run" start "$(winepath -w "$shortcut")" >/dev/null 2>&1 \
        || { fail "starting the shortcut failed"; return; }
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --name '^Tolvenar$' >/dev/null 2>&1; then
            wineserver -k; wineserver -w
            return
        fi
        sleep 0.1
    done
    fail "started through its shortcut, the program showed no window"
    wineserver -k; wineserver -w
}

# The installed program (in the folder $1, by default the installer's),
# started as a user starts it, and shown: its main window's X id in
# program_window, its process in program_pid.
open_program() {
    TOLVENAR_WINEPATH= "$run" "${1:-$folder}/tolvenar.exe" >/dev/null 2>&1 &
    program_pid=$!
    program_window=
    wait_until 60 'program_window=$(xdotool search --onlyvisible --name "^Tolvenar\$" 2>/dev/null | head -1) && [ -n "$program_window" ]' \
        || fail "the installed program showed no window"
}
program_open() { xdotool search --onlyvisible --name '^Tolvenar$' >/dev/null 2>&1; }
# The icons the program's window $1 hands the desktop for its title bar and
# task bar, as Wine gives them to X (_NET_WM_ICON): at 100 % the 32 x 32 and
# the 16 x 16, each the icon file's own picture of that size (the design's
# at 32), not one scaled from another. Qt scaling the 32 for the title bar
# made it dark and lost its keys.
window_icons_sharp() {
    local ico=$icon_file
    xprop -id "$1" -notype 32c _NET_WM_ICON | python3 -c '
import struct, sys
numbers = [int(n) for n in sys.stdin.read().split("=", 1)[1].replace(",", " ").split()]
shown = {}
while len(numbers) >= 2:
    w, h = numbers[0], numbers[1]
    shown[w] = numbers[2:2 + w * h]
    numbers = numbers[2 + w * h:]
data = open(sys.argv[1], "rb").read()
drawn = {}
for i in range(struct.unpack_from("<H", data, 4)[0]):
    size, offset = struct.unpack_from("<B", data, 6 + 16 * i)[0] or 256, struct.unpack_from("<I", data, 18 + 16 * i)[0]
    if struct.unpack_from("<I", data, offset)[0] != 40:
        continue
    rows = [struct.unpack_from("<%dI" % size, data, offset + 40 + 4 * size * y) for y in range(size)]
    drawn[size] = [p for row in reversed(rows) for p in row]
status = 0
for size in (16, 32):
    if size not in shown:
        print("FAIL: the window gives no %d x %d icon, only %s" % (size, size, sorted(shown)))
        status = 1
        continue
    off = sum(1 for a, b in zip(shown[size], drawn[size]) if b >> 24 == 255
              and max(abs((a >> s & 255) - (b >> s & 255)) for s in (0, 8, 16)) > 2)
    print("The window'"'"'s %d x %d icon: %d opaque pixels differ from the icon file'"'"'s" % (size, size, off))
    if off:
        status = 1
sys.exit(status)' "$ico" || fail "the window's icons are not the icon file's pictures of their sizes"
}
# Its About window open over it, by keys (the sixth stop from the weight):
# a modal window, so that closing the main window as its close box does
# (WM_CLOSE) does nothing until About is closed, as for a user.
open_about() {
    xdotool windowfocus --sync "$program_window" 2>/dev/null || true
    xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Return
    wait_until 30 'xdotool search --onlyvisible --name "^About Tolvenar\$" >/dev/null 2>&1' \
        || fail "the About window did not open"
}
# Presses the key $1 in the installer's or uninstaller's message box (a
# window named with more than the program's name, other than the windows
# $2 lists), given the keys first, as another window on the display may
# have them, until that box has gone; for at most 60 s.
press_in_box() {
    local box='' names='.Tolvenar|Tolvenar.' deadline=$((SECONDS + 60)) others=${2:-}
    wait_until 30 'box=$(xdotool search --onlyvisible --name "$names" 2>/dev/null | grep -vxF "${others:-none}" | head -1) && [ -n "$box" ]' \
        || { fail "no message box to press $1 in"; return; }
    while xdotool search --onlyvisible --name "$names" 2>/dev/null | grep -qx "$box"; do
        [ "$SECONDS" -lt "$deadline" ] || { fail "the message box took no $1"; return; }
        xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key "$1"
        wait_until 5 '! xdotool search --onlyvisible --name "$names" 2>/dev/null | grep -qx "$box"' || true
    done
}
# Presses the key $1 in the installer's window, given the keys first by a
# click in its corner, as a user would (with no window manager, Wine takes
# a click, not a change of focus, to activate a window).
setup_window() { xdotool search --onlyvisible --name '^Tolvenar Setup ?$' 2>/dev/null | head -1; }
key_in_setup() {
    local window
    window=$(setup_window)
    xdotool mousemove --window "$window" 20 20 click 1
    wait_until 5 '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]' || true
    xdotool key "$1"
}
# Every program of the prefix ended, the program's too.
end_programs() { wineserver -k; wineserver -w; }
# What an install consists of, to compare before and after: each file of the
# folder $1 (by default the installer's) with its checksum, the Start menu's
# shortcuts, the Apps & features entry and the install folder's key.
install_state() {
    (cd "${1:-$folder}" 2>/dev/null && find . -type f | sort | xargs -d '\n' -r md5sum)
    (cd "$menu" && find . -iname '*tolvenar*' | sort | xargs -d '\n' -r md5sum)
    wine reg query "$key" /reg:32 2>/dev/null | tr -d '\r' || true
    wine reg query 'HKLM\Software\The Tolvenar developers\Tolvenar' /reg:32 2>/dev/null | tr -d '\r' || true
}
# The uninstaller's copies running in this prefix: an uninstaller started
# without _?= copies itself to the temporary folder, starts the copy and
# ends at once, and the copy does the work.
uninstaller_copies() {
    local pid
    for pid in $(pgrep -f '~nsu[^\\]*\.tmp\\Un' || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    true
}
# Runs an installer or uninstaller, $2..., and checks that it ended with
# status $1 (waiting for an uninstaller's copy, whose status is not told),
# changed nothing of the install in the folder $folder_checked, and left the
# program open.
changes_nothing() {
    local expected=$1 before after status=0; shift
    before=$(install_state "$folder_checked")
    TOLVENAR_WINEPATH= timeout 120 "$run" "$@" </dev/null >/dev/null 2>&1 || status=$?
    wait_until 60 '[ -z "$(uninstaller_copies)" ]' || fail "$* : the uninstaller's copy did not end"
    [ "$status" = "$expected" ] || fail "$* with the program open ended with status $status, not $expected"
    after=$(install_state "$folder_checked")
    [ "$before" = "$after" ] || { fail "$* with the program open changed the install:"; diff <(echo "$before") <(echo "$after") || true; }
    program_open || fail "$* with the program open closed it"
}

# One program folder, one shortcut, one Apps & features entry with what it
# must hold, and the program starts through the shortcut.
installed() {
    [ -d "$folder" ] || { fail "nothing was installed in Program Files"; ls "$c"/Program*; return; }
    same_files "$folder" Uninstall.exe
    [ "$mode" = made ] || licences "$folder"
    local shortcuts
    shortcuts=$(cd "$menu" && find . -iname '*tolvenar*' | sort | tr '\n' ' ')
    [ "$shortcuts" = "./Tolvenar.lnk " ] || fail "the Start menu holds $shortcuts, not one shortcut Tolvenar"
    local entry entries
    entry=$(wine reg query "$key" /reg:32 2>/dev/null | tr -d '\r' || true)
    echo "Apps & features:"; echo "$entry"
    for value in 'DisplayName.*REG_SZ *Tolvenar$' 'DisplayVersion.*REG_SZ *1\.00$' \
                 'Publisher.*REG_SZ *The Tolvenar developers$' 'DisplayIcon.*tolvenar\.exe$' \
                 'EstimatedSize.*REG_DWORD *0x[0-9a-f]+$' 'UninstallString.*REG_SZ *"C:\\Program Files \(x86\)\\Tolvenar\\Uninstall\.exe"$' \
                 'QuietUninstallString.*REG_SZ *"C:\\Program Files \(x86\)\\Tolvenar\\Uninstall\.exe" /S$' \
                 'InstallLocation.*REG_SZ *C:\\Program Files \(x86\)\\Tolvenar$' \
                 'NoModify.*REG_DWORD *0x1$' 'NoRepair.*REG_DWORD *0x1$'; do
        grep -Eq "^ *$value" <<<"$entry" || fail "the Apps & features entry lacks $value"
    done
    entries=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:32 2>/dev/null \
              | tr -d '\r' | grep -c 'DisplayName.*REG_SZ *Tolvenar$' || true)
    [ "$entries" = 1 ] || fail "Apps & features has $entries entries for Tolvenar"
    start_by_shortcut
}

# With nothing on the DLL path, every DLL of ours must come from the
# program folder FOLDER, and the program must still be running once it has
# loaded them all, the platform plugin and the style too (a missing DLL or
# platform plugin ends it at once).
runs_alone() {
    "$run" true >/dev/null 2>&1 || true   # makes the prefix
    TOLVENAR_WINEPATH= WINEDEBUG=+loaddll "$run" "$1/tolvenar.exe" >"$scratch/out.log" 2>&1 &
    program=$!
    loaded_all() {
        local dll
        for dll in $shipped; do
            case $dll in *.dll) grep -qi "${dll##*/}\" at" "$scratch/out.log" || return 1;; esac
        done
    }
    wait_until 120 'loaded_all || ! kill -0 "$program" 2>/dev/null' \
        || fail "the program had not loaded every DLL of its own within 120 s"
    kill -0 "$program" 2>/dev/null || { fail "the program ended at once:"; grep -iv 'fixme' "$scratch/out.log" | head -20; }
    loaded=$(grep -o 'Loaded L"[^"]*" at [0-9A-Fa-f]*: native' "$scratch/out.log" | sed 's/^Loaded L"\(.*\)" at.*/\1/' \
             | grep -vi '^C:\\\\windows\\\\' | sort -u || true)
    echo "DLLs of the program's own, as loaded:"
    echo "$loaded"
    for dll in $shipped; do
        case $dll in *.dll)
            grep -qi "tolvenar\\\\\\\\${dll//\//\\\\\\\\}\$" <<<"$loaded" || fail "$dll was not loaded from the program folder";;
        esac
    done
    [ "$(grep -vic 'tolvenar\\\\' <<<"$loaded")" -eq 0 ] || fail "a DLL came from outside the program folder"
    end_wine "$TOLVENAR_WINEPREFIX"
}

case "$mode" in
folder)
    cmake --install "$build" --prefix "$scratch/Tolvenar" >/dev/null
    same_files "$scratch/Tolvenar"
    licences "$scratch/Tolvenar"
    # file says it in its own words: "PE32 executable (GUI) Intel 80386" on
    # Debian 12, "PE32 executable for MS Windows 4.00 (GUI), Intel i386" on 13.
    file -b "$scratch/Tolvenar/tolvenar.exe" | grep -Eq '^PE32 executable.*\(GUI\).*Intel (80386|i386)' \
        || fail "tolvenar.exe is not a 32-bit GUI program: $(file -b "$scratch/Tolvenar/tolvenar.exe")"
    for dll in $shipped; do
        case $dll in *.dll)
            i686-w64-mingw32-objdump -h "$scratch/Tolvenar/$dll" | grep -q '\.debug' && fail "$dll is not stripped";;
        esac
    done

    runs_alone "$scratch/Tolvenar"
    ;;
installer|made)
    if [ "$mode" = made ]; then
        need unzip
        # The zip's folder first, run as it ships; the program's folder name
        # is the one the checks look for.
        unzip -q "$archive" -d "$scratch/unzipped"
        mv "$scratch/unzipped/$(basename "$archive" .zip)" "$scratch/Tolvenar"
        same_files "$scratch/Tolvenar"
        runs_alone "$scratch/Tolvenar"
    else
        need makensis
    fi
    need exiftool
    need xdotool
    need xprop
    need python3
    if [ "$mode" = made ]; then
        setup=("$setup")
    else
        (cd "$build" && cpack -G NSIS -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
        setup=("$scratch"/out/*-setup.exe)
    fi
    [ -f "${setup[0]}" ] || { echo "no installer was made"; exit 1; }
    # The installer's version record, as Explorer shows it.
    record=$(exiftool -s -ProductName -ProductVersion -FileVersion -LegalCopyright -CompanyName "${setup[0]}")
    echo "The installer's version record:"; echo "$record"
    for field in 'ProductName *: Tolvenar$' 'ProductVersion *: 1\.00$' 'FileVersion *: 1\.00$' \
                 'LegalCopyright *: Copyright © 2026 Tolvenar developers$' 'CompanyName *: The Tolvenar developers$'; do
        grep -Eq "^$field" <<<"$record" || fail "the installer's version record lacks $field"
    done

    "$run" true >/dev/null 2>&1 || true
    export WINEPREFIX=$TOLVENAR_WINEPREFIX
    # Each window an X window of its own, as on a desktop, for xdotool to find.
    wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1
    wineserver -w
    c=$WINEPREFIX/drive_c
    folder="$c/Program Files (x86)/Tolvenar"
    menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    shortcut="$menu/Tolvenar.lnk"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenar'

    TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S
    wineserver -w
    [ -d "$folder" ] || { fail "nothing was installed in Program Files"; ls "$c"/Program*; exit 1; }
    installed     # checks the install, below

    # The installer and the uninstaller speak the user's language where they
    # have it, English otherwise: their title bars say which, so do their
    # first pages, and so does the comment of the shortcut a silent install
    # in that language makes.
    # Each row is a locale, the installer language it gets, the titles, and
    # a text of each one's first page as set in its window (the installer's
    # welcome, the uninstaller's subtitle; line breaks read as spaces).
    languages='de_DE.UTF-8|German|Installation von Tolvenar|Deinstallation von Tolvenar|Willkommen zur Installation von Tolvenar|Tolvenar wird von Ihrem Computer entfernt.
fr_CA.UTF-8|French|Installation de Tolvenar|Désinstallation de Tolvenar|Bienvenue dans le programme d'\''installation de Tolvenar|Supprimer Tolvenar de votre ordinateur.
es_ES.UTF-8|Spanish|Instalación de Tolvenar|Desinstalación de Tolvenar|Bienvenido al Asistente de Instalación de Tolvenar|Elimina Tolvenar de su sistema.
ar_EG.UTF-8|Arabic|تثبيت Tolvenar|إزالة Tolvenar|مرحبًا بك في معالج إعداد Tolvenar|إزالة Tolvenar من الجهاز.
he_IL.UTF-8|Hebrew|התקנת Tolvenar|הסרת Tolvenar|ברוכים הבאים לאשף ההתקנה של Tolvenar|הסרת Tolvenar מהמחשב.
it_IT.UTF-8|English|Tolvenar Setup|Tolvenar Uninstall|Welcome to Tolvenar Setup|Remove Tolvenar from your computer.'
    # The comments expected are the ones the installer was built with: the
    # script CPack handed to makensis, with a row for each language it has.
    # With no reader of comments (an installer made elsewhere), the rows
    # check the titles alone.
    nsi=
    if [ "$mode" = installer ]; then
        [ -x "$comment_reader" ] || { echo "no program to read a shortcut's comment: '$comment_reader'"; exit 1; }
        nsi=$(find "$scratch/out" -name project.nsi | head -1)
        [ -f "$nsi" ] || { echo "CPack left no project.nsi under $scratch/out"; exit 1; }
        offered=$(tr -d '\r' <"$nsi" | sed -n 's/^ *!insertmacro MUI_LANGUAGE "\([A-Za-z]*\)".*/\1/p' | sort)
        [ "$offered" = "$(cut -d'|' -f2 <<<"$languages" | sort -u)" ] \
            || fail "the installer's languages ($(echo $offered)) are not the rows' ($(cut -d'|' -f2 <<<"$languages" | sort -u | xargs))"
    fi
    # The comment the installer's script gives the shortcut in LANGUAGE (its
    # NSIS name), as written there between the quotes.
    comment_in() {
        tr -d '\r' <"$nsi" | awk -v key="LangString SHORTCUT_COMMENT \${LANG_${1^^}} " '
            { sub(/^[ \t]+/, "") }
            index($0, key) == 1 { text = substr($0, length(key) + 1)
                                  if (text ~ /^".*"$/) print substr(text, 2, length(text) - 2) }'
    }
    # The texts the window last started set in its windows, which Wine's
    # trace of them (WINEDEBUG=+win) writes with \XXXX for each character
    # outside ASCII.
    page_texts() {
        sed -n 's/.*:set_window_text L"\(.*\)"$/\1/p' "$scratch/texts.log" \
            | sed 's/\\r\\n/ /g' | perl -CS -X -pe 's/\\([0-9a-f]{4})/chr hex $1/ge'
    }
    while IFS='|' read -r language nsis_language setup_title uninstall_title setup_page uninstall_page; do
        if [ -n "$nsi" ]; then
            expected=$(comment_in "$nsis_language")
            if [ -z "$expected" ] || [ "$(wc -l <<<"$expected")" != 1 ] || [[ $expected == *'$'* ]]; then
                # NSIS would read a $ as a variable or an escape.
                fail "the installer's script has no one plain comment in $nsis_language: \"$expected\""
            else
                # Done when it ends: the silent install starts nothing.
                LANG=$language LC_ALL=$language TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S </dev/null >/dev/null 2>&1
                if comment=$(TOLVENAR_WINEPATH= "$run" "$comment_reader" "$(winepath -w "$shortcut" 2>/dev/null)" \
                                 </dev/null 2>"$scratch/comment.log"); then
                    echo "Installed in $language, the shortcut's comment: $comment"
                    [ "$comment" = "$expected" ] \
                        || fail "installed in $language, the shortcut's comment is \"$comment\", not \"$expected\""
                else
                    fail "in $language the shortcut's comment could not be read: $(cat "$scratch/comment.log")"
                fi
            fi
        fi
        for who in setup uninstall; do
            [ $who = setup ] && exe=${setup[0]} title=$setup_title page=$setup_page \
                             || exe=$folder/Uninstall.exe title=$uninstall_title page=$uninstall_page
            LANG=$language LC_ALL=$language WINEDEBUG=-all,+win TOLVENAR_WINEPATH= "$run" "$exe" >/dev/null 2>"$scratch/texts.log" &
            shown=
            for _ in $(seq 300); do
                shown=$(xdotool search --onlyvisible --name 'Tolvenar' getwindowname 2>/dev/null | head -1) && [ -n "$shown" ] && break
                sleep 0.1
            done
            wait_until 30 'page_texts | grep -Fxq -- "$page"' \
                || fail "in $language the $who window's first page does not show \"$page\""
            wineserver -k; wineserver -w
            [ "${shown% }" = "$title" ] || fail "in $language the $who window is titled \"$shown\", not \"$title\""
        done
    done <<<"$languages"

    # A silent install over the installed copy upgrades it in place.
    TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S
    wineserver -w
    installed

    # With the program open, as Windows keeps its files from being written
    # or removed. Silently, the installer closes it as its close box does
    # and upgrades it whole...
    folder_checked=$folder
    open_program
    window_icons_sharp "$program_window"
    status=0
    TOLVENAR_WINEPATH= timeout 120 "$run" "${setup[0]}" /S || status=$?
    [ "$status" = 0 ] || fail "the silent upgrade over the open program ended with status $status"
    ! program_open || fail "the silent upgrade left the program open"
    wineserver -w
    installed
    # ...and where it stays open (About open over it), changes nothing and
    # ends with status 2; so does the silent uninstaller, whole or not at all.
    open_program
    open_about
    changes_nothing 2 "${setup[0]}" /S
    changes_nothing 0 "$folder/Uninstall.exe" /S
    end_programs
    # The pages, driven by keys: before anything, each asks the user to close
    # the program, in their language, and Cancel leaves the install as it
    # was (exit status 1; an uninstaller's copy's status is not told).
    # Each row is a locale, the installer or the uninstaller, and the text
    # it shows.
    while IFS='|' read -r language who text; do
        [ "$who" = setup ] && exe=${setup[0]} expected=1 || exe=$folder/Uninstall.exe expected=0
        open_program
        LANG=$language LC_ALL=$language WINEDEBUG=-all,+win TOLVENAR_WINEPATH= "$run" "$exe" \
            >/dev/null 2>"$scratch/texts.log" &
        asked=$!
        before=$(install_state)
        if wait_until 60 'page_texts | grep -Fxq -- "$text"'; then
            press_in_box Escape
            status=0
            wait "$asked" || status=$?
            wait_until 60 '[ -z "$(uninstaller_copies)" ]' || fail "in $language the uninstaller's copy did not end"
            [ "$status" = "$expected" ] || fail "in $language the $who window cancelled ended with status $status"
            [ "$before" = "$(install_state)" ] || fail "in $language the $who window cancelled changed the install"
            program_open || fail "in $language the $who window closed the program"
        else
            fail "in $language the $who window does not ask to close the program: \"$text\""
        fi
        end_programs
    done <<'EOT'
C.UTF-8|setup|Tolvenar is open. Close it, then retry to go on with the installation, or cancel the installation.
de_DE.UTF-8|uninstall|Tolvenar ist geöffnet. Schließen Sie das Programm und versuchen Sie es erneut, um die Deinstallation fortzusetzen, oder brechen Sie die Deinstallation ab.
fr_CA.UTF-8|setup|Tolvenar est ouvert. Fermez-le, puis réessayez pour poursuivre l’installation, ou annulez l’installation.
es_ES.UTF-8|uninstall|Tolvenar está abierto. Ciérrelo y vuelva a intentarlo para continuar con la desinstalación, o cancele la desinstalación.
ar_EG.UTF-8|setup|Tolvenar مفتوح. أغلقه ثم أعد المحاولة لمتابعة التنصيب، أو ألغِ التنصيب.
he_IL.UTF-8|uninstall|Tolvenar פתוח. יש לסגור אותו ולנסות שוב כדי להמשיך בהסרה, או לבטל את ההסרה.
EOT
    # Opened while the pages were up, the program stops the install just
    # before it would change anything, and Cancel leaves the install as it
    # was: through the welcome and licence pages by Return (an upgrade has
    # no folder page), then the box.
    WINEDEBUG=-all,+win TOLVENAR_WINEPATH= "$run" "${setup[0]}" >/dev/null 2>"$scratch/texts.log" &
    if wait_until 60 'page_texts | grep -Fxq -- "Welcome to Tolvenar Setup"'; then
        before=$(install_state)
        open_program
        key_in_setup Return
        wait_until 60 'page_texts | grep -Fxq -- "License Agreement"' || fail "Return on the welcome page showed no licence"
        wizard=$(setup_window)
        key_in_setup Return
        wait_until 60 'page_texts | grep -Fxq -- "Tolvenar is open. Close it, then retry to go on with the installation, or cancel the installation."' \
            || fail "the install did not stop for the program opened during the pages"
        press_in_box Escape "$wizard"
        wait_until 60 'page_texts | grep -Fxq -- "Installation Aborted"' || fail "the cancelled install does not say it was not done"
        [ "$before" = "$(install_state)" ] || fail "the install cancelled for the open program changed the install"
        program_open || fail "the install cancelled for the open program closed it"
    else
        fail "the installer showed no first page"
    fi
    end_programs
    # Closed by the user, Retry goes on to the first page.
    open_program
    WINEDEBUG=-all,+win TOLVENAR_WINEPATH= "$run" "${setup[0]}" >/dev/null 2>"$scratch/texts.log" &
    wait_until 60 'page_texts | grep -Fq -- "Tolvenar is open."' || fail "the installer did not ask to close the program"
    kill "$program_pid"
    wait_until 30 '! program_open' || fail "the program did not close"
    press_in_box Return
    wait_until 60 'page_texts | grep -Fxq -- "Welcome to Tolvenar Setup"' || fail "after Retry the installer showed no first page"
    end_programs

    # The uninstaller starts a copy of itself and ends at once; the copy
    # closes the program, as its close box does, and removes the folder.
    open_program
    TOLVENAR_WINEPATH= "$run" "$folder/Uninstall.exe" /S
    wait_until 120 "[ ! -e '$folder' ]" || true
    wineserver -w
    [ ! -e "$folder" ] || { fail "the uninstaller left:"; find "$folder"; }
    [ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
    ! wine reg query "$key" /reg:32 >/dev/null 2>&1 || fail "the uninstaller left the Apps & features entry"
    ! wine reg query 'HKLM\Software\The Tolvenar developers' /reg:32 >/dev/null 2>&1 \
        || fail "the uninstaller left the install folder's registry key"

    # A folder of the user's choosing: the uninstaller removes the folders
    # the installer made for it, and keeps one that was there before.
    mkdir -p "$c/Kept"
    for chosen in 'C:\Apps\Tools\Tolvenar' 'C:\Kept\Tolvenar'; do
        TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S "/D=$chosen"
        wineserver -w
        unix=$(winepath -u "$chosen" 2>/dev/null)
        [ -f "$unix/tolvenar.exe" ] || { fail "nothing was installed in $chosen"; continue; }
        # Run in place (_?=, which NSIS needs without spaces), as a caller
        # that waits for it does, the uninstaller tells its status: 2 while
        # the program stays open.
        if [ "$chosen" = 'C:\Apps\Tools\Tolvenar' ]; then
            folder_checked=$unix
            open_program "$unix"
            open_about
            changes_nothing 2 "$unix/Uninstall.exe" /S "_?=$chosen"
            end_programs
        fi
        TOLVENAR_WINEPATH= "$run" "$unix/Uninstall.exe" /S
        until_gone "$unix"
        [ ! -e "$unix" ] || { fail "the uninstaller left $chosen:"; find "$unix"; }
    done
    [ ! -e "$c/Apps" ] || { fail "the uninstaller left the folders it made:"; find "$c/Apps"; }
    [ -d "$c/Kept" ] || fail "the uninstaller removed a folder that was there before"
    ;;
zip)
    (cd "$build" && cpack -G ZIP -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
    archive=("$scratch"/out/*.zip)
    [ -f "${archive[0]}" ] || { echo "no zip was made"; exit 1; }
    unzip -q "${archive[0]}" -d "$scratch/unzipped"
    top=("$scratch"/unzipped/*)
    [ "${#top[@]}" -eq 1 ] && [ "$(basename "${top[0]}")" = "$(basename "${archive[0]}" .zip)" ] \
        || fail "the zip does not hold one folder named as itself: ${top[*]##*/}"
    same_files "${top[0]}"
    licences "${top[0]}"
    ;;
*)
    echo "unknown check: $mode"; exit 2
    ;;
esac
exit $status
