#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Before `make run`: whether the window has a display to show on. Qt alone would abort
# with a hint to reinstall. When there is none, says so together with the build packages
# that cannot be installed here, so that everything missing is named at once.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

# Whether an X server answers at the X display named: its socket for a local display,
# TCP port 6000 + N for a remote one. perl is part of every Debian system.
x_display_answers() {
    perl -MSocket -MIO::Socket::INET -e '
        my ($host, $number) = $ARGV[0] =~ /^(.*):(\d+)(?:\.\d+)?$/ or exit 1;
        if ($host eq "" || $host eq "unix") {
            for my $path ("\0/tmp/.X11-unix/X$number", "/tmp/.X11-unix/X$number") {
                socket(my $socket, AF_UNIX, SOCK_STREAM, 0) or exit 1;
                exit 0 if connect($socket, pack_sockaddr_un($path));
            }
            exit 1;
        }
        exit(IO::Socket::INET->new(PeerAddr => $host, PeerPort => 6000 + $number,
                                   Timeout => 3) ? 0 : 1);
    ' "$1"
}

problem=""
if [[ -z "${QT_QPA_PLATFORM:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    problem="No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
Run 'make run' in a terminal of a desktop session, or on a virtual X server:
    xvfb-run make run    (package xvfb; the window is then seen by no one)"
elif [[ -n ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && ${QT_QPA_PLATFORM:-xcb} == xcb* ]] &&
    ! x_display_answers "$DISPLAY"; then
    problem="The display DISPLAY=$DISPLAY cannot be reached: no X server answers there.
Start the X server, set DISPLAY to one that runs, or use a virtual X server:
    xvfb-run make run    (package xvfb; the window is then seen by no one)"
fi
[[ -z $problem ]] && exit 0

echo "$problem" >&2
missing=$(scripts/install-deps.sh build --list)
if [[ -n $missing ]] && [[ $(id -u) -ne 0 ]] && ! command -v sudo >/dev/null 2>&1; then
    {
        echo "The build also needs Debian packages that only root can install here:"
        echo "    apt-get update && apt-get install --no-install-recommends $missing"
    } >&2
fi
exit 1
