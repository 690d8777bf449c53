# Shared by ./run and ./test: installs the Debian packages the build needs
# when they are missing, then configures and builds into build/.
# Sourced, not run: the caller sets `set -euo pipefail` and KOBRIX_ROOT.

KOBRIX_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev libfontconfig-dev libxcb1-dev fonts-liberation2)

kobrix_missing_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]:-}"
}

kobrix_install() {
    local missing
    missing=$(kobrix_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing the Debian packages KOBRIX needs: $missing"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These packages are missing and sudo is not available: $missing" >&2
            echo "Install them as root (apt-get install $missing) and try again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

kobrix_build() {
    local build_dir="$KOBRIX_ROOT/build"
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$KOBRIX_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$jobs"
}
