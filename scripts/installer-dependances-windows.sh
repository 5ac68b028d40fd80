#!/bin/sh
# Debian packages for the Windows cross-build and its tests under Wine:
# MinGW-w64 (posix threads) for i686 and x86-64, Wine 64-bit, Xvfb for
# Pupitre's window, PulseAudio for DirectSound's output, xwd and Python for
# the screenshot.
set -eu
paquets="g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
wine64 xvfb xauth x11-utils x11-apps python3 pulseaudio pulseaudio-utils libpulse0 cmake ninja-build"
manquants=""
for p in $paquets; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
[ -z "$manquants" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $manquants
