# Shared by the set-up scripts: install the Debian packages that are missing.

# The packages a build needs, and those the test suite needs on top.
build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libbenchmark-dev fonts-liberation2)
test_packages=(clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev devscripts file lintian)

need_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }
