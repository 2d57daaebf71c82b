#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a target needs, only when some are missing, and says in
# one line what it installed; apt-get's own output is shown only when it fails.
# Usage: install-deps.sh build|package|format|ci [--list]   (--list: only print the missing ones)
set -euo pipefail

# libxkbcommon-dev is what Qt's CMake files look for (XKB); without it every configure
# says it could not find it.
# qt6-wayland is the platform plugin a Wayland session without XWayland needs.
build_packages=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-svg-dev libxkbcommon-dev
    qt6-translations-l10n qt6-wayland fonts-liberation fonts-liberation2 fonts-dejavu-core)
# cpack's .deb: dpkg-shlibdeps (dpkg-dev) finds the libraries, and it runs `file` on each
# installed file to find the binaries.
package_packages=(dpkg-dev file)
# libbenchmark-dev is for the benchmarks, which `make bench` builds after `ci`.
# openbox is the window manager the X11 checks also run under, weston the Wayland
# compositor (its headless backend). llvm brings llvm-symbolizer, which turns a fuzzer's
# or a sanitizer's raw addresses into file names and lines; clang-format checks the
# tree's layout, lintian the .deb.
ci_packages=(clang libclang-rt-14-dev llvm xvfb xauth x11-utils libxcb1-dev openbox weston
    desktop-file-utils appstream libbenchmark-dev lintian clang-format "${package_packages[@]}")

case "${1:-build}" in
build) wanted=("${build_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
format) wanted=(clang-format) ;;
ci) wanted=("${build_packages[@]}" "${ci_packages[@]}") ;;
*) echo "usage: $0 build|package|format|ci" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
if [[ ${2:-} == --list ]]; then
    echo "${missing[*]}"
    exit 0
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        # Without sudo only root can install; say what is needed rather than fail on a
        # missing command.
        {
            echo "Missing Debian packages: ${missing[*]}"
            echo "This needs root to install them, and sudo is not available. As root, run:"
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
            echo "then run this make command again."
        } >&2
        exit 1
    fi
    sudo=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { "${sudo[@]}" apt-get update -q && \
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing the Debian packages failed (apt-get's output above): ${missing[*]}" >&2
    exit 1
fi
rm -f "$log"
echo "Installed the Debian packages: ${missing[*]}"
