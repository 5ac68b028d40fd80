#!/usr/bin/env bash
# Words per minute of each rate step (--debit -2..15) on a French text, for
# the table that maps espeak-ng's -s onto Vocane's steps
# (outils/vocane/options.cpp), beside espeak-ng -v fr at a few -s values.
# Words are counted as wc -w counts them; the length is that of the WAVE.
#
#   bench/mots_minute.sh [BUILD [TEXT]]
#     BUILD  build folder holding sortie/vocane and its data (default: build)
#     TEXT   UTF-8 text (default: ../shared/corpus/fr-10k.txt beside the checkout)
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
texte=${2:-$racine/../shared/corpus/fr-10k.txt}
vocane=$build/sortie/vocane
[ -x "$vocane" ] || { echo "mots_minute.sh: $vocane is missing" >&2; exit 1; }
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

mots=$(wc -w <"$texte")
duree() { soxi -D "$1"; }
par_minute() { python3 -c "import sys; print(round($mots * 60 / float(sys.argv[1])))" "$1"; }

echo "words: $mots"
echo "debit  seconds  words/min"
for d in $(seq -2 15); do
  "$vocane" -q --debit "$d" -f "$texte" -w "$travail/v.wav"
  s=$(duree "$travail/v.wav")
  printf '%5d  %7.1f  %5d\n' "$d" "$s" "$(par_minute "$s")"
done
if command -v espeak-ng >/dev/null; then
  echo "espeak-ng -v fr"
  for s in 80 175 300 450; do
    espeak-ng -v fr -s "$s" -f "$texte" -w "$travail/e.wav"
    e=$(duree "$travail/e.wav")
    printf '  -s %3d  %7.1f  %5d\n' "$s" "$e" "$(par_minute "$e")"
  done
fi
