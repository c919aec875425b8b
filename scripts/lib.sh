# Shared by the set-up scripts and the benchmarks: install the Debian
# packages that are missing, run what needs root, start an X server of our
# own.

# Packages are named as each supported Debian release (12 and 13) provides
# them by default: no release's version in a name.
# What the screen reader test listens with: Orca, speech-dispatcher with
# eSpeak NG and libao (whose null device it speaks into), a window manager,
# an X server and keys, a session bus, and the locales it compiles the
# German one from.
listen_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
                 openbox xvfb xdotool dbus-daemon locales)
# A headless compositor and Qt's Wayland platform, for the window suites on
# Wayland.
wayland_packages=(mutter dbus-daemon qt6-wayland)
# What building the program and its Debian package needs is build-essential
# and debian/control's Build-Depends (`apt-get build-dep ./` installs the
# same), read from there: each package's name, the first of alternatives,
# debhelper for its compat level; versions dropped, and the architectures
# and build profiles that restrict one (so every one is installed).
#   control_build_depends CONTROL_FILE
control_build_depends() {
    awk '/^#/ { next }
         /^Build-Depends(-Arch|-Indep)?:/ { on = 1; sub(/^[^:]*:/, ""); print; next }
         on && /^[ \t]/ { print; next } { on = 0 }' "$1" |
        tr ',' '\n' | sed 's/|.*//; s/[[(<].*//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/' | sed '/^$/d'
}
mapfile -t package_build_packages < <(control_build_depends "$(dirname "${BASH_SOURCE[0]}")/../debian/control")
package_build_packages=(build-essential "${package_build_packages[@]}")
# The packages a build needs, and those the test suite needs on top. The
# design's faces, which the tests measure and the benchmarks and screenshots
# draw in, have no Arabic letters: DejaVu Sans gives them (a pristine Debian
# 12 has no Arabic face at all); the release build has the calculation's
# benchmark. man-db shows the manual page to the tests as users see it;
# autopkgtest, lintian and devscripts' hardening-check check the package,
# autopkgtest in a pristine root that debootstrap makes. gdb prints the stack
# of a suite that dies of a signal (Qt Test calls it).
build_packages=("${package_build_packages[@]}" libbenchmark-dev fonts-liberation2 fonts-dejavu-core)
test_packages=(clang libclang-rt-dev desktop-file-utils appstream dpkg-dev devscripts lintian autopkgtest man-db
               debootstrap gdb "${listen_packages[@]}" "${wayland_packages[@]}")
# What scripts/run needs: the program's build (and so its package's,
# `dpkg-buildpackage -us -uc -b`) and the faces it shows; not the benchmark
# library.
run_packages=("${package_build_packages[@]}" fonts-liberation2 fonts-dejavu-core)
# The Windows build: the cross compiler, Wine with its 32-bit half and its
# own faces (what a Debian user of Wine has, and what the tests measure),
# the installer's maker, a display for Wine, what building Qt needs, and what
# the package checks use (xdotool finds the program's window, exiftool reads the
# shortcut and the installer's version record, file the program's kind), the
# screenshots' camera (imagemagick), xprop (x11-utils) the icons a window
# hands the desktop, and the locales' sources
# that the language rows under Wine compile theirs from.
windows_packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine64 wine32:i386 fonts-wine nsis zip
                  xvfb xauth ninja-build perl python3 dpkg-dev
                  xdotool x11-utils libimage-exiftool-perl unzip file locales imagemagick)

# The script's name as its messages give it, e.g. scripts/windows.
me=$(basename "$(dirname "$0")")/$(basename "$0")

# The packages this machine got from us, one a line, so that they can be
# removed again (docs/machine.md says how).
installed_list=${XDG_STATE_HOME:-$HOME/.local/state}/tolvenar/installed-packages

# Runs a command as root: itself when root, else through sudo. Without sudo
# it stops, naming what needed root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$me: this needs root, and sudo is not installed: $*" >&2
        echo "$me: run it as root, or install sudo, or do it yourself and run $me again" >&2
        exit 1
    fi
}

# apt waits for another apt (an upgrade running, another of our scripts)
# rather than failing at once: dpkg's lock through apt's own timeout, and
# every lock, apt's lists lock (which that timeout leaves out) too, through
# apt_get, for at most TOLVENAR_APT_WAIT seconds (default 600).
apt_wait=(-o DPkg::Lock::Timeout="${TOLVENAR_APT_WAIT:-600}")
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The first of apt's locks that a process holds, as "PATH PID (NAME)", or
# nothing. apt and dpkg lock with fcntl, which /proc/locks lists by device
# and inode, readable without root.
apt_lock_holder() {
    local lock dev inode id pid
    for lock in "${apt_locks[@]}"; do
        read -r dev inode < <(stat -c '%d %i' "$lock" 2>/dev/null) || continue
        # The device as /proc/locks writes it: major and minor in hex.
        id=$(printf '%02x:%02x:%d' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$inode")
        pid=$(awk -v id="$id" '$2 == "->" { next } $6 == id { print $5; exit }' /proc/locks)
        if [ -n "$pid" ]; then
            echo "$lock $pid ($(ps -o comm= -p "$pid" 2>/dev/null || echo "gone"))"
            return
        fi
    done
}

# Waits until no other process holds apt's locks, up to DEADLINE (a time
# in $SECONDS); fails then, saying which process holds which lock.
#   wait_for_apt_locks DEADLINE
wait_for_apt_locks() {
    local holder said=
    while holder=$(apt_lock_holder) && [ -n "$holder" ]; do
        if [ "$SECONDS" -ge "$1" ]; then
            echo "$me: apt is busy: ${holder#* } has held ${holder%% *} for more than" \
                 "${TOLVENAR_APT_WAIT:-600} s (TOLVENAR_APT_WAIT). Let it finish, then run $me again." >&2
            return 1
        fi
        if [ -z "$said" ]; then
            echo "$me: waiting for apt's lock ${holder%% *}, which ${holder#* } holds"
            said=1
        fi
        sleep 1
    done
}

# Runs apt-get as root once no other process holds apt's locks, waiting for
# them for at most TOLVENAR_APT_WAIT seconds (default 600); a run that fails
# because another apt took a lock in the meantime runs again within that
# time. `as_root dpkg ...` likewise with apt_locked.
#   apt_get ARGUMENTS...
apt_get() { apt_locked env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" "$@"; }
apt_locked() {
    local deadline=$((SECONDS + ${TOLVENAR_APT_WAIT:-600})) log status
    log=$(mktemp)
    while :; do
        wait_for_apt_locks "$deadline" || { rm -f "$log"; return 1; }
        status=0
        as_root "$@" 2>"$log" || status=$?
        cat "$log" >&2
        # apt's words, and dpkg's, for a lock another process took first.
        if [ "$status" -eq 0 ] || ! grep -Eq 'Could not get lock|dpkg (frontend )?lock .*locked' "$log"; then
            rm -f "$log"
            return "$status"
        fi
        [ "$SECONDS" -lt "$deadline" ] || { wait_for_apt_locks "$deadline" || true; rm -f "$log"; return "$status"; }
        sleep 1
    done
}

need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        echo "$me: these Debian packages are missing: ${missing[*]}" >&2
        echo "$me: installing them needs root, and sudo is not installed; as root:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
    { mkdir -p "$(dirname "$installed_list")" && printf '%s\n' "${missing[@]}" >>"$installed_list"; } 2>/dev/null \
        || echo "$me: could not note them in $installed_list" >&2
}

# Runs the shell commands in $1 when the script ends, however it ends: an
# interrupt, a TERM or a hangup ends it through them too.
on_exit() {
    trap "$1" EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

# For a test: skips it (status 77) on a build by hand, and fails it under
# CI, where one of the Debian packages named is missing.
#   test_needs PACKAGE...
test_needs() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" && continue
        echo "$me: $package is not installed (Debian: $*)" >&2
        case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
    done
}

# After a run of a Qt Test suite that ended with status RC, its output in
# LOG: where it died of a signal and no stack was printed, it runs once more
# under gdb, which prints the stack of every thread if it dies again. Qt
# Test prints the stack itself, through gdb, for a signal in a test, but not
# for one before its tests start (in the platform plugin's start, say).
#   stack_of_crash RC LOG COMMAND...
stack_of_crash() {
    local rc=$1 log=$2
    shift 2
    case $rc in 132|134|135|136|139) ;; *) return 0 ;; esac
    # gdb's frames, which Qt Test's stack dump may have begun and not shown.
    grep -q '^#[0-9]' "$log" && return 0
    if ! command -v gdb >/dev/null; then
        echo "$me: it died of signal $((rc - 128)); gdb, which would show where, is not installed" >&2
        return 0
    fi
    echo "$me: it died of signal $((rc - 128)) before Qt Test could show where; once more under gdb:"
    gdb -q -nx -batch -ex run -ex 'thread apply all bt' --args "$@" 2>&1 || true
}

# The parallel jobs for a build: one a core.
build_jobs() { nproc 2>/dev/null || echo 2; }

# The centre of one of the main window's controls, in pixels from the top
# left of its client area, as "X Y": read from the window's design
# (src/ui/main/design.h, one control a line), which the program is built
# from, so that a click lands where the control is.
#   design_centre SOURCE_TREE NAME
design_centre() {
    local left top width height
    read -r left top width height < <(sed -n \
        "s/.*{\"$2\", *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)}.*/\1 \2 \3 \4/p" \
        "$1/src/ui/main/design.h") && [ -n "$height" ] || { echo "$me: no control $2 in the design" >&2; exit 1; }
    echo "$(((2 * left + width) / 30)) $(((2 * top + height) / 30))"
}

# Waits until the shell condition $2 holds, for at most $1 seconds, looking
# ten times a second; returns non-zero when it does not. Deadlines are best
# generous: on a loaded machine with two cores Wine takes its time.
#   wait_until SECONDS CONDITION
wait_until() {
    local deadline=$((SECONDS + $1))
    until eval "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts an X server of our own, Xvfb, on a display number that it picks
# itself (the first free one), and waits until it takes connections, for at
# most TOLVENAR_XVFB_TIMEOUT seconds (default 30). Exports DISPLAY and sets
# xvfb_pid; stop_xvfb ends it, and is safe to call when none was started.
# Where there is no XDG_RUNTIME_DIR (as under sudo or in CI), it also gives
# the programs a runtime folder of their own, which goes with the display:
# Qt would otherwise make one in /tmp and leave it.
# Stops the script, with Xvfb's own words, when it does not come up.
#   start_xvfb [WIDTHxHEIGHTxDEPTH]
start_xvfb() {
    local screen=${1:-1024x768x24} timeout=${TOLVENAR_XVFB_TIMEOUT:-30}
    local deadline=$((SECONDS + timeout))
    xvfb_dir=$(mktemp -d)
    # Xvfb writes the display's number to that file once it is ready.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 </dev/null &
    xvfb_pid=$!
    until [ "$(wc -l <"$xvfb_dir/display")" -ge 1 ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "$me: Xvfb ended before it took connections:" >&2
            cat "$xvfb_dir/log" >&2
            stop_xvfb
            exit 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "$me: Xvfb took no connections within $timeout s (TOLVENAR_XVFB_TIMEOUT):" >&2
            cat "$xvfb_dir/log" >&2
            stop_xvfb
            exit 1
        fi
        sleep 0.05
    done
    DISPLAY=:$(head -1 "$xvfb_dir/display")
    export DISPLAY
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -m 0700 "$xvfb_dir/runtime"
        export XDG_RUNTIME_DIR=$xvfb_dir/runtime
        xvfb_runtime=$XDG_RUNTIME_DIR
    fi
}

# Waits until the X server that start_xvfb started answers a client, for at
# most TOLVENAR_XVFB_TIMEOUT seconds (default 30); stops the script with
# what Xvfb said when it does not, or has ended.
wait_for_xvfb() {
    local deadline=$((SECONDS + ${TOLVENAR_XVFB_TIMEOUT:-30}))
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$me: the X server on $DISPLAY answered no client ($(kill -0 "$xvfb_pid" 2>/dev/null \
                 && echo "still running" || echo "it has ended")); Xvfb said:" >&2
            cat "$xvfb_dir/log" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# Starts openbox on the X server of start_xvfb, with the given arguments
# before its own, and waits until it has taken the screen (it runs its
# startup command then); sets wm_pid. Stops the script with what openbox and
# Xvfb said, and whether the server still answers, when it ends first or
# takes more than a minute.
#   start_openbox SCRATCH [ENV=VALUE...]
start_openbox() {
    local scratch=$1 deadline=$((SECONDS + 60))
    shift
    rm -f "$scratch/wm-ready"
    env "$@" openbox --sm-disable --startup "touch $scratch/wm-ready" >"$scratch/openbox.log" 2>&1 </dev/null &
    wm_pid=$!
    until [ -e "$scratch/wm-ready" ]; do
        if ! kill -0 "$wm_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$me: the window manager did not start on $DISPLAY: $(cat "$scratch/openbox.log")" >&2
            echo "$me: Xvfb $(kill -0 "$xvfb_pid" 2>/dev/null && echo "is running" || echo "has ended"), and" \
                 "$(xdotool getdisplaygeometry >/dev/null 2>&1 && echo "answers" || echo "does not answer");" \
                 "it said:" >&2
            cat "$xvfb_dir/log" >&2
            kill "$wm_pid" 2>/dev/null || true
            exit 1
        fi
        sleep 0.05
    done
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
    if [ -n "${xvfb_runtime:-}" ]; then
        unset XDG_RUNTIME_DIR
        xvfb_runtime=
    fi
    if [ -n "${xvfb_dir:-}" ]; then
        rm -rf "$xvfb_dir"
        xvfb_dir=
    fi
}

# Ends the Wine server of the prefix $1 (one of ours), if one runs, waits
# until it has gone, and removes the folder it kept its socket in, which
# Wine leaves behind. Every Wine call of ours runs without TMPDIR:
# Debian 13's Wine aborts with any TMPDIR set, and then both
# releases' Wine keeps that folder in /tmp. Debian's Wine names it in the
# prefix's file `wineserver`; upstream Wine's is named by the prefix's device
# and inode.
end_wine() {
    local prefix=$1 name
    [ -d "$prefix" ] || return 0
    if command -v wineserver >/dev/null; then
        env -u TMPDIR WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        env -u TMPDIR WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
    fi
    if [ -f "$prefix/wineserver" ]; then
        name=$(cat "$prefix/wineserver")
        # Only a folder of the form Debian's Wine makes, and never a path.
        case $name in wine-??????) rm -rf "/tmp/$name" ;; esac
    else
        # shellcheck disable=SC2046 # the device and inode, as two numbers
        rm -rf "/tmp/.wine-$(id -u)/$(printf 'server-%x-%x' $(stat -c '%d %i' "$prefix"))"
    fi
}

# Pristine roots of Debian releases, for what a user of one meets: made once
# with `debootstrap --variant=minbase` from the machine's own Debian archive
# and kept as tarballs in root's own cache (all of it is made as root),
# named by the suite and the day it was made; a new one after 30 days.
pristine_root_cache=/var/cache/tolvenar/roots

# The tarball of SUITE's root in the cache, if there is one young enough.
#   cached_pristine_root SUITE
cached_pristine_root() {
    find "$pristine_root_cache" -maxdepth 1 -name "debian-$1-*.tar.gz" -mtime -30 2>/dev/null | sort | tail -1
}

# Unpacks a pristine root of SUITE (bookworm, trixie) into the empty folder
# DIR, making the tarball first where the cache has none (which needs
# debootstrap). With --keep-copy, DIR's own cache gets a copy of the tarball,
# so that what runs in the root can unpack one in turn. The cache is locked
# while a tarball is made or unpacked, so that two runs never make one twice
# or take one that is being replaced. Needs root; sets pristine_tarball.
#   unpack_pristine_root SUITE DIR [--keep-copy]
unpack_pristine_root() {
    local suite=$1 dir=$2 lock mirror previous=
    mkdir -p "$pristine_root_cache"
    exec {lock}>"$pristine_root_cache/.lock-$suite"
    flock "$lock"
    pristine_tarball=$(cached_pristine_root "$suite")
    if [ -z "$pristine_tarball" ]; then
        # The machine's own Debian archive, as apt knows it.
        mirror=$(apt-get indextargets --format '$(LABEL) $(REPO_URI)' 2>/dev/null | awk '$1 == "Debian" { print $2; exit }')
        mirror=${mirror:-http://deb.debian.org/debian/}
        pristine_tarball=$pristine_root_cache/debian-$suite-$(date -u +%Y%m%d).tar.gz
        echo "== making a pristine Debian $suite root from $mirror"
        _pristine_work=$(mktemp -d "$pristine_root_cache/.make.XXXXXX")
        # The half-made root goes however the script ends, and the script's
        # own exit commands still run.
        [ -z "$(trap -p EXIT)" ] || previous=$(eval "set -- $(trap -p EXIT)" && printf '%s' "$3")
        trap 'rm -rf --one-file-system "$_pristine_work"; '"$previous" EXIT
        # In a mount namespace of its own, so that what it mounts in the root
        # goes with it, however it ends.
        unshare --mount --propagation private -- \
            debootstrap --variant=minbase "$suite" "$_pristine_work/root" "$mirror" >"$_pristine_work/debootstrap.log" 2>&1 \
            || { tail -20 "$_pristine_work/debootstrap.log" >&2; exit 1; }
        rm -f "$_pristine_work"/root/var/cache/apt/archives/*.deb
        tar -C "$_pristine_work/root" --numeric-owner -czf "$_pristine_work/root.tar.gz" .
        find "$pristine_root_cache" -maxdepth 1 -name "debian-$suite-*.tar.gz" -delete
        mv "$_pristine_work/root.tar.gz" "$pristine_tarball"
        rm -rf --one-file-system "$_pristine_work"
        if [ -n "$previous" ]; then trap -- "$previous" EXIT; else trap - EXIT; fi
    fi
    tar -C "$dir" --numeric-owner -xpzf "$pristine_tarball"
    if [ "${3:-}" = --keep-copy ]; then
        mkdir -p "$dir$pristine_root_cache"
        cp "$pristine_tarball" "$dir$pristine_root_cache/"
    fi
    flock -u "$lock"
    exec {lock}>&-
}
