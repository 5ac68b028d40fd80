#!/usr/bin/env bash
# Installs Vocane's Debian packages, in two layers:
#   installer-dependances.sh            what building and speaking need
#   installer-dependances.sh --essais   that, and the test and measurement kit
# Runs apt-get through sudo when not root; only missing packages are asked for.
set -euo pipefail

# Building and speaking: a C++ compiler, CMake and Ninja, ALSA (the sound
# device). Pupitre also builds when Qt 6 is there.
paquets=(g++ cmake ninja-build libasound2-dev)

if [ "${1:-}" = "--essais" ]; then
  paquets+=(
    # tests: GoogleTest, Pupitre (Qt 6), the compiler comparison and sanitizers
    libgtest-dev libgmock-dev qt6-base-dev clang libclang-rt-14-dev pkgconf
    # the house style (docs/style.md)
    clang-format
    # the real sound path and the dialog's screenshots
    pulseaudio pulseaudio-utils libasound2-plugins alsa-utils xvfb xauth
    # Pupitre through the accessibility tree, driven by the keyboard
    at-spi2-core python3-pyatspi dbus-daemon xdotool
    # the speech-dispatcher module under a private server, beside espeak-ng's
    speech-dispatcher speech-dispatcher-espeak-ng python3-speechd
    # measurements and comparison with a peer
    espeak-ng sox praat valgrind python3 python3-numpy
  )
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--essais]" >&2
  exit 2
fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi
