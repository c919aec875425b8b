# Shared by the set-up scripts: install the Debian packages that are missing.

# The packages a build needs, and those the test suite needs on top.
build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libbenchmark-dev fonts-liberation2)
test_packages=(clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev devscripts file lintian)
# The Windows build: the cross compiler, Wine with its 32-bit half, the
# installer's maker, a display for Wine, what building Qt needs, and what the
# package checks use (xdotool finds the program's window, exiftool reads the
# shortcut and the installer's version record).
windows_packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine64 wine32:i386 nsis zip
                  xvfb xauth x11-utils ninja-build perl python3 dpkg-dev
                  xdotool libimage-exiftool-perl unzip)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }
