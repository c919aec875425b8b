# Qt for Windows, built once from Debian's own source of the Qt the Linux
# build uses, into a cache outside the tree, and reused while its configure
# line stays the same. Sourced by scripts/windows, which defines `step`.

qt_windows_configure=(
    -release -shared -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr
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
qt_windows_choose_options() {  # VERSION
    case $1 in
    6.4.*) qt_windows_configure+=(-no-direct2d -no-feature-directwrite3) ;;
    *) qt_windows_configure+=(-no-feature-directwrite3 -no-feature-direct2d1_1) ;;
    esac
}

# Prints the folder of the installed Qt for Windows, building it if needed.
qt_windows_prefix() {
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    version=${version%%+*}
    qt_windows_choose_options "$version"
    local hash
    hash=$( { printf '%s\n' "${qt_windows_configure[@]}"; i686-w64-mingw32-g++-posix --version; } \
            | sha256sum | cut -c1-12)
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/tolvenar
    local prefix=$cache/qt-$version-i686-w64-mingw32-$hash
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi

    mkdir -p "$cache"
    local work
    work=$(mktemp -d "$cache/.qt-build.XXXXXX")
    # A half-built Qt never lands in the cache: it is built and installed in
    # a scratch folder and moved into place once whole.
    trap 'rm -rf "$work"; trap - RETURN' RETURN

    step "fetching Debian's source of Qt $version" >&2
    ( cd "$work" && apt-get source -qq --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" ) >&2 \
        || { echo "no source package for qt6-base: is there a deb-src entry?" >&2; return 1; }
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null

    step "configuring Qt $version for Windows" >&2
    mkdir -p "$work/build"
    local toolchain=$PWD/cmake/i686-w64-mingw32.cmake
    ( cd "$work/build" && "$work/src/configure" -prefix "$work/install" "${qt_windows_configure[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake ) >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; return 1; }

    step "building Qt $version for Windows (a few minutes on many cores, longer on few)" >&2
    cmake --build "$work/build" --parallel "$(jobs)" >"$work/build.log" 2>&1 \
        || { grep -m20 -B2 -A10 'error' "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" --strip >"$work/install.log" 2>&1 \
        || { tail -20 "$work/install.log" >&2; return 1; }

    touch "$work/install/.complete"
    rm -rf "$prefix"
    mv "$work/install" "$prefix"
    echo "$prefix"
}
