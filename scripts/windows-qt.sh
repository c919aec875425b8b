# Qt for Windows, built once from Debian's own source of the Qt the Linux
# build uses, into a cache outside the tree, and reused while its configure
# line stays the same. Sourced by scripts/windows, which defines `step`.

# Qt's host tools (moc, rcc, lupdate) are the build machine's own Qt's; the
# Qt for Windows keeps where they are for the builds that use it.
qt_windows_host=/usr
qt_windows_configure=(
    -release -shared -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path "$qt_windows_host"
    -nomake examples -nomake tests
    # What the program and its tests need, and nothing else.
    -no-opengl -no-dbus -no-icu -no-openssl -no-vulkan -no-zstd
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-libjpeg -no-gif
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    # Debian's source lacks the Wintab headers.
    -no-feature-tabletevent
)

# What differs by Qt's version (Debian 12 has 6.4, Debian 13 has 6.8), for
# the same program folder and the same fonts. Debian 12's MinGW-w64 builds
# Qt 6.4 only without Direct2D, and its windows platform plugin then links
# only without DirectWrite 3. Qt 6.8's font database needs Direct2D wherever
# DirectWrite is on (and builds no more without DirectWrite); Debian 13's
# MinGW-w64 builds both. Without DirectWrite 3 it keeps GDI's font database,
# as 6.4 has, rather than 6.8's DirectWrite one, which knows no bitmap faces
# such as MS Sans Serif. Direct2D 1.1 only makes a platform plugin of its
# own, which does not ship.
# Sets qt_windows_source to the Debian source package of the Qt the Linux
# build uses and qt_windows_source_version to its full version (Debian's
# revision included), qt_windows_version to Qt's own version, and completes
# qt_windows_configure for it.
qt_windows_settle() {
    qt_windows_source=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
    qt_windows_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    qt_windows_version=${qt_windows_source_version#*:}
    qt_windows_version=${qt_windows_version%%[+~-]*}
    case $qt_windows_version in
    6.4.*) qt_windows_configure+=(-no-direct2d -no-feature-directwrite3) ;;
    *) qt_windows_configure+=(-no-feature-directwrite3 -no-feature-direct2d1_1) ;;
    esac
}

# Fetches the source package into the current folder with apt, in an apt
# environment of its own under CACHE/apt (its own sources, lists and cache;
# the machine's keyring and settings), so that /etc/apt is only read. Its
# sources are the deb-src entries of the Debian archives and suites that
# the machine's apt takes its packages from, as apt itself lists them.
#   qt_windows_fetch CACHE
qt_windows_fetch() {
    local apt=$1/apt keyring
    for keyring in /usr/share/keyrings/debian-archive-keyring.{pgp,gpg} ''; do
        [ -f "$keyring" ] && break
    done
    [ -n "$keyring" ] || { echo "Debian's archive keyring is missing: install debian-archive-keyring" >&2; return 1; }
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    exec 7>"$apt.lock"
    flock 7
    # shellcheck disable=SC2016 # apt's own placeholders
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' 'Created-By: Packages' \
        | while read -r uri release component origin; do
              if [ "$origin" = Debian ]; then
                  echo "deb-src [signed-by=$keyring] $uri $release $component"
              fi
          done | sort -u >"$apt/sources.list"
    if [ ! -s "$apt/sources.list" ]; then
        echo "apt lists no packages from Debian's archive to take sources from: run apt-get update" >&2
        return 1
    fi
    local private=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${private[@]}" update -qq || return 1
    apt-get "${private[@]}" source -qq --download-only "$qt_windows_source=$qt_windows_source_version"
}

# Prints the folder of the installed Qt for Windows, building it if needed.
# Runs in a subshell of its own, for its traps and its lock. The cache is
# named by the source package's full version, a hash of the configure line,
# the toolchain file and the compiler; a lock on that name lets one run at a
# time build it, and the others wait and take what it built. A half-built
# Qt never lands in the cache: it is built and installed in a scratch
# folder, which goes on any end (an interrupt too), and moved into place
# once whole. What it was built from is recorded beside it, in source.txt,
# which the licence note that ships with it is written from.
qt_windows_prefix() (
    set -euo pipefail
    local version toolchain=$PWD/cmake/i686-w64-mingw32.cmake compiler=i686-w64-mingw32-g++-posix
    qt_windows_settle
    version=$qt_windows_version
    local hash
    hash=$( { printf '%s\n' "${qt_windows_configure[@]}"; cat "$toolchain"; "$compiler" --version; } \
            | sha256sum | cut -c1-12)
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/tolvenar
    local prefix=$cache/qt-${qt_windows_source_version//:/_}-i686-w64-mingw32-$hash
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi

    mkdir -p "$cache"
    exec 9>"$prefix.lock"
    if ! flock -n 9; then
        step "waiting for another run that builds this Qt for Windows ($prefix.lock)" >&2
        flock 9
    fi
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    # With the lock held, nothing else uses this name: what is there is what
    # a run killed outright left.
    rm -rf "$prefix" "$cache/.qt-build-$hash".*
    local work
    work=$(mktemp -d "$cache/.qt-build-$hash.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    step "fetching Debian's source of Qt $version ($qt_windows_source $qt_windows_source_version)" >&2
    ( cd "$work" && qt_windows_fetch "$cache" ) >&2 \
        || { echo "apt could not fetch $qt_windows_source $qt_windows_source_version from Debian's archive" >&2; exit 1; }
    local dsc fetched
    dsc=$(echo "$work/${qt_windows_source}_"*.dsc)
    fetched=$(sed -n 's/^Version: //p' "$dsc")
    [ "$fetched" = "$qt_windows_source_version" ] \
        || { echo "apt fetched $qt_windows_source $fetched, not $qt_windows_source_version" >&2; exit 1; }
    dpkg-source -x "$dsc" "$work/src" >/dev/null

    step "configuring Qt $version for Windows" >&2
    mkdir -p "$work/build"
    ( cd "$work/build" && "$work/src/configure" -prefix "$work/install" "${qt_windows_configure[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR="$qt_windows_host/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake" ) \
        >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; exit 1; }

    step "building Qt $version for Windows (a few minutes on many cores, longer on few)" >&2
    cmake --build "$work/build" --parallel "$(build_jobs)" >"$work/build.log" 2>&1 \
        || { grep -m20 -B2 -A10 'error' "$work/build.log" >&2; exit 1; }
    cmake --install "$work/build" --strip >"$work/install.log" 2>&1 \
        || { tail -20 "$work/install.log" >&2; exit 1; }

    { echo "package: $qt_windows_source"
      echo "version: $fetched"
      echo "configure: ${qt_windows_configure[*]}"
      echo "compiler: $("$compiler" -dumpversion)"
    } >"$work/install/source.txt"
    touch "$work/install/.complete"
    mv -T "$work/install" "$prefix"
    echo "$prefix"
)

# Sets TOLVENAR_QT_WINDOWS to the installed Qt for Windows. The work runs as
# a job with a process group of its own, so that stop_qt_windows, from the
# script's traps, ends all of it at once (compilers included) and waits for
# its clean-up; the script itself answers its signals meanwhile.
get_qt_windows() {
    local status=0
    qt_windows_out=$(mktemp)
    set -m
    qt_windows_prefix >"$qt_windows_out" </dev/null &
    qt_windows_job=$!
    set +m
    wait "$qt_windows_job" || status=$?
    qt_windows_job=
    TOLVENAR_QT_WINDOWS=$(cat "$qt_windows_out")
    stop_qt_windows
    return "$status"
}

stop_qt_windows() {
    if [ -n "${qt_windows_job:-}" ]; then
        kill -TERM -- "-$qt_windows_job" 2>/dev/null || true
        # Its clean-up (the scratch folder holds about 1.5 GB) is done once
        # the group is gone, which may take a while.
        local deadline=$((SECONDS + 120))
        while kill -0 -- "-$qt_windows_job" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.1
        done
        wait "$qt_windows_job" 2>/dev/null || true
        qt_windows_job=
    fi
    rm -f "${qt_windows_out:-}"
}
