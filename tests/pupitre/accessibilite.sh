#!/usr/bin/env bash
# Runs accessibilite.py on a built Pupitre: a private D-Bus session with its
# accessibility bus, a private X server, the sound to ALSA's null device.
# Exits 77 (skipped) when a tool is missing.
#   tests/pupitre/accessibilite.sh PUPITRE
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
pupitre="$(realpath "$1")"

sauter() { echo "skipped: $1"; exit 77; }
for outil in Xvfb xdotool dbus-run-session; do
    command -v "$outil" >/dev/null 2>&1 || sauter "$outil not found (Debian: xvfb xdotool dbus-daemon)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || sauter "no AT-SPI bus launcher (Debian: at-spi2-core)"
# pyatspi comes with the system's Python, which another python3 on the PATH
# may hide.
python=""
for p in /usr/bin/python3 python3; do
    if command -v "$p" >/dev/null 2>&1 && "$p" -c "import pyatspi" 2>/dev/null; then python="$p"; break; fi
done
[ -n "$python" ] || sauter "no Python with pyatspi (Debian: python3-pyatspi)"

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
# A home of its own: no desktop settings, and ALSA's default device is null,
# so "sortie son" plays nowhere.
mkdir -m 700 "$dossier/maison" "$dossier/run" "$dossier/courant"
printf 'pcm.!default { type null }\n' > "$dossier/maison/.asoundrc"
export HOME="$dossier/maison" XDG_RUNTIME_DIR="$dossier/run"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- "$python" "$ici/accessibilite.py" "$pupitre" "$dossier/courant"
