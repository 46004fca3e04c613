# Shared by ./play and ./check: install what packages.txt lists and is missing, then
# configure and build one preset. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local wanted
    wanted=$(grep -v '^\s*#' "$root/packages.txt" | grep -v '^\s*$')
    for package in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install the equivalents of these packages:" >&2
        grep -v '^\s*#' "$root/packages.txt" | grep -v '^\s*$' | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [ -z "${missing// }" ] && return 0
    echo "Installing missing packages: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" -S "$root" >/dev/null
    cmake --build --preset "$preset" -j "${TALLYPLUNK_JOBS:-$(nproc)}" "$@"
}
