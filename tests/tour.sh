#!/usr/bin/env bash
# tour.sh BIN SCREENSHOT: works the real program as an operator would, with mouse and keyboard in a
# real window, against the simulated module. What the window shows is read through the clipboard.
source "$(dirname "$0")/../scripts/common.sh"
(($# == 2)) || fail "usage: tour.sh BIN SCREENSHOT"
bin=$1 screenshot=$2

fail() {
    echo "tour.sh: $*; the last text read was \"${shown-}\"" >&2
    exit 1
}

# units TEXT: the two numbers that follow TEXT in the resource script, in dialog units.
units() { sed -nE "s/.*$1, +([0-9]+), +([0-9]+).*/\1 \2/p" "$root/Tolvane/Tolvane.rc"; }

# Sets $active to the window that has the keyboard, if that is one of the program's.
find_active() {
    active=$(xdotool getactivewindow 2>/dev/null) &&
        [[ $(xdotool getwindowname "$active" 2>/dev/null) == Tolvane ]]
}
dialog_is_active() { find_active && [[ $active == "$dialog" ]]; }
box_is_active() { find_active && [[ $active != "$dialog" ]]; }

click() {
    local x y
    read -r x y < <(units "$1")
    x=$(((x + 6) * width / across)) y=$(((y + 6) * height / down))
    xdotool mousemove --window "$dialog" "$x" "$y" click 1
}

enter() {
    click "$1"
    xdotool key ctrl+a BackSpace type -- "$2"
}

# copies TEXT: whether the text that has the focus is TEXT. Sets $shown.
copies() {
    xdotool key ctrl+a ctrl+c
    shown=$(xsel --clipboard --output --selectionTimeout 2000)
    [[ $shown == "$1" ]]
}

# Input is handled in order, so to read a field also proves that no message box came up before.
expect_field() {
    xsel --clipboard --clear
    click "$1"
    wait_for "$1 to show '$2'" copies "$2"
}

expect_status() {
    enter IDC_STATUS ""
    click IDC_GET_WDT_STATUS
    expect_field IDC_STATUS "$1"
}

expect_box() {
    wait_for "a message box" box_is_active
    xsel --clipboard --clear
    xdotool mousemove --window "$active" 40 18 click 1
    wait_for "the message '$1'" copies "$1"
    xdotool key Escape
    wait_for "the message box to go" dialog_is_active
}

# logged COUNT LINE: whether the module has printed the line so many times.
logged() { (($(grep -cx "$2" "$scratch/module.log") == $1)); }

step() { printf '%-61s %s\n' "$1" "${2-\"$shown\"}"; }

use_scratch
start_virtual_display
start_module "$bin" >"$scratch/module.log"
"$bin/Tolvane" &
program=$!
wait_for "the dialog" find_active
dialog=$active
IFS=x read -r width height < <(xdotool getwindowgeometry "$dialog" | sed -n 's/.*Geometry: //p')
read -r across down < <(units "DIALOG 0, 0")

xdotool key Return
expect_box "Open Port Error"
step "Open COM, with no port chosen"

click IDC_PORT_LIST
xdotool key F4 Down Return
expect_field IDC_PORT_LIST COM1:
xdotool key F4 End Escape
expect_field IDC_PORT_LIST COM1:
enter IDC_ADDRESS 1
enter IDC_BAUD_RATE 9600
click IDC_OPEN_COM
expect_field IDC_PORT_LIST COM1:
step "Open COM, at 9600 baud"

enter IDC_DATA 600000
click IDC_CONFIG_WDT
wait_for "the configuration" logged 1 "configured: on, time-out 600000 ms, options 0"
expect_field IDC_DATA 600000
step "Config WDT, for ten minutes"

enter IDC_DATA ""
click IDC_GET_WDT_CONFIG
expect_field IDC_DATA 600000
step "Get WDT Config, with the data field cleared"

expect_status Enable
step "Get WDT Status"
click IDC_REFRESH_WDT
wait_for "the refresh" logged 1 refreshed
expect_status Enable
step "Refresh WDT, Get WDT Status"
xdotool key End mousemove 0 0
scrot --focused --border --overwrite "$screenshot"

enter IDC_DATA 3000
click IDC_CONFIG_WDT
wait_for "the watchdog to run out" logged 1 tripped
expect_status Disable
step "Config WDT for three seconds, let it run out, Get WDT Status"

click IDC_REFRESH_WDT
expect_box "Refresh Module WDT error"
step "Refresh WDT, too late"

click IDC_RESET_WDT
expect_status Enable
step "Reset WDT, Get WDT Status"

enter IDC_ADDRESS 2
expect_status "CMD Time Out"
step "Get WDT Status, of the absent module 2"

enter IDC_ADDRESS 1
click IDC_CLOSE_COM
expect_status "CMD Time Out"
step "Close COM, Get WDT Status of module 1"

xdotool key Escape
wait_for "the program to end" has_ended "$program"
wait "$program" || fail "the program ended with status $?"
step "Esc" "the program ended"
echo "The screenshot is $screenshot"
