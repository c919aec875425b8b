#!/usr/bin/env bash
# Checks of what the desktop and the package manager read.
#   desktop_files.sh validate-desktop FILE
#   desktop_files.sh validate-metainfo FILE
#   desktop_files.sh package BUILD_DIR APP_ID EXECUTABLE
#   desktop_files.sh hardening BINARY
# A missing tool skips the check (exit 77) and says which.
set -euo pipefail

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}

case "$1" in
validate-desktop)
    need desktop-file-validate
    desktop-file-validate "$2"
    ;;
validate-metainfo)
    need appstreamcli
    appstreamcli validate --no-net --explain "$2"
    ;;
package)
    need cpack
    need dpkg-deb
    build=$2 id=$3 exe=$4
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
        || { cat "$scratch/cpack.log"; exit 1; }
    debs=("$scratch"/out/*.deb)
    [ "${#debs[@]}" -eq 1 ] || { echo "expected one package, got: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
    dpkg-deb -x "$deb" "$scratch/root"

    status=0
    for file in usr/bin/"$exe" \
                usr/share/applications/"$id".desktop \
                usr/share/metainfo/"$id".metainfo.xml \
                usr/share/icons/hicolor/32x32/apps/"$id".png \
                usr/share/icons/hicolor/scalable/apps/"$id".svg \
                usr/share/man/man1/"$exe".1.gz \
                usr/share/doc/"$exe"/copyright \
                usr/share/doc/"$exe"/changelog.gz; do
        [ -f "$scratch/root/$file" ] || { echo "missing from the package: /$file"; status=1; }
    done
    [ -x "$scratch/root/usr/bin/$exe" ] || { echo "/usr/bin/$exe is not executable"; status=1; }
    file "$scratch/root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32' \
        || { echo "the hicolor 32x32 icon is not 32 x 32"; status=1; }

    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 libc6; do
        grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package"; status=1; }
    done
    [ "$(dpkg-deb -f "$deb" Package)" = "$exe" ] || { echo "wrong package name"; status=1; }
    [ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, qt6-translations-l10n" ] \
        || { echo "Recommends lacks xdg-utils or qt6-translations-l10n"; status=1; }
    if command -v lintian >/dev/null; then
        lint=0
        findings=$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1) || lint=$?
        # Its note that it runs as root is no finding.
        grep -v 'running with root privileges' <<<"$findings" || true
        [ "$lint" -eq 0 ] || { echo "lintian found errors or warnings"; status=1; }
    else
        echo "SKIP (part): lintian is not installed"
    fi
    exit $status
    ;;
hardening)
    need hardening-check
    # Control-flow protection needs every object linked in to carry it, and
    # this release's C runtime and Qt do not, so it is not asked of ours.
    hardening-check --nocfprotection "$2"
    ;;
*)
    echo "unknown check: $1"; exit 2
    ;;
esac
