# What play.sh, test.sh and bench.sh share. They source it from the top of the project.

cores=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

# install_packages PURPOSES: installs what is missing for 'play' or for 'play|test'.
install_packages() {
    local needed missing=() package as_root=()
    needed=$(sed -En "s/^($1) +//p" scripts/packages.txt | tr '\n' ' ')

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Brevalon needs what Debian calls: $needed"
        return
    fi
    for package in $needed; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$cores"
}
