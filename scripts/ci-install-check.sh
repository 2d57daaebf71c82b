#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that Зоркан installs like a desktop program: staged install, menu entry and
# AppStream file valid, and a .deb that holds every file, declares its dependencies and
# passes lintian --pedantic without an error or a warning.
# Usage: scripts/ci-install-check.sh   (BUILD_DIR overrides build/release)
set -uo pipefail

cd "$(dirname "$0")/.." || exit 2
BUILD_DIR=${BUILD_DIR:-build/release}
APP_ID=io.github.zorkan.Zorkan
INSTALLED=(
    usr/games/zorkan
    usr/share/man/man6/zorkan.6.gz
    usr/share/doc/zorkan/changelog.gz
    "usr/share/applications/$APP_ID.desktop"
    "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    "usr/share/metainfo/$APP_ID.metainfo.xml"
)
# Loaded at run time, so dpkg-shlibdeps cannot find them in the binary.
RUNTIME_DEPENDS=(libqt6svg6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-liberation
    fonts-liberation2)

failures=0
pass() { echo "PASS: $*"; }
indent() { sed 's/^/    /'; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: runs the command, shows its output only when it fails.
check() {
    local description=$1 output
    shift
    if output=$("$@" 2>&1); then
        pass "$description"
    else
        fail "$description"
        [[ -n $output ]] && indent <<<"$output"
    fi
}
# Steps later checks depend on: a failure here ends the run.
must() {
    local description=$1
    shift
    if "$@"; then
        pass "$description"
    else
        fail "$description"
        finish
    fi
}
finish() {
    if ((failures == 0)); then
        echo "PASS: install check: all passed"
        exit 0
    fi
    echo "FAIL: install check: $failures failed"
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

must "packages for the checks are installed" scripts/install-deps.sh ci
if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
    must "configure $BUILD_DIR" cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
must "build $BUILD_DIR" cmake --build "$BUILD_DIR" -j "$(nproc)"

# --- Staged install, as a distribution's packaging would do it.
stage=$work/stage
must "install into a staging folder" \
    env DESTDIR="$stage" cmake --install "$BUILD_DIR" --prefix /usr
for file in "${INSTALLED[@]}"; do
    check "installed: /$file" test -s "$stage/$file"
done
check "installed binary is executable" test -x "$stage/usr/games/zorkan"
check "installed binary has no run path" \
    bash -c "! readelf -d '$stage/usr/games/zorkan' | grep -qE 'RPATH|RUNPATH'"
check "desktop-file-validate accepts the menu entry" \
    desktop-file-validate "$stage/usr/share/applications/$APP_ID.desktop"
check "appstreamcli accepts the metainfo" \
    appstreamcli validate --no-net "$stage/usr/share/metainfo/$APP_ID.metainfo.xml"
check "appstreamcli accepts the installed tree (menu entry found from the metainfo)" \
    appstreamcli validate-tree --no-net "$stage"
desktop_value() { sed -n "s/^$1=//p" "$stage/usr/share/applications/$APP_ID.desktop"; }
check "menu entry runs the installed binary" \
    test "$(desktop_value Exec)" = zorkan -a -x "$stage/usr/games/$(desktop_value Exec)"
check "menu entry names the installed icon" test "$(desktop_value Icon)" = "$APP_ID"
check "icon is an SVG image" \
    bash -c "file -b '$stage/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg' | grep -q SVG"

# --- The Debian package.
rm -f "$BUILD_DIR"/zorkan_*.deb
if ! (cd "$BUILD_DIR" && cpack -G DEB) >"$work/cpack.log" 2>&1; then
    indent <"$work/cpack.log"
    fail "cpack builds the .deb"
    finish
fi
debs=("$BUILD_DIR"/zorkan_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    fail "cpack builds exactly one zorkan_*.deb in $BUILD_DIR"
    finish
fi
deb=${debs[0]}
pass "cpack builds the .deb: $deb"

contents=$(dpkg-deb -c "$deb")
for file in "${INSTALLED[@]}"; do
    check "package holds /$file" grep -qE " \./$file\$" <<<"$contents"
done

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "    Depends: $depends"
check "package name is zorkan" test "$(field Package)" = zorkan
check "package section is games" test "$(field Section)" = games
check "package has a maintainer" test -n "$(field Maintainer)"
check "package has a description" test -n "$(field Description)"
check "Depends is declared" test -n "$depends"
# Package names alone, without versions or alternatives.
depends_names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g; /^$/d')
for package in libqt6widgets6 "${RUNTIME_DEPENDS[@]}"; do
    check "Depends names $package" grep -qx "$package" <<<"$depends_names"
done
check "Depends names no development package" \
    bash -c "! grep -E -- '-dev$' <<<'$depends_names'"
# The Debian package checker, pedantic tags included; --fail-on makes warnings count.
check "lintian --pedantic finds no error and no warning" \
    lintian --pedantic --fail-on error,warning "$deb"
check "the manual page is in Russian and names every option" \
    bash -c "zcat '$stage/usr/share/man/man6/zorkan.6.gz' | grep -q 'ИМЯ' &&
        zcat '$stage/usr/share/man/man6/zorkan.6.gz' | grep -q -- '-help' &&
        zcat '$stage/usr/share/man/man6/zorkan.6.gz' | grep -q -- '-version'"
check "the installed game answers --version without a display" \
    bash -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '$stage/usr/games/zorkan' --version | grep -q '^Зоркан '"
# apt resolves every dependency of the package on this Debian, without installing it.
check "apt-get can install the package (simulated)" \
    apt-get install --simulate --no-install-recommends "$(realpath "$deb")"

# --- Unpacked into a throwaway root: the files are there and every shared library the
# binary links to comes from a package named in Depends.
root=$work/root
must "dpkg -x unpacks the package" dpkg -x "$deb" "$root"
for file in "${INSTALLED[@]}"; do
    check "unpacked: /$file" test -s "$root/$file"
done
check "unpacked binary is an ELF executable" \
    bash -c "file -b '$root/usr/games/zorkan' | grep -q ELF"
while read -r library; do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib { print $NF; exit }')
    owner=
    # dpkg may know a merged-/usr library under either of its two names.
    for candidate in "$path" "/usr${path#/usr}" "${path#/usr}"; do
        [[ -n $path ]] || break
        owner=$(dpkg -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1) && [[ -n $owner ]] &&
            break
    done
    check "$library comes from a package in Depends (${owner:-unknown})" \
        grep -qx "${owner:-unknown}" <<<"$depends_names"
done < <(objdump -p "$root/usr/games/zorkan" | awk '$1 == "NEEDED" { print $2 }')

finish
