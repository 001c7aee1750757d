# Shared by ./play, ./test and bench/run. Everything here speaks on standard error only, one line a stage; all that
# the installer and the build print goes to a log in the build folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# build/play.log, build/test.log or build/bench-run.log: the last run's.
log_name=$(realpath --relative-to="$root" "$0")
log="$root/build/${log_name//\//-}.log"
started=$SECONDS
worked=false
mkdir -p "$root/build"
: >"$log"

play_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libjpeg-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libsqlite3-dev libcurl4-openssl-dev ca-certificates rapidjson-dev libpugixml-dev libcli11-dev
    python3 python3-numpy python3-pil librsvg2-bin lame
    fontconfig fonts-cherrybomb fonts-quicksand fonts-wqy-microhei
)
test_packages=(
    clang-format clang-tidy libgtest-dev libgmock-dev libcpp-httplib-dev default-jdk-headless xvfb xdotool strace
    iproute2 # A test brings up the loopback of a network namespace of its own.
)

say() { echo "$*" >&2; }

# Says that a stage failed, shows the end of what it printed, and stops.
fail() {
    local first_line=$1 message=$2
    say "$message. The end of ${log#"$root/"}:"
    tail -n +"$first_line" "$log" | sed -n '/^FAILED:/,$p' | head -n 60 | grep . >&2 ||
        tail -n +"$first_line" "$log" | tail -n 30 >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build/release" ] || say "This is not Debian. Please install what it calls: $*"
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
        command -v sudo >/dev/null || { say "Please ask root to install: ${missing[*]}"; exit 1; }
        as_root=(sudo)
    fi
    worked=true
    local first_line plan count download size
    first_line=$(($(wc -l <"$log") + 1))
    # Standard input may hold the driver's commands, which apt must not eat.
    "${as_root[@]}" apt-get update </dev/null >>"$log" 2>&1 || fail "$first_line" "apt-get update failed"
    plan=$("${as_root[@]}" env LC_ALL=C apt-get install --assume-no --no-install-recommends "${missing[@]}" \
        </dev/null 2>&1 || true)
    count=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' <<<"$plan")
    download=$(sed -n 's/^Need to get \([^ ]* [^ ]*\) .*/, \1 to download/p' <<<"$plan")
    size=$(sed -n 's/^After this operation, \([^ ]* [^ ]*\) .*/, \1 on disk/p' <<<"$plan")
    say "Installing ${count:-the missing} Debian packages${download}${size}; the log is ${log#"$root/"}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null >>"$log" 2>&1 ||
        fail "$first_line" "Installing failed"
}

# Builds what is stale in a preset. Ninja counts the steps when it begins the first, and the baker says how many
# files it made: those two lines are shown, and the rest is logged.
build() {
    local preset=$1 directory=$root/build/$1 first_line
    first_line=$(($(wc -l <"$log") + 1))
    if [ ! -f "$directory/build.ninja" ]; then
        (cd "$root" && cmake --preset "$preset") </dev/null >>"$log" 2>&1 || fail "$first_line" "Configuring $preset failed"
    fi
    local stages='
        { print >>file; fflush(file) }
        /^\[[0-9]+\/[0-9]+\] / && !/Re-checking globbed|Re-running CMake/ && !begun {
            begun = 1; total = $1; sub(/^\[[0-9]+\//, "", total); sub(/\]$/, "", total)
            printf "Building build/%s: %s steps; the log is %s\n", preset, total, name > "/dev/stderr"
        }
        /^Baked [1-9][0-9]* of [0-9]* files/ { printf "Baked %s pictures, sounds and data files\n", $2 > "/dev/stderr" }'
    if ! cmake --build "$directory" </dev/null 2>&1 |
        awk -v file="$log" -v name="${log#"$root/"}" -v preset="$preset" "$stages"; then
        fail "$first_line" "The build of $preset failed"
    fi
    ! tail -n +"$first_line" "$log" | grep -qvE 'Re-checking globbed|no work to do' || worked=true
}

# After a run that installed or built something, says how long it took.
ready() {
    ! $worked || say "Ready, after $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
}
