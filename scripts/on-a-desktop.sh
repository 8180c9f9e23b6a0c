#!/usr/bin/env bash
# Runs a command on a desktop of its own, Xvfb with a window manager, and leaves nothing running.
set -euo pipefail

home=$(mktemp -d)
clean_up() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$home"
}
trap clean_up EXIT

# Each server says through this pipe that it is ready.
mkfifo "$home/ready"
exec 3<>"$home/ready"
await() {
    read -r -t 60 answer <&3 && return
    echo "$1 did not start:" >&2
    cat "$home/log" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset >>"$home/log" 2>&1 &
await Xvfb

# The user's own desktop settings have no say here.
unset WAYLAND_DISPLAY SESSION_MANAGER DESKTOP_SESSION XDG_CURRENT_DESKTOP "${!QT_@}"
export DISPLAY=":$answer" XDG_CONFIG_HOME="$home" XDG_RUNTIME_DIR="$home"

XDG_CACHE_HOME="$home" openbox --startup "sh -c 'echo >$home/ready'" >>"$home/log" 2>&1 &
await openbox

"$@" &
wait $!
