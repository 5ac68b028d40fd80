#!/bin/sh
# A storm on the interface: four host threads call vocTexte, vocStop, vocIndex
# and vocPosLec at random (tests_tempete) for SECONDS, first with sound off,
# then with sound on into a private PulseAudio null sink (tests/son/
# serveur_pulse.sh) when PulseAudio is there; otherwise it says so. Prints the
# calls made and the greatest time a vocStop took. With sound off a stop
# waits for the whole text to be generated (up to a few hundred words here);
# with sound on it returns at the next sample.
#
#   bench/tempete.sh [BUILD_DIR] [SECONDS]     (defaults: build, 60)
#
# Build first: cmake --build BUILD_DIR --target tests_tempete (the data
# files come with it). A ThreadSanitizer build folder works as well.
set -eu

construction=${1:-build}
duree=${2:-60}
racine=$(cd "$(dirname "$0")/.." && pwd)
tempete=$construction/sortie/tests_tempete
[ -x "$tempete" ] || { echo "tempete.sh: $tempete missing; build it with: cmake --build $construction --target tests_tempete" >&2; exit 1; }

lancer() { # SOUND(0|1)
    VOCANE_TEMPETE_SECONDES=$duree VOCANE_TEMPETE_SON=$1 "$tempete" >"$dossier/sortie.txt" 2>&1
    code=$?
    grep '^tempete:' "$dossier/sortie.txt" || true
    if [ $code -ne 0 ]; then
        echo "FAIL (exit $code):"
        tail -20 "$dossier/sortie.txt"
        return 1
    fi
}

dossier=$(mktemp -d)
. "$racine/tests/son/serveur_pulse.sh"
nettoyer() {
    serveur_arreter
    rm -rf "$dossier"
}
trap nettoyer EXIT INT TERM

echo "== sound off, $duree s"
lancer 0
echo "== sound on, $duree s"
if raison=$(serveur_disponible); then
    serveur_demarrer "$dossier"
    lancer 1
else
    echo "no sound server, so no storm with sound on: $raison"
fi
