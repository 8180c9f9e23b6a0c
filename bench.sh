#!/usr/bin/env bash
# Measures Brevalon's speed and memory beside a bare Qt window. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages 'play|test'
build test
exec scripts/on-a-desktop.sh build/tests/benchmark
