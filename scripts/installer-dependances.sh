#!/usr/bin/env bash
# Installs, from Debian's packages, everything Vocane needs to build, test
# and measure itself. Runs apt-get through sudo when not root.
set -euo pipefail

paquets=(
  # build
  build-essential cmake ninja-build pkgconf clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libcli11-dev libasound2-dev qt6-base-dev
  # tests: real sound path, dialog screenshots, sanitizer runtimes
  pulseaudio pulseaudio-utils libasound2-plugins alsa-utils xvfb xauth
  # tests: Pupitre through the accessibility tree, driven by the keyboard
  at-spi2-core python3-pyatspi dbus-daemon xdotool
  # the speech-dispatcher module under a private server, beside espeak-ng's
  speech-dispatcher speech-dispatcher-espeak-ng python3-speechd
  # measurements and comparison with a peer
  espeak-ng sox praat valgrind python3 python3-numpy
)

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
