#!/bin/sh
# CPU time of a process that speaks through the sound device, against the
# duration of the audio it plays, side by side with espeak-ng playing the
# same text in the same run. A screen reader talks all day: the goal is
# under 2% of one core.
#
#   bench/son.sh [BUILD_DIR] [SECONDS]     (defaults: build, 60)
#
# Plays into a private PulseAudio null sink (tests/son/serveur_pulse.sh), so
# nothing is heard and the machine's own sound server is left alone. Speaks
# ../shared/corpus/fr-10k.txt (beside the repository) with BUILD_DIR/sortie/vocane when the
# program and its data files are there; otherwise plays the same length of
# synthetic speech through the engine's sound output (tests/son/essai_son).
# Each process is cut after SECONDS.
set -eu

construction=${1:-build}
duree=${2:-60}
racine=$(cd "$(dirname "$0")/.." && pwd)
corpus=${VOCANE_CORPUS:-$racine/../shared/corpus/fr-10k.txt}
. "$racine/tests/son/serveur_pulse.sh"
if ! raison=$(serveur_disponible); then
    echo "SKIP: $raison"
    exit 77
fi
command -v espeak-ng >/dev/null 2>&1 || { echo "SKIP: espeak-ng not found"; exit 77; }

dossier=$(mktemp -d)
nettoyer() {
    serveur_arreter
    rm -rf "$dossier"
}
trap nettoyer EXIT INT TERM
serveur_demarrer "$dossier"

# mesurer NAME COMMAND...: user+system CPU seconds and wall seconds of
# COMMAND, cut after $duree seconds.
mesurer() {
    nom=$1
    shift
    /usr/bin/time -f "%U %S %e" -o "$dossier/$nom.temps" timeout -s INT "$duree" "$@" \
        >"$dossier/$nom.sortie" 2>"$dossier/$nom.erreurs" || true
    # The last line: time puts a line about the exit status before it.
    read -r utilisateur systeme mur <<FIN
$(tail -n 1 "$dossier/$nom.temps")
FIN
    awk -v n="$nom" -v u="$utilisateur" -v s="$systeme" -v m="$mur" 'BEGIN {
        printf "%-10s cpu %6.2f s (user %.2f, sys %.2f) for %6.2f s of audio: %5.2f%% of a core\n",
               n, u + s, u, s, m, 100 * (u + s) / m }'
    echo "$utilisateur $systeme $mur" >"$dossier/$nom.chiffres"
}

vocane=$construction/sortie/vocane
if [ -x "$vocane" ] && [ -f "$construction/sortie/Vocane.tab" ] && [ -f "$construction/sortie/Baryto.seg" ]; then
    mesurer vocane "$vocane" -f "$corpus"
else
    echo "(no vocane program with its data in $construction/sortie: synthetic speech through the sound output)"
    mots=$((duree * 1000 / 260 + 1))
    mesurer vocane "$construction/sortie/essai_son" --wave "$dossier/essai.wav" --mots "$mots" --sobre
fi
mesurer espeak-ng espeak-ng -v fr -f "$corpus"

read -r vu vs vm <"$dossier/vocane.chiffres"
read -r eu es em <"$dossier/espeak-ng.chiffres"
awk -v vu="$vu" -v vs="$vs" -v vm="$vm" -v eu="$eu" -v es="$es" -v em="$em" 'BEGIN {
    v = (vu + vs) / vm; e = (eu + es) / em
    if (e > 0) printf "ratio vocane / espeak-ng (CPU per second of audio): %.2f\n", v / e
    else printf "espeak-ng used no measurable CPU\n" }'
