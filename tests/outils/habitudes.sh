#!/usr/bin/env bash
# espeak-ng's habits on the command line: what users bring from it gives
# what Vocane's own options give, -x writes what --phonetique reads back,
# SSML tags are never spoken, --split cuts a long text into files.
#
#   habitudes.sh VOCANE DOSSIER
set -u
vocane=$1
dossier=$2/habitudes
rm -rf "$dossier"
mkdir -p "$dossier"
cd "$dossier" || exit 1

echecs=0
ok() { echo "ok   $1"; }
ko() { echo "FAIL $1"; echecs=$((echecs + 1)); }
# Two commands whose WAVE must be the same: pareil NAME "CMD1" "CMD2" (the
# commands write to standard output).
pareil() {
    local nom=$1
    rm -f a.wav b.wav
    eval "$2" >a.wav 2>/dev/null && eval "$3" >b.wav 2>/dev/null
    if [ -s a.wav ] && cmp -s a.wav b.wav; then ok "$nom"; else ko "$nom: the WAVEs differ"; fi
}

v() { "$vocane" "$@"; }
phrase="Bonjour, je m'appelle Vocane. Il est 17 h 42 !"

[ "$(v --version)" = "$(v --version | grep -E '^vocane [0-9]+\.[0-9]+')" ] && ok "--version" || ko "--version: $(v --version)"
v --help | grep -q "^Utilisation : vocane" && ok "--help in French" || ko "--help"
v --voices | grep -q " fr " && [ "$(v --voices=en | wc -l)" = 1 ] && ok "--voices" || ko "--voices: $(v --voices=en)"

pareil "-v fr" 'v --stdout "$phrase"' 'v -v fr --stdout "$phrase"'
pareil "-v fr-be" 'v --stdout "$phrase"' 'v -vfr-be --stdout "$phrase"'
pareil "-s 175 is --debit 5" 'v --debit 5 --stdout "$phrase"' 'v -s 175 --stdout "$phrase"'
pareil "-p 50 -a 100: the defaults" 'v --stdout "$phrase"' 'v -p 50 -a 100 --stdout "$phrase"'
pareil "-p 99 -a 200 are --hauteur 15 --volume 14" 'v --hauteur 15 --volume 14 --stdout "$phrase"' 'v -p99 -a200 --stdout "$phrase"'
pareil "--punct is --bavard 1" 'v --bavard 1 --stdout "$phrase"' 'v --punct --stdout "$phrase"'
pareil "-k 2 says majuscule" 'v --stdout "majuscule Paris"' 'v -k2 --stdout "Paris"'
pareil "SSML tags are not spoken" 'v --stdout "$phrase"' \
    'v -m --stdout "<?xml version=\"1.0\"?><speak xml:lang=\"fr\"><mark name=\"a\"/>Bonjour, je m&apos;appelle <emphasis>Vocane</emphasis>. Il est 17 h 42 !</speak>"'

# What -x prints, read back with --phonetique, is spoken the same.
for texte in "$phrase" "Les enfants ont vu un bon vin blanc ; ils sont partis." "Est-ce que vous venez ?"; do
    pareil "-x read back: $texte" 'v --stdout "$texte"' 'v --phonetique --stdout "$(v -q -x "$texte")"'
done

# Out of range: clamped, told, spoken.
if v --volume 20 --stdout "$phrase" 2>erreur.txt >a.wav && grep -q "attention : --volume 20 hors de 0..15, ramené à 15" erreur.txt &&
    v --volume 15 --stdout "$phrase" >b.wav && cmp -s a.wav b.wav; then ok "--volume 20 clamped with a warning"; else ko "--volume 20: $(cat erreur.txt)"; fi

# --split=1 on a text of several minutes: livre_01.wav, livre_02.wav...,
# each at least a minute but the last, together as long as one file.
long=$(for i in $(seq 1 120); do printf 'Le train numéro %d partira à l heure, voie %d. ' "$i" "$((i % 9 + 1))"; done)
if v --split=1 -w livre.wav "$long" && v -w entier.wav "$long" && [ ! -e livre.wav ]; then
    python3 - <<'PY' && ok "--split=1" || ko "--split=1: $(ls)"
import glob, sys, wave
noms = sorted(glob.glob("livre_*.wav"))
longueurs = [wave.open(n).getnframes() / 10000 for n in noms]
entier = wave.open("entier.wav").getnframes() / 10000
print("     --split=1:", ", ".join(f"{n} {l:.0f} s" for n, l in zip(noms, longueurs)), f"(one file: {entier:.0f} s)")
sys.exit(not (len(noms) >= 2 and noms[0] == "livre_01.wav" and all(l >= 60 for l in longueurs[:-1])
              and all(l < 60 + 20 for l in longueurs) and abs(sum(longueurs) - entier) < 0.05 * entier))
PY
else
    ko "--split=1 failed"
fi

cd / && rm -rf "$dossier"
exit $((echecs > 0))
