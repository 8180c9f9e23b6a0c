#!/usr/bin/env bash
# Installs what is missing, builds Brevalon and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages play
build play

if [ "$(uname)" = Linux ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Brevalon is built, but there is no display to show it on." >&2
    exit 1
fi
exec build/brevalon
