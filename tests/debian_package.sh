#!/usr/bin/env bash
# The Debian package, built the Debian way and checked by Debian's tools.
#   debian_package.sh build SOURCE_DIR WORK_DIR VERSION
#       builds it twice with dpkg-buildpackage, the source package and the
#       binary ones, from two copies of the tree at two paths, and asks for
#       the same bytes; lintian must pass both (--pedantic, failing on
#       warnings), and its version is the program's.
#   debian_package.sh hardening WORK_DIR
#       hardening-check on the package's program.
#   debian_package.sh autopkgtest WORK_DIR
#       the package's own tests (debian/tests) by autopkgtest, against the
#       package installed by apt in a pristine root of this release.
# WORK_DIR is the build tree's folder for it: dpkg-buildpackage writes next
# to the tree it builds, so every copy lives there, and two build trees
# never share what they make. A missing tool or build dependency skips the
# check (exit 77) and says which; under CI, which installs them all, it
# fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

skip() {
    echo "SKIP: $*"
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
}
need() {
    command -v "$1" >/dev/null || skip "$1 is not installed (Debian: ${2:-$1})"
}
# The package that the build left in WORK_DIR; sets deb and changes. Where
# the build made none (it was skipped), neither is there anything to check.
built() {
    deb=$1/a/tolvenar_$(cat "$1/version" 2>/dev/null)_$(dpkg-architecture -qDEB_HOST_ARCH).deb
    changes=${deb%.deb}.changes  # the source package's and the binary ones'
    [ -f "$deb" ] && [ -f "$changes" ] || skip "no package in $1: the test debian_package makes it"
}

# Two runs over the same build tree (two ctest runs) take turns.
case "$1" in build) work=$3 ;; *) work=$2 ;; esac
mkdir -p "$work"
exec {lock}>"$work/.lock"
flock "$lock"

case "$1" in
build)
    source_dir=$2 version=$4
    need dpkg-buildpackage dpkg-dev
    need dh debhelper
    need lintian
    missing=$(cd "$source_dir" && dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p') || true
    [ -z "$missing" ] || skip "the build dependencies are not installed: $missing (apt-get build-dep ./)"
    rm -rf "$work/a" "$work/b" "$work/version"
    status=0
    for copy in a b; do
        # The tree as it is, its changes not yet committed too; not the build
        # trees, nor what a package build in the tree itself left.
        mkdir -p "$work/$copy/tolvenar"
        tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . \
            | tar -C "$work/$copy/tolvenar" -xf -
        # The second at another path, in another time zone and with another
        # umask, as reproducible builds vary them.
        vary=()
        [ "$copy" = a ] || vary=(TZ=Etc/GMT-14)
        echo "== dpkg-buildpackage -us -uc in $work/$copy/tolvenar ${vary[*]}"
        (cd "$work/$copy/tolvenar" && { [ "$copy" = a ] || umask 0002; } &&
            env "${vary[@]}" DEB_BUILD_OPTIONS="parallel=$(($(build_jobs) < 8 ? $(build_jobs) : 8))" \
            dpkg-buildpackage -us -uc) >"$work/$copy/build.log" 2>&1 \
            || { tail -40 "$work/$copy/build.log"; exit 1; }
    done
    echo "$version" >"$work/version"
    built "$work"
    for made in "$work"/a/*.deb "$work"/a/*.dsc "$work"/a/*.tar.*; do
        name=$(basename "$made")
        if cmp -s "$made" "$work/b/$name"; then
            echo "the same bytes from both builds: $name ($(sha256sum <"$made" | cut -c1-16))"
        else
            echo "$name differs between the builds at $work/a and $work/b"; status=1
        fi
    done
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] \
        || { echo "the package's version $(dpkg-deb -f "$deb" Version) (debian/changelog) is not the program's $version"; status=1; }
    echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
    # Lintian leaves its databases in TMPDIR: in the work folder they go
    # with it. Its note that it runs as root is no finding.
    mkdir -p "$work/lintian-tmp"
    lint=0
    findings=$(TMPDIR=$work/lintian-tmp lintian --pedantic --fail-on error,warning "$changes" 2>&1) || lint=$?
    rm -rf "$work/lintian-tmp"
    grep -v 'running with root privileges' <<<"$findings" || true
    [ "$lint" -eq 0 ] || { echo "lintian found errors or warnings"; status=1; }
    exit $status
    ;;
hardening)
    need hardening-check devscripts
    need dpkg-buildflags dpkg-dev
    built "$work"
    scratch=$(mktemp -d)
    on_exit 'rm -rf "$scratch"'
    dpkg-deb -x "$deb" "$scratch"
    binary=$scratch/usr/bin/tolvenar
    # Asked of the program: what the distribution's build flags give on this
    # architecture (hardening=+all, as debian/rules asks for them).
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
            # The package's program is stripped: main's address is in its
            # debug symbols, in the dbgsym package built with it.
            dpkg-deb -x "$(dirname "$deb")/tolvenar-dbgsym_${deb##*/tolvenar_}" "$scratch/dbgsym"
            id=$(readelf -n "$binary" | sed -n 's/.*Build ID: *//p')
            main=$(nm "$scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" | awk '$3 == "main" { print $1 }')
            [ -n "$main" ] || { echo "no main in the program's debug symbols"; exit 1; }
            first=$(objdump -d --no-show-raw-insn --start-address=0x$main --stop-address=$((0x$main + 8)) "$binary" \
                    | awk 'f == 1 && NF { print; exit } /^[0-9a-f]+ <.*>:$/ { f = 1 }')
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
    echo "hardening-check ${skip[*]} usr/bin/tolvenar of $(basename "$deb")"
    hardening-check "${skip[@]}" "$binary" || status=1
    exit $status
    ;;
autopkgtest)
    built "$work"
    [ "$(id -u)" -eq 0 ] || skip "the pristine root's chroot needs root"
    need autopkgtest
    need unshare util-linux
    need chroot coreutils
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    case $suite in bookworm|trixie) ;; *) skip "no pristine root is made for '${suite:-this release}'" ;; esac
    [ -n "$(cached_pristine_root "$suite")" ] || need debootstrap
    unshare --mount --propagation private true 2>/dev/null \
        || skip "/ is not a mount point here (a chroot?), so the root's mounts could not be kept from this machine's"
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/tolvenar-autopkgtest.XXXXXX")
    inner=
    # The namespace's first process ends with unshare, and every other one
    # in it with that; nothing is mounted outside it, so the root is a plain
    # folder again then.
    cleanup() {
        [ -z "$inner" ] || { kill -KILL "$inner" 2>/dev/null || true; wait "$inner" 2>/dev/null || true; }
        rm -rf --one-file-system "$root"
    }
    on_exit cleanup
    unpack_pristine_root "$suite" "$root"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    rm -rf "$work/autopkgtest"
    echo "== autopkgtest $(basename "$deb") -- chroot: a pristine Debian $suite root ($(basename "$pristine_tarball"))"
    status=0
    # autopkgtest's chroot backend runs each command of the tests through
    # chroot into the root, as root, which is what apt there needs; the
    # root is a mount of its own with /proc and a terminal's /dev/pts (apt's
    # log of dpkg) in it, in a mount and process namespace that ends with
    # the run.
    unshare --mount --pid --fork --kill-child --propagation private -- \
        bash -c 'mount --bind "$1" "$1" && mount -t proc proc "$1/proc" && mkdir -p "$1/dev/pts" &&
                 mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts" && shift && exec "$@"' _ "$root" \
        env LANG=C.UTF-8 autopkgtest --output-dir "$work/autopkgtest" --no-built-binaries \
        "$deb" "$work/a/tolvenar/" -- chroot "$root" >"$work/autopkgtest.log" 2>&1 &
    # Waited for in the background, so that a signal's trap runs at once.
    inner=$!
    wait "$inner" || status=$?
    inner=
    # What each test said, then autopkgtest's verdicts; all it did, the
    # installs in the root too, where one failed.
    for said in "$work"/autopkgtest/*-stdout "$work"/autopkgtest/*-stderr; do
        [ -f "$said" ] || continue
        echo "-- $(basename "$said"):"
        grep -v '^PASS   :' "$said" || true
    done
    echo "-- autopkgtest's summary:"
    cat "$work/autopkgtest/summary" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        tail -100 "$work/autopkgtest.log"
        echo "autopkgtest exits $status (all it said: $work/autopkgtest.log)"
    fi
    exit $status
    ;;
*)
    echo "unknown check: $1"; exit 2
    ;;
esac
