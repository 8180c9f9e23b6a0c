#!/usr/bin/env bash
# Installs what is missing, builds Brevalon and runs every check and test. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages 'play|test'
build test
build sanitized

# sources EXTENSIONS: the project's C++ files.
sources() {
    find main.cpp game platform assets screens tests -type f | grep -E "\.($1)\$"
}
echo "Checking the format"
sources 'cpp|h' | xargs clang-format --dry-run --Werror
echo "Running clang-tidy"
sources cpp | xargs -n 1 -P "$cores" clang-tidy -p build --quiet 2>&1 | sed '/ generated\.$/d'

ctest --preset sanitized --parallel "$cores"
ctest --preset test --parallel "$cores"
