#!/usr/bin/env bash
# simulator_process_test.sh BIN: the arguments of tolvane-sim, its link, and its clients.
source "$(dirname "$0")/../scripts/common.sh"
simulator=$1/tolvane-sim
use_scratch
link=$scratch/link

# refused PATTERN ARGUMENT...
refused() {
    local pattern=$1 said
    shift
    if said=$(timeout 10 "$simulator" "$@" 2>&1) || [[ $said != *"$pattern"* ]]; then
        fail "'$*' gave: $said"
    fi
}

refused usage:
refused usage: --help
refused usage: "$link" 1 1
for address in 0 248 257 -1 1x ""; do
    refused usage: "$link" "$address"
done

echo precious >"$scratch/file"
refused "$scratch/file" "$scratch/file"
[[ $(<"$scratch/file") == precious ]] || fail "an existing file was changed"

for signal in INT TERM; do
    "$simulator" "$link" 17 &
    module=$!
    wait_for "the link" test -e "$link"
    for client in first second; do
        reply=$({
            printf '\x11\x03\x00\x05\x00\x01\x96\x9B' >&0
            timeout --foreground 10 od -An -tx1 -N7
        } <>"$link")
        [[ $reply == " 11 03 02 00 00 79 87" ]] || fail "the $client client got '$reply'"
    done
    kill -s "$signal" "$module"
    wait "$module" || fail "SIG$signal gave status $?"
    [[ ! -L $link ]] || fail "SIG$signal left the link"
done
