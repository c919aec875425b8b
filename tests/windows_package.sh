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
# Waits until the shell condition $2 holds, for at most $1 seconds, looking
# ten times a second; fails when it does not. The deadlines are generous:
# on a loaded machine with two cores Wine takes its time.
wait_for() {
    local deadline=$((SECONDS + $1))
    until eval "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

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
    wait_for 120 'loaded_all || ! kill -0 "$program" 2>/dev/null' \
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
            wait_for 30 'page_texts | grep -Fxq -- "$page"' \
                || fail "in $language the $who window's first page does not show \"$page\""
            wineserver -k; wineserver -w
            [ "${shown% }" = "$title" ] || fail "in $language the $who window is titled \"$shown\", not \"$title\""
        done
    done <<<"$languages"

    # A silent install over the installed copy upgrades it in place.
    TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S
    wineserver -w
    installed

    # The uninstaller starts a copy of itself and ends at once; the copy
    # removes the folder.
    TOLVENAR_WINEPATH= "$run" "$folder/Uninstall.exe" /S
    wait_for 120 "[ ! -e '$folder' ]" || true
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
