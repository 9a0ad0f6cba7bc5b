#!/usr/bin/env bash
# no_display_test.sh BIN: without a display the program says so and fails, whatever its arguments.
source "$(dirname "$0")/../scripts/common.sh"
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE "${!QT_@}"

# If Qt saw these arguments it would need no display, and the program would run on.
status=0
said=$(timeout 30 "$1/Tolvane" -platform offscreen 2>&1 >/dev/null) || status=$?
[[ $status == 1 && $said == "Tolvane: cannot connect to a display" ]] || fail "status $status: $said"
