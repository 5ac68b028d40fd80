#!/bin/sh
# The sound output on a real sound server: starts a private PulseAudio with a
# null sink (ALSA's default device reaches it through libasound2-plugins),
# plays a synthetic utterance through the engine's sound output while parec
# records the sink's monitor, and checks that
#   - what was heard is what was written to the WAVE file (cross-correlation
#     of the recording with the file, at 10000 Hz),
#   - the word index counted down word by word while it played,
#   - a stop in the middle returned quickly and the recording fell silent
#     within a few blocks.
# Prints the measured start delay, stop delay and word-index lag.
#
#   tests/son/pulseaudio.sh [BUILD_DIR]      (default: build)
#
# Needs pulseaudio, pulseaudio-utils and libasound2-plugins; exits 77 (skip)
# without them. Builds nothing: run `cmake --build BUILD_DIR --target
# essai_son comparer_son` first.
set -eu

construction=${1:-build}
essai=$construction/sortie/essai_son
comparer=$construction/sortie/comparer_son
. "$(dirname "$0")/serveur_pulse.sh"
if ! raison=$(serveur_disponible); then
    echo "SKIP: $raison"
    exit 77
fi
for programme in "$essai" "$comparer"; do
    [ -x "$programme" ] || { echo "FAIL: $programme missing (build essai_son and comparer_son)"; exit 1; }
done

dossier=$(mktemp -d)
nettoyer() {
    serveur_arreter
    rm -rf "$dossier"
}
trap nettoyer EXIT INT TERM
serveur_demarrer "$dossier" || { echo "FAIL"; exit 1; }

# The first client of a fresh server still meets a stall: warm it up.
"$essai" --wave "$dossier/chauffe.wav" --mots 2 >/dev/null 2>&1 || true

echec=0
# enregistrer NAME PROGRAM [arguments]: records the monitor while PROGRAM
# plays, its report in NAME.txt.
enregistrer() {
    nom=$1
    shift
    parec -d vocane_nul.monitor --latency-msec=20 --rate=10000 --channels=1 --format=s16le --raw \
        >"$dossier/$nom.raw" &
    enregistreur=$!
    sleep 0.5
    code=0
    "$@" >"$dossier/$nom.txt" || code=$?
    sleep 0.5
    kill "$enregistreur"
    wait "$enregistreur" 2>/dev/null || true
    sed "s/^/  $nom: /" "$dossier/$nom.txt"
    if [ $code -eq 2 ]; then
        echo "FAIL: the sound device could not be opened through PulseAudio"; exit 1
    fi
    [ $code -eq 0 ] || echec=1
}

# jouer NAME [essai_son options]: the synthetic utterance.
jouer() {
    nom=$1
    shift
    enregistrer "$nom" "$essai" --wave "$dossier/$nom.wav" "$@"
}

# comparer NAME [comparer_son options]: the recording against the WAVE file.
comparer() {
    nom=$1
    shift
    code=0
    "$comparer" "$dossier/$nom.wav" "$dossier/$nom.raw" "$@" >"$dossier/$nom.cmp" || code=$?
    sed "s/^/  $nom: /" "$dossier/$nom.cmp"
    [ $code -eq 0 ] || echec=1
}

echo "Whole utterance:"
jouer entier
comparer entier

echo "Whole utterance, made at 4 times real time:"
jouer lent --lent 5000
comparer lent

echo "Stop after 1.5 s:"
jouer arret --arret 1500
entendus=$(sed -n 's/^entendus_a_l_arret=//p' "$dossier/arret.txt")
comparer arret --entendus "${entendus:-0}"

# The whole request path, when the engine can speak (data files built).
hote=$construction/sortie/hote_son
if [ -x "$hote" ] && [ -f "$construction/sortie/Vocane.tab" ] && [ -f "$construction/sortie/Baryto.seg" ]; then
    texte="Bonjour, je m'appelle Vocane. Quelle heure est-il ? Il est dix-sept heures quarante-deux, et le train partira voie B."
    # parler NAME [hote_son options]: vocTexte speaking the text.
    parler() {
        nom=$1
        shift
        enregistrer "$nom" "$hote" --donnees "$construction/sortie" --wave "$dossier/$nom.wav" "$@" "$texte"
    }
    echo "Engine, vocTexte with sound and WAVE output:"
    parler moteur
    comparer moteur
    echo "Engine, vocStop after 1.5 s:"
    parler moteur_arret --arret 1500
    entendus=$(sed -n 's/^entendus_a_l_arret=//p' "$dossier/moteur_arret.txt")
    comparer moteur_arret --entendus "${entendus:-0}"
else
    echo "Engine: skipped (hote_son or the data files are not built)"
fi

if [ $echec -ne 0 ]; then
    echo "FAIL"
    exit 1
fi
echo "PASS"
