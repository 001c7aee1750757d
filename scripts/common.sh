# Shared by ./play and ./test. Everything here speaks on standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

play_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev libcurl4-openssl-dev ca-certificates rapidjson-dev libpugixml-dev libcli11-dev
    python3 python3-numpy python3-pil librsvg2-bin lame
    fontconfig fonts-cherrybomb fonts-quicksand fonts-wqy-microhei
)
test_packages=(clang-format clang-tidy libgtest-dev libgmock-dev libcpp-httplib-dev default-jdk-headless xvfb xdotool strace)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. Please install what it calls: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please ask root to install: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # Standard input may hold the driver's commands, which apt must not eat.
    "${as_root[@]}" apt-get update -qq </dev/null >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# Builds what is stale in a preset.
build() {
    local preset=$1
    [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING) </dev/null >&2
    cmake --build "$root/build/$preset" </dev/null | { grep --line-buffered -vE 'no work to do|Re-checking globbed' || true; } >&2
}
