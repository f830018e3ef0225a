# Sourced by the other scripts: installs what the build needs on a Debian
# machine (through sudo when not root) and configures and builds one tree.
# fonts-liberation2 gives Liberation Sans, which the program shows in place of
# Arial and SimSun where those are not installed.
set -euo pipefail

MAVREL_PACKAGES=(qt6-base-dev qt6-base-dev-tools qt6-serialport-dev cmake g++ make
                 libbenchmark-dev clang-format fonts-liberation2)

mavrel_install_packages() {
    local missing=()
    for p in "${MAVREL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# mavrel_configure DIR [cmake options...]
mavrel_configure() {
    local dir=$1
    shift
    cmake -S "$MAVREL_ROOT" -B "$dir" "$@"
}

# mavrel_build DIR [cmake options...]: configures and builds everything.
mavrel_build() {
    mavrel_configure "$@"
    cmake --build "$1" -j "$(nproc)"
}

# mavrel_build_targets DIR TARGET...: configures and builds only the targets
# named (and what they need).
mavrel_build_targets() {
    local dir=$1
    shift
    mavrel_configure "$dir"
    cmake --build "$dir" -j "$(nproc)" --target "$@"
}

MAVREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
