#!/usr/bin/env bash
# Speed of the generator, side by side with espeak-ng on the same text, in
# one run: instructions per second of audio (callgrind: instruction counts
# hold steady on a busy machine) and the real-time factor (wall time of a
# plain run over the audio duration). Start-up, table loading and the
# translation are included on both sides. Sound output is off.
#
#   bench/generation.sh [BUILD [TEXT]]
#     BUILD  build folder holding sortie/vocane, sortie/Vocane.tab and
#            sortie/Baryto.seg (default: build)
#     TEXT   UTF-8 text (default: ../shared/corpus/fr-10k.txt beside the checkout)
#
# Goal: vocane at most a tenth of espeak-ng's instructions per second of audio.
# Needs valgrind, espeak-ng and python3 (Debian packages of the same names).
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
texte=${2:-$racine/../shared/corpus/fr-10k.txt}
[ -d "$build" ] || { echo "generation.sh: no build folder $build" >&2; exit 1; }
build=$(cd "$build" && pwd)
texte=$(cd "$(dirname "$texte")" && pwd)/$(basename "$texte")
sortie=$build/sortie
vocane=$sortie/vocane

for f in "$vocane" "$sortie/Vocane.tab" "$sortie/Baryto.seg"; do
  if [ ! -e "$f" ]; then
    echo "generation.sh: $f is missing; build it with: cmake --build $build --target vocane donnees" >&2
    exit 1
  fi
done
[ -r "$texte" ] || { echo "generation.sh: cannot read $texte" >&2; exit 1; }
for p in valgrind espeak-ng python3; do
  command -v "$p" >/dev/null || { echo "generation.sh: $p is not installed" >&2; exit 1; }
done

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# Seconds of audio in a WAVE file, from its header.
duree() { python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(w.getnframes() / w.getframerate())' "$1"; }

# Wall-clock seconds of a command (best of three, to damp the noise).
chrono() {
  local meilleur=""
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s.%N)
    meilleur=$(python3 -c "import sys; a=float(sys.argv[2])-float(sys.argv[1]); b=sys.argv[3]; print(a if b=='' else min(a,float(b)))" "$t0" "$t1" "$meilleur")
  done
  echo "$meilleur"
}

# Instructions of a command and all its threads under callgrind.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$travail/callgrind.%p" "$@" 2>"$travail/valgrind.log" >/dev/null
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$travail/valgrind.log" | tail -n 1
}

# Run from the build's output folder, where the engine finds its data.
cd "$sortie"
commande_vocane=("$vocane" -q -w "$travail/vocane.wav" -f "$texte")
commande_espeak=(espeak-ng -v fr -w "$travail/espeak.wav" -f "$texte")

"${commande_vocane[@]}"
"${commande_espeak[@]}"
audio_vocane=$(duree "$travail/vocane.wav")
audio_espeak=$(duree "$travail/espeak.wav")

temps_vocane=$(chrono "${commande_vocane[@]}")
temps_espeak=$(chrono "${commande_espeak[@]}")
instr_vocane=$(instructions "${commande_vocane[@]}")
instr_espeak=$(instructions "${commande_espeak[@]}")

python3 - "$audio_vocane" "$temps_vocane" "$instr_vocane" "$audio_espeak" "$temps_espeak" "$instr_espeak" "$texte" <<'PY'
import sys
av, tv, iv, ae, te, ie = map(float, sys.argv[1:7])
print(f"text: {sys.argv[7]}")
print(f"{'':12}{'audio s':>10}{'instr':>16}{'instr/s audio':>16}{'wall s':>10}{'RTF':>10}")
for nom, a, i, t in (("vocane", av, iv, tv), ("espeak-ng", ae, ie, te)):
    print(f"{nom:12}{a:10.1f}{i:16.0f}{i / a:16.0f}{t:10.3f}{t / a:10.5f}")
ratio = (iv / av) / (ie / ae)
print(f"vocane / espeak-ng: instructions per second of audio {ratio:.4f} (goal <= 0.1), "
      f"real-time factor {(tv / av) / (te / ae):.4f}")
PY
