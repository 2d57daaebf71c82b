#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a target needs, only when some are missing.
# Usage: install-deps.sh build|ci
set -euo pipefail

build_packages=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-svg-dev
    qt6-translations-l10n fonts-liberation fonts-liberation2 fonts-dejavu-core
    libbenchmark-dev)
ci_packages=(clang libclang-rt-14-dev xvfb xauth x11-utils libxcb1-dev
    desktop-file-utils appstream dpkg-dev file)

case "${1:-build}" in
build) wanted=("${build_packages[@]}") ;;
ci) wanted=("${build_packages[@]}" "${ci_packages[@]}") ;;
*) echo "usage: $0 build|ci" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
