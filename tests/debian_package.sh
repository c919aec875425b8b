#!/usr/bin/env bash
# Checks of what the package manager reads, of the package as apt installs
# it, and of the program's hardening.
#   debian_package.sh package BUILD_DIR APP_ID EXECUTABLE LANGUAGES
#   debian_package.sh installed BUILD_DIR FIT_CHECK
#   debian_package.sh hardening BINARY
# LANGUAGES are the program's languages beside English, comma-separated;
# FIT_CHECK is the fit check's program (tst_translations).
# A missing tool skips the check (exit 77) and says which; under CI, which
# installs them all, it fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

skip() {
    echo "SKIP: $*"
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
}
need() {
    command -v "$1" >/dev/null || skip "$1 is not installed"
}

# The one package cpack makes of the build, in the folder $2; sets deb.
make_package() {
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2/out" >"$2/cpack.log" 2>&1 \
        || { cat "$2/cpack.log"; exit 1; }
    local debs=("$2"/out/*.deb)
    [ "${#debs[@]}" -eq 1 ] || { echo "expected one package, got: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
}

case "$1" in
package)
    need cpack
    need dpkg-deb
    build=$2 id=$3 exe=$4 languages=${5//,/ }
    scratch=$(mktemp -d)
    on_exit 'rm -rf "$scratch"'
    make_package "$build" "$scratch"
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
    # The browser opener, Qt's own translations, and the face of the Arabic
    # letters, which the design's faces lack: apt installs them with the
    # package unless told not to (the installed check proves the face).
    recommends=$(dpkg-deb -f "$deb" Recommends)
    echo "Recommends: $recommends"
    [ "$recommends" = "xdg-utils, qt6-translations-l10n, fonts-dejavu-core" ] \
        || { echo "Recommends is not xdg-utils, qt6-translations-l10n, fonts-dejavu-core"; status=1; }

    # What a desktop shows of the program in each of its languages, as the
    # package installs it: the entry's generic name, comment and search
    # words (its name is the program's own), and every text of the
    # metainfo that has an English form.
    entry=$scratch/root/usr/share/applications/$id.desktop
    metainfo=$scratch/root/usr/share/metainfo/$id.metainfo.xml
    for language in $languages; do
        for key in GenericName Comment Keywords; do
            english=$(sed -n "s/^$key=//p" "$entry")
            translated=$(sed -n "s/^$key\[$language\]=//p" "$entry")
            [ -n "$translated" ] && [ "$translated" != "$english" ] \
                || { echo "the desktop entry has no $key[$language]"; status=1; }
        done
        for element in summary p developer_name caption; do
            english=$(grep -c "<$element>" "$metainfo" || true)
            translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
            [ "$translated" -eq "$english" ] \
                || { echo "the metainfo has $translated <$element> in $language for $english in English"; status=1; }
        done
    done
    # Swiss German writes ss for ß: each German text that has ß has a Swiss
    # form, the same text with ss (a description in all its paragraphs, as
    # a software centre shows the Swiss one whole in place of the German).
    for key in GenericName Comment Keywords; do
        german=$(sed -n "s/^$key\[de\]=//p" "$entry")
        [[ $german == *ß* ]] || continue
        [ "$(sed -n "s/^$key\[de_CH\]=//p" "$entry")" = "${german//ß/ss}" ] \
            || { echo "the desktop entry has no $key[de_CH] written with ss"; status=1; }
    done
    perl -Mutf8 -CSD -0777 -ne '
        my ($all, $bad) = ($_, 0);
        for my $part ($all =~ m{<description>(.*?)</description>}sg) {
            my @german = $part =~ m{<p xml:lang="de">(.*?)</p>}sg;
            my @swiss = $part =~ m{<p xml:lang="de_CH">(.*?)</p>}sg;
            next unless grep { /ß/ } @german;
            my @wanted = map { s/ß/ss/gr } @german;
            next if "@swiss" eq "@wanted" && @swiss == @wanted;
            print "the metainfo has no Swiss description written with ss for: @german\n";
            $bad = 1;
        }
        for my $tag (qw(summary developer_name caption)) {
            for my $german ($all =~ m{<$tag xml:lang="de">(.*?)</$tag>}sg) {
                next unless $german =~ /ß/;
                my $wanted = $german =~ s/ß/ss/gr;
                next if $all =~ m{<$tag xml:lang="de_CH">\Q$wanted\E</$tag>};
                print "the metainfo has no <$tag> in de_CH written with ss for: $german\n";
                $bad = 1;
            }
        }
        exit $bad;
    ' "$metainfo" || status=1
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
installed)
    # The package installed by apt, with apt's defaults (its recommendations
    # too), in a pristine root of this release: the Arabic face comes with
    # it, and the fit check, run there, finds every letter of every language
    # drawn and every line within its control in the faces it brought.
    build=$2 fit_check=$3
    [ "$(id -u)" -eq 0 ] || skip "installing the package in a pristine root needs root"
    need cpack
    need unshare
    need chroot
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    case $suite in bookworm|trixie) ;; *) skip "no pristine root is made for '${suite:-this release}'" ;; esac
    [ -n "$(cached_pristine_root "$suite")" ] || need debootstrap
    unshare --mount --propagation private true 2>/dev/null \
        || skip "/ is not a mount point here (a chroot?), so the root's mounts could not be kept from this machine's"
    scratch=$(mktemp -d)
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/tolvenar-package.XXXXXX")
    inner=
    # The namespace's first process ends with unshare, and every other one
    # in it with that; nothing is mounted outside it, so the root is a plain
    # folder again then.
    cleanup() {
        [ -z "$inner" ] || { kill -KILL "$inner" 2>/dev/null || true; wait "$inner" 2>/dev/null || true; }
        rm -rf --one-file-system "$root" "$scratch"
    }
    on_exit cleanup
    make_package "$build" "$scratch"
    unpack_pristine_root "$suite" "$root"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir "$root/tmp/tolvenar-package"
    cp "$deb" "$fit_check" "$root/tmp/tolvenar-package/"
    echo "== in a pristine Debian $suite root ($(basename "$pristine_tarball")): apt install ./$(basename "$deb")"
    status=0
    unshare --mount --pid --fork --kill-child --propagation private -- \
        bash -c 'mount --bind "$1" "$1" && mount -t proc proc "$1/proc" && exec chroot "$@"' _ "$root" \
        /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        bash -c '
set -euo pipefail
cd /tmp/tolvenar-package
apt-get update -qq
apt-get install -y -qq ./*.deb >install.log 2>&1 || { tail -30 install.log; exit 1; }
echo "installed with it: $(sed -n "s/^Setting up \([^: ]*\).*/\1/p" install.log | grep -E "^(fonts-|xdg-utils|qt6-translations)" | sort | xargs)"
arabic=$(fc-list :lang=ar family | sort -u | xargs)
echo "faces with Arabic letters: ${arabic:-none}"
tolvenar --version
# What the fit check needs beside the package: Qt Test alone, which must
# bring no face of its own.
faces=$(fc-list | sort)
apt-get install -y -qq --no-install-recommends libqt6test6 >>install.log 2>&1 || { tail -30 install.log; exit 1; }
[ "$(fc-list | sort)" = "$faces" ] || { echo "Qt Test brought faces of its own"; exit 1; }
mkdir -m 0700 runtime
env XDG_RUNTIME_DIR=$PWD/runtime QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "./$1" fits
' _ "$(basename "$fit_check")" &
    # Waited for in the background, so that a signal's trap runs at once.
    inner=$!
    wait "$inner" || status=$?
    inner=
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
