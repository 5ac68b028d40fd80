#!/bin/bash
# Measures the voice Baryto on our own output.
#   bench/voix.sh [BUILD_DIR]       (default: build-voix)
# Needs praat, sox and python3-numpy. Vowels and period boundaries go through
# vocane-voix-essai (a model of the generator that gives the engine's samples);
# pitch, rate and volume steps and the demo go through the engine, vocane.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build-voix}
sortie=$build/sortie
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
essai() { "$sortie/vocane-voix-essai" --sources "$racine/donnees/voix" --phonemes "$racine/donnees/phonemes.txt" "$@"; }
mesure() { praat --run "$racine/bench/voix_mesure.praat" "$1" "$2"; }

echo "== F1/F2 in the middle of each sustained vowel (target from donnees/voix/timbres.txt, within 15 %)"
for v in a E @ o u y i e 2; do
    essai -o "$tmp/v.wav" "$v" 2>/dev/null
    read -r f1 f2 <<<"$(mesure "$tmp/v.wav" formants)"
    read -r c1 c2 <<<"$(awk -v n="$v" '$1==n { for (i=2;i<=NF;i++) if ($i ~ /^F=/) { split(substr($i,3),f,","); print f[1], f[2] } }' "$racine/donnees/voix/timbres.txt")"
    awk -v v="$v" -v f1="$f1" -v f2="$f2" -v c1="$c1" -v c2="$c2" 'BEGIN {
        e1 = (f1 - c1) / c1 * 100; e2 = (f2 - c2) / c2 * 100
        ok = (e1 < 15 && e1 > -15 && e2 < 15 && e2 > -15) ? "ok" : "OFF"
        printf "  %-2s F1 %4d (target %4d, %+5.1f %%)  F2 %4d (target %4d, %+5.1f %%)  %s\n", v, f1, c1, e1, f2, c2, e2, ok }'
done

phrase="Bonjour, je m'appelle Vocane. Quelle heure est-il ?"
if [ -x "$sortie/vocane" ] && [ -f "$sortie/Vocane.tab" ]; then
    parle() { "$sortie/vocane" -q "$@"; }
else
    echo "(no engine in $sortie: pitch, rate and volume through the model)"
    parle() { local w=""; local args=(); while [ $# -gt 0 ]; do case $1 in
        -w) w=$2; shift 2;; --hauteur) args+=(-h "$2"); shift 2;; --debit) args+=(-d "$2"); shift 2;;
        --volume) args+=(-v "$2"); shift 2;; *) shift;; esac; done
        essai -o "$w" "${args[@]}" "b ~ o Z u R _, Z @ m a p E l v o k a n _." 2>/dev/null; }
fi

echo "== F0 at each pitch step (monotonic; default 6 in the baritone range)"
ligne="  "
for h in $(seq 0 15); do
    parle --hauteur "$h" -w "$tmp/h.wav" "$phrase"
    ligne+="$h:$(mesure "$tmp/h.wav" hauteur) "
done
echo "$ligne"

echo "== duration at each rate step (monotonic; -1 means \"unchanged\" to the engine and repeats the step before)"
ligne="  "
for d in $(seq -2 15); do
    parle --debit "$d" -w "$tmp/d.wav" "$phrase"
    ligne+="$d:$(soxi -D "$tmp/d.wav" | awk '{printf "%.2fs", $1}') "
done
echo "$ligne"

echo "== loudness (RMS dBFS) at each volume step (monotonic), and peak"
ligne="  "
for v in $(seq 0 15); do
    parle --volume "$v" -w "$tmp/v.wav" "$phrase"
    ligne+="$v:$(mesure "$tmp/v.wav" intensite) "
done
echo "$ligne"
parle --volume 15 -w "$tmp/v.wav" "$phrase"
echo "  peak at volume 15: $(sox "$tmp/v.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {printf "%.3f of full scale", $3}')"

echo "== clicks at period boundaries (model)"
essai -o "$tmp/c.wav" --periodes "b ~ o Z u R _, Z @ m a p E l v o k a n _. k E l 2 R E t i l _?" >"$tmp/p.txt" 2>/dev/null
/usr/bin/python3 "$racine/bench/voix_clics.py" "$tmp/c.wav" "$tmp/p.txt"

echo "== demo spectrogram"
parle -w "$tmp/demo.wav" "$phrase"
sox "$tmp/demo.wav" -n spectrogram -x 1200 -y 300 -z 70 -t "$phrase" -o "$build/demo-voix.png"
echo "  $build/demo-voix.png ($(soxi -D "$tmp/demo.wav") s)"
