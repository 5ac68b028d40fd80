#!/bin/bash
# Measures the voice Baryto on our own output, beside espeak-ng -v fr in the
# same run (both taken through 10000 Hz).
#   bench/voix.sh [BUILD_DIR]       (default: build-voix)
#   DONNEES=DIR bench/voix.sh ...   the engine reads its data files from DIR
#                                   (an older voice, to compare)
# Needs praat, sox, python3-numpy and espeak-ng; pocketsphinx for the
# listener check of ../shared/ecoute/ when it is there.
# Sustained vowels and period boundaries go through vocane-voix-essai (the
# engine's generator fed straight from the voice sources, without the
# sentence melody); everything else goes through the command line, vocane.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build-voix}" && pwd)
sortie=$build/sortie
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
essai() { "$sortie/vocane-voix-essai" --sources "$racine/donnees/voix" --phonemes "$racine/donnees/phonemes.txt" "$@"; }
mesure() { praat --run "$racine/bench/voix_mesure.praat" "$1" "$2"; }
analyse() { /usr/bin/python3 "$racine/bench/voix_analyse.py" "$@"; }
# espeak NAME TEXT: espeak-ng's speech of TEXT, through 10000 Hz.
espeak() { espeak-ng -v fr -w "$tmp/e.raw.wav" "${@:3}" "$2" 2>/dev/null; sox "$tmp/e.raw.wav" -r 10000 "$1"; }
# vocane NAME TEXT [options]
vocane() { "$sortie/vocane" ${DONNEES:+--donnees "$DONNEES"} -q -w "$1" "${@:3}" "$2"; }
corpus=$racine/../shared/corpus

echo "== step detector self-test"
analyse autotest

echo "== F1/F2 at the middle of each oral vowel in running speech (pVt pVt ... in one breath;"
echo "   targets: cible= in donnees/voix/timbres.txt; ok within 8 %)"
# Vocane's phonetic letters and espeak-ng's phoneme names, in the same order.
voyelles_v=(a E e i o u y @ 2)
vocane "$tmp/vv.wav" "patpètpétpitpotpqtputpetpöt" --phonetique
espeak "$tmp/ve.wav" "[[patpEtpetpitpotputpytp@tpYt]]"
mapfile -t lv < <(mesure "$tmp/vv.wav" voyelles)
mapfile -t le < <(mesure "$tmp/ve.wav" voyelles)
if [ ${#lv[@]} -ne 9 ] || [ ${#le[@]} -ne 9 ]; then
    echo "  (found ${#lv[@]} and ${#le[@]} voiced stretches instead of 9)"
fi
pires=0
for i in "${!voyelles_v[@]}"; do
    v=${voyelles_v[$i]}
    read -r c1 c2 <<<"$(awk -v n="$v" '$1==n { for (i=2;i<=NF;i++) if ($i ~ /^cible=/) { split(substr($i,7),f,","); print f[1], f[2] } }' "$racine/donnees/voix/timbres.txt")"
    read -r _ _ f1 f2 <<<"${lv[$i]:-0 0 0 0}"
    read -r _ _ g1 g2 <<<"${le[$i]:-0 0 0 0}"
    awk -v v="$v" -v f1="$f1" -v f2="$f2" -v c1="$c1" -v c2="$c2" -v g1="$g1" -v g2="$g2" 'BEGIN {
        e1 = (f1 - c1) / c1 * 100; e2 = (f2 - c2) / c2 * 100
        h1 = (g1 - c1) / c1 * 100; h2 = (g2 - c2) / c2 * 100
        ok = (e1 < 8 && e1 > -8 && e2 < 8 && e2 > -8) ? "ok " : "OFF"
        printf "  %-2s target %4d/%4d  vocane %4d/%4d (%+5.1f/%+5.1f %%) %s  espeak-ng %4d/%4d (%+5.1f/%+5.1f %%)\n", v, c1, c2, f1, f2, e1, e2, ok, g1, g2, h1, h2 }'
done

echo "== the same vowels at the lowest and highest pitch steps (F1/F2, Hz)"
for h in 0 15; do
    vocane "$tmp/vh.wav" "patpètpétpitpotpqtputpetpöt" --phonetique --hauteur "$h"
    ligne="  vocane at $h: "
    i=0
    while read -r _ _ f1 f2; do ligne+="${voyelles_v[$i]:-?} $f1/$f2  "; i=$((i + 1)); done < <(mesure "$tmp/vh.wav" voyelles)
    echo "$ligne"
done

echo "== abrupt steps per second of speech (corpus sentences)"
phrases=("$(cat "$corpus/fr-short.txt")")
while IFS= read -r p; do phrases+=("$p"); done < <(tr '\n' ' ' <"$corpus/fr-10k.txt" | grep -o '[^.!?]*[.!?]' | sed 's/^ *//' | sed -n '2,4p;13,14p')
fv=(); fe=()
for i in "${!phrases[@]}"; do
    vocane "$tmp/jv$i.wav" "${phrases[$i]}"; fv+=("$tmp/jv$i.wav")
    espeak "$tmp/je$i.wav" "${phrases[$i]}"; fe+=("$tmp/je$i.wav")
done
read -r sv nv dv <<<"$(analyse joints "${fv[@]}")"
read -r se ne de <<<"$(analyse joints "${fe[@]}")"
echo "  ${#phrases[@]} sentences: vocane $sv per second ($nv in $dv s), espeak-ng $se per second ($ne in $de s)"

echo "== stop bursts in aCa: peak against the next vowel's peak (target -12..-25 dB),"
echo "   high band 3.5-5 kHz minus 0.5-2 kHz (dB), spectral peak (Hz)"
for c in p t k b d g; do
    vocane "$tmp/s.wav" "a${c}a" --phonetique
    espeak "$tmp/se.wav" "[[a${c}a]]"
    read -r n1 h1 p1 <<<"$(analyse salve "$tmp/s.wav")"
    read -r n2 h2 p2 <<<"$(analyse salve "$tmp/se.wav")"
    printf "  %s  vocane %6s dB, tilt %6s dB, peak %5s Hz   espeak-ng %6s dB, tilt %6s dB, peak %5s Hz\n" "$c" "$n1" "$h1" "$p1" "$n2" "$h2" "$p2"
done

echo "== fricatives in aCa: spectral peak (Hz), peak above the 1-5 kHz mean (dB), level against the"
echo "   vowels (dB), modulation of the noise at the pitch rate against other rates (dB)"
for c in s S f v z Z; do
    case $c in S) cv=c;; Z) cv=j;; *) cv=$c;; esac
    vocane "$tmp/f.wav" "a${cv}a" --phonetique
    espeak "$tmp/fe.wav" "[[a${c}a]]"
    printf "  %s  vocane %-24s espeak-ng %s\n" "$c" "$(analyse fricative "$tmp/f.wav")" "$(analyse fricative "$tmp/fe.wav")"
done

phrase="Bonjour, je m'appelle Vocane. Quelle heure est-il ?"
echo "== pitch jumps (consecutive periods more than 5 % apart) per second of voicing, at each pitch step"
ligne="  vocane "
for h in $(seq 0 15); do
    vocane "$tmp/h.wav" "$phrase" --hauteur "$h"
    mesure "$tmp/h.wav" impulsions >"$tmp/p.txt"
    ligne+="$h:$(analyse sauts "$tmp/p.txt" | cut -d' ' -f1) "
done
echo "$ligne"
ligne="  espeak-ng -p "
for p in 0 25 50 75 99; do
    espeak "$tmp/h.wav" "$phrase" -p "$p"
    mesure "$tmp/h.wav" impulsions >"$tmp/p.txt"
    ligne+="$p:$(analyse sauts "$tmp/p.txt" | cut -d' ' -f1) "
done
echo "$ligne"

echo "== F1/F2 in the middle of each sustained vowel, through vocane-voix-essai (targets: cible=, within 8 %)"
for v in a E @ o u y i e 2; do
    essai -o "$tmp/v.wav" "$v" 2>/dev/null
    read -r f1 f2 <<<"$(mesure "$tmp/v.wav" formants)"
    read -r c1 c2 <<<"$(awk -v n="$v" '$1==n { for (i=2;i<=NF;i++) if ($i ~ /^cible=/) { split(substr($i,7),f,","); print f[1], f[2] } }' "$racine/donnees/voix/timbres.txt")"
    awk -v v="$v" -v f1="$f1" -v f2="$f2" -v c1="$c1" -v c2="$c2" 'BEGIN {
        e1 = (f1 - c1) / c1 * 100; e2 = (f2 - c2) / c2 * 100
        ok = (e1 < 8 && e1 > -8 && e2 < 8 && e2 > -8) ? "ok" : "OFF"
        printf "  %-2s F1 %4d (target %4d, %+5.1f %%)  F2 %4d (target %4d, %+5.1f %%)  %s\n", v, f1, c1, e1, f2, c2, e2, ok }'
done

if [ -x "$sortie/vocane" ] && [ -f "$sortie/Vocane.tab" ]; then
    parle() { "$sortie/vocane" ${DONNEES:+--donnees "$DONNEES"} -q "$@"; }
else
    echo "(no engine in $sortie: pitch, rate and volume through vocane-voix-essai)"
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

echo "== clicks at period boundaries (vocane-voix-essai)"
essai -o "$tmp/c.wav" --periodes "b ~ o Z u R _, Z @ m a p E l v o k a n _. k E l 2 R E t i l _?" >"$tmp/p.txt" 2>/dev/null
/usr/bin/python3 "$racine/bench/voix_clics.py" "$tmp/c.wav" "$tmp/p.txt"

echo "== demo spectrogram"
parle -w "$tmp/demo.wav" "$phrase"
sox "$tmp/demo.wav" -n spectrogram -x 1200 -y 300 -z 70 -t "$phrase" -o "$build/demo-voix.png"
echo "  $build/demo-voix.png ($(soxi -D "$tmp/demo.wav") s)"

echo "== listener check (../shared/ecoute)"
if [ -x "$racine/../shared/ecoute/ecoute.sh" ]; then
    echo "  vocane:    $(SYNTH="'$sortie/vocane' -q -w \"\$1\" \"\$2\"" "$racine/../shared/ecoute/ecoute.sh" | tail -1)"
    echo "  espeak-ng: $("$racine/../shared/ecoute/ecoute.sh" | tail -1)"
else
    echo "  (../shared/ecoute not found)"
fi
