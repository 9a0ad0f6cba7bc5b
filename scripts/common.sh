# What the scripts share. To be sourced by bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages PURPOSE...: installs those of packages.txt that are missing.
install_packages() {
    local purpose packages package missing=() as_root=()
    while read -r purpose packages; do
        [[ " $* " == *" $purpose "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If what follows fails, install your system's equivalents of:"
        echo "  ${missing[*]}"
        return
    fi
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, install: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build NAME CMAKE_OPTION...: builds in build/NAME. Under CI a warning is an error.
build() {
    local folder=$root/build/$1
    shift
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
    cmake --build "$folder"
}

build_release() {
    build release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
}

# Makes the folder $scratch. When the script ends, however it does, the folder goes and so does
# every process that the script has left in the background.
use_scratch() {
    scratch=$(mktemp -d)
    trap clean_up EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

clean_up() {
    trap '' HUP INT TERM
    local process
    for process in $(jobs -pr | tac); do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds, for half a minute at most.
wait_for() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.05
    done
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# start_module BIN: starts the simulated module, with address 1, on COM1:.
start_module() {
    export PACSDK_COM1=$scratch/COM1
    "$1/tolvane-sim" "$PACSDK_COM1" &
    wait_for "the simulated module" test -e "$PACSDK_COM1"
}

# Starts a virtual display with a window manager, and keeps the user's own desktop out of it.
start_virtual_display() {
    unset WAYLAND_DISPLAY SESSION_MANAGER "${!QT_@}" "${!XDG_@}"
    export HOME=$scratch XDG_RUNTIME_DIR=$scratch DBUS_SESSION_BUS_ADDRESS=disabled:

    Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp -noreset \
        3>"$scratch/display" &>"$scratch/display.log" &
    wait_for "the virtual display" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY

    # With mouse bindings the window manager would hold each click back, and keys could overtake it.
    echo '<openbox_config><mouse/></openbox_config>' >"$scratch/manager.xml"
    openbox --config-file "$scratch/manager.xml" --startup "touch '$scratch/managed'" \
        &>"$scratch/manager.log" &
    wait_for "the window manager" test -e "$scratch/managed"
}
