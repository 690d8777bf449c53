# Shared by ./run, ./test, scripts/package and .ci/run: installs the Debian
# packages a step needs when they are missing, and configures and builds.
# Sourced, not run: the caller sets `set -euo pipefail` and KOBRIX_ROOT.

# The program (libcups2-dev: the printing module hands its jobs to CUPS).
KOBRIX_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2 libcups2-dev)
# Its tests and benchmarks (the start-up timer watches the display through libxcb).
KOBRIX_TEST_PACKAGES=(libgtest-dev libbenchmark-dev libxcb1-dev)
# A Debian package of it: cpack asks file what the files are, dpkg-shlibdeps
# which libraries the program needs.
KOBRIX_PACKAGE_PACKAGES=(file dpkg-dev)

kobrix_missing_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]:-}"
}

# Runs a command as root, through sudo when not root already.
kobrix_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "This step needs root, and sudo is not available: $*" >&2
        exit 1
    fi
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

# The number of jobs: CMake's and CTest's own variables, when set, else one a CPU.
kobrix_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
}

# kobrix_build PRESET [CMAKE-ARGUMENT...] [-- TARGET...]: configures the
# folder of a preset of CMakePresets.json and builds it, or the targets given.
kobrix_build() {
    local preset=$1
    shift
    local configure=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    (cd "$KOBRIX_ROOT" && cmake --preset "$preset" "${configure[@]}" >/dev/null)
    local build=(cmake --build --preset "$preset" --parallel "$(kobrix_jobs)")
    [ ${#targets[@]} -gt 0 ] && build+=(--target "${targets[@]}")
    (cd "$KOBRIX_ROOT" && "${build[@]}")
}
