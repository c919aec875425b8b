#!/usr/bin/env bash
# Checks of the Windows program as a user gets it, under Wine.
#   windows_package.sh folder BUILD_DIR STYLE_PLUGIN
#       the installed program folder holds just what ships, and the program
#       runs from it with no other DLL on its path
#   windows_package.sh installer BUILD_DIR STYLE_PLUGIN
#       the installer installs silently into a fresh Wine prefix (program
#       folder, Start menu shortcut, Apps & features entry), and its
#       uninstaller removes all of it silently
# A missing tool skips the check (exit 77) and says which.
set -euo pipefail

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}
need wine
[ -n "${DISPLAY:-}" ] || { echo "SKIP: Wine needs a display"; exit 77; }

mode=$1 build=$2 style=$3   # the native style's plugin, named by Qt's version
run=$build/wine-run
scratch=$(mktemp -d)
export TOLVENAR_WINEPREFIX=$scratch/prefix
trap 'WINEPREFIX=$TOLVENAR_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM TOLVENAR_WINE_PLATFORM
status=0
fail() { echo "FAIL: $*"; status=1; }

# What ships, relative to the program folder.
shipped="Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_dw2-1.dll libstdc++-6.dll
libwinpthread-1.dll platforms/qwindows.dll $style tolvenar.exe"

same_files() {  # FOLDER [EXTRA...]: the folder holds what ships and the extras, nothing else
    local folder=$1; shift
    local expected actual
    expected=$(printf '%s\n' $shipped "$@" | sort)
    actual=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
    [ "$expected" = "$actual" ] || { fail "the folder $folder holds:"; diff <(echo "$expected") <(echo "$actual") || true; }
}

case "$mode" in
folder)
    cmake --install "$build" --prefix "$scratch/Tolvenar" >/dev/null
    same_files "$scratch/Tolvenar"
    # file says it in its own words: "PE32 executable (GUI) Intel 80386" on
    # Debian 12, "PE32 executable for MS Windows 4.00 (GUI), Intel i386" on 13.
    file -b "$scratch/Tolvenar/tolvenar.exe" | grep -Eq '^PE32 executable.*\(GUI\).*Intel (80386|i386)' \
        || fail "tolvenar.exe is not a 32-bit GUI program: $(file -b "$scratch/Tolvenar/tolvenar.exe")"
    for dll in $shipped; do
        case $dll in *.dll)
            i686-w64-mingw32-objdump -h "$scratch/Tolvenar/$dll" | grep -q '\.debug' && fail "$dll is not stripped";;
        esac
    done

    # With nothing on the DLL path, every DLL of ours must come from the
    # folder, and the program must still be running a while later (a missing
    # DLL or platform plugin ends it at once).
    "$run" true >/dev/null 2>&1 || true   # makes the prefix
    TOLVENAR_WINEPATH= WINEDEBUG=+loaddll "$run" "$scratch/Tolvenar/tolvenar.exe" >"$scratch/out.log" 2>&1 &
    program=$!
    sleep 6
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
    ;;
installer)
    need makensis
    (cd "$build" && cpack -G NSIS -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
    setup=("$scratch"/out/*-setup.exe)
    [ -f "${setup[0]}" ] || { echo "no installer was made"; exit 1; }
    "$run" true >/dev/null 2>&1 || true
    export WINEPREFIX=$TOLVENAR_WINEPREFIX
    c=$WINEPREFIX/drive_c
    folder="$c/Program Files (x86)/Tolvenar"
    menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tolvenar"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenar'

    TOLVENAR_WINEPATH= "$run" "${setup[0]}" /S
    wineserver -w
    [ -d "$folder" ] || { fail "nothing was installed in Program Files"; ls "$c"/Program*; exit 1; }
    same_files "$folder" Uninstall.exe
    [ -f "$menu/Tolvenar.lnk" ] || fail "no Start menu shortcut Tolvenar"
    entry=$(wine reg query "$key" /reg:32 2>/dev/null | tr -d '\r' || true)
    echo "Apps & features:"; echo "$entry"
    for value in 'DisplayName.*REG_SZ *Tolvenar$' 'DisplayVersion.*REG_SZ *1\.00$' \
                 'Publisher.*REG_SZ *The Tolvenar developers$' 'DisplayIcon.*tolvenar\.exe$' \
                 'EstimatedSize.*REG_DWORD *0x[0-9a-f]+$' 'UninstallString.*Uninstall\.exe'; do
        grep -Eq "^ *$value" <<<"$entry" || fail "the Apps & features entry lacks $value"
    done

    TOLVENAR_WINEPATH= "$run" "$folder/Uninstall.exe" /S
    wineserver -w
    sleep 1; wineserver -w
    [ ! -e "$folder" ] || { fail "the uninstaller left:"; find "$folder"; }
    [ ! -e "$menu" ] || fail "the uninstaller left the Start menu folder"
    ! wine reg query "$key" /reg:32 >/dev/null 2>&1 || fail "the uninstaller left the Apps & features entry"
    ! wine reg query 'HKLM\Software\The Tolvenar developers' /reg:32 >/dev/null 2>&1 \
        || fail "the uninstaller left the install folder's registry key"
    ;;
*)
    echo "unknown check: $mode"; exit 2
    ;;
esac
exit $status
