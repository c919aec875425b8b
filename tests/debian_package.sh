#!/usr/bin/env bash
# Checks of what the package manager reads, and of the program's hardening.
#   debian_package.sh package BUILD_DIR APP_ID EXECUTABLE
#   debian_package.sh hardening BINARY
# A missing tool skips the check (exit 77) and says which.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}

case "$1" in
package)
    need cpack
    need dpkg-deb
    build=$2 id=$3 exe=$4
    scratch=$(mktemp -d)
    on_exit 'rm -rf "$scratch"'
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
                usr/share/man/{ar,de,de_CH,es,fr,he}/man1/"$exe".1.gz \
                usr/share/doc/"$exe"/copyright \
                usr/share/doc/"$exe"/changelog.gz; do
        [ -f "$scratch/root/$file" ] || { echo "missing from the package: /$file"; status=1; }
    done
    [ -x "$scratch/root/usr/bin/$exe" ] || { echo "/usr/bin/$exe is not executable"; status=1; }
    file "$scratch/root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32' \
        || { echo "the hicolor 32x32 icon is not 32 x 32"; status=1; }

    # It must depend on what dpkg-shlibdeps computes for the libraries the
    # program links, the packages of Qt's among them (their names change
    # with the release: libqt6core6 on Debian 12, libqt6core6t64 on 13), and
    # on the fonts the designs name.
    binary=$scratch/root/usr/bin/$exe
    mkdir "$scratch/debian" && : >"$scratch/debian/control"
    computed=$(cd "$scratch" && dpkg-shlibdeps -O "$binary" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
    echo "dpkg-shlibdeps: $computed"
    names() { sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$1"; }  # the package names in a relation field
    required=$(names "$computed")
    libdir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    qt=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\]$/\1/p')
    [ -n "$qt" ] || { echo "the program links no Qt library"; status=1; }
    for lib in $qt; do
        owner=$(dpkg-query -S "$libdir/$lib" 2>/dev/null | sed 's/[:,].*//')
        grep -qxF "${owner:-?}" <<<"$required" || { echo "dpkg-shlibdeps names no package for $lib"; status=1; }
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in $required fonts-liberation2; do
        names "$depends" | grep -qxF "$package" || { echo "Depends lacks $package"; status=1; }
    done
    [ "$(dpkg-deb -f "$deb" Package)" = "$exe" ] || { echo "wrong package name"; status=1; }
    [ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils, qt6-translations-l10n" ] \
        || { echo "Recommends lacks xdg-utils or qt6-translations-l10n"; status=1; }
    if command -v lintian >/dev/null; then
        lint=0
        # Lintian leaves its databases in TMPDIR: in the scratch folder they
        # go with it.
        findings=$(TMPDIR=$scratch lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1) || lint=$?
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
    need dpkg-buildflags
    binary=$2
    # Asked of the program: what the distribution's build flags give on this
    # architecture (hardening=+all, as the build takes them).
    features=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening)
    enabled() { [ "$(awk -v f="$1" '$1 == "Feature:" { n = $2 } $1 == "Enabled:" && n == f { print $2 }' <<<"$features")" = yes ]; }
    skip=()
    enabled pie || skip+=(--nopie)
    enabled stackprotector || skip+=(--nostackprotector)
    enabled fortify || skip+=(--nofortify)
    enabled relro || skip+=(--norelro)
    enabled bindnow || skip+=(--nobindnow)
    # Stack clash protection probes only frames of a page or more, and the
    # check knows only the probes of variable-sized ones (not the loop a
    # fixed 64 KiB frame gets): it says "unknown" then, which is no failure.
    # "branch" is control-flow protection: on x86 IBT and shadow stacks
    # (-fcf-protection), which the check calls control flow integrity; on
    # arm64 BTI and PAC (-mbranch-protection), its branch protection. It asks
    # each of every architecture; only this one's is asked here.
    cpu=$(dpkg-architecture -qDEB_HOST_ARCH_CPU)
    asked= note= entry=
    if enabled branch; then
        case $cpu in
        amd64|i386) asked=cfprotection note='x86 feature: IBT, SHSTK' entry='endbr(64|32)' ;;
        arm64) asked=branchprotection note='AArch64 feature: BTI, PAC' entry='bti|paciasp' ;;
        esac
    fi
    status=0
    # The marking the loader goes by is there only when every object linked
    # carries it, the C library's start files too. Where they do not (Debian
    # 13's do not), no program of the distribution has it, and ours is asked
    # to be built for it instead: its main begins at a branch target.
    if [ -n "$asked" ]; then
        for start in Scrt1.o crti.o crtn.o; do
            grep -q "$note" <<<"$(readelf -n "$(c++ -print-file-name=$start)" 2>/dev/null)" && continue
            echo "The C library's $start lacks the marking '$note': it is asked of main's code instead."
            first=$(objdump -d --no-show-raw-insn --disassemble=main "$binary" | awk 'f == 1 { print; f = 2 } /<main>:/ { f = 1 }')
            grep -Eq "$entry" <<<"$first" \
                || { echo "main is not built for $asked: it begins with '$first'"; status=1; }
            asked=
            break
        done
    fi
    [ "$asked" = cfprotection ] || skip+=(--nocfprotection)
    if grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1)"; then
        [ "$asked" = branchprotection ] || skip+=(--nobranchprotection)
    fi
    echo "hardening-check ${skip[*]}"
    hardening-check "${skip[@]}" "$binary" || status=1
    exit $status
    ;;
*)
    echo "unknown check: $1"; exit 2
    ;;
esac
