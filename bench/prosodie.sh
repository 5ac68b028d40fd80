#!/bin/bash
# Sentence melody of Vocane beside espeak-ng -v fr, in one run: a praat pitch
# track of every sentence of bench/prosodie.tsv, and per sentence the pitch
# range (10th to 90th percentile), the movement at the end (mean of the last
# 15 % of voiced frames against the sentence's median) and, for sentences
# with a comma, the rise before the first pause (highest frame of the 150 ms
# before it against the median), all in semitones.
#   bench/prosodie.sh [BUILD_DIR] [PICTURE.png]
# Needs praat, espeak-ng and python3. With PICTURE, also draws the pitch
# tracks of two sentences, Vocane above espeak-ng.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
image=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
vocane=$build/sortie/vocane
[ -x "$vocane" ] || { echo "no $vocane: build the target vocane and donnees first" >&2; exit 1; }

n=0
while IFS=$'\t' read -r genre texte; do
    case "$genre" in ''|\#*) continue ;; esac
    n=$((n + 1))
    "$vocane" -q -w "$tmp/v$n.wav" "$texte"
    espeak-ng -v fr -w "$tmp/e$n.wav" "$texte"
    praat --run "$racine/bench/prosodie.praat" "$tmp/v$n.wav" > "$tmp/v$n.f0"
    praat --run "$racine/bench/prosodie.praat" "$tmp/e$n.wav" > "$tmp/e$n.f0"
    printf '%s\t%s\n' "$genre" "$texte" >> "$tmp/liste"
done < "$racine/bench/prosodie.tsv"

python3 - "$tmp" <<'PY'
import math, statistics, sys
tmp = sys.argv[1]
liste = [l.rstrip("\n").split("\t") for l in open(f"{tmp}/liste", encoding="utf-8")]

def mesurer(chemin, virgule):
    trames = [tuple(map(float, l.split())) for l in open(chemin) if l.strip()]
    if len(trames) < 5:
        return None
    f = [x for _, x in trames]
    st = lambda a, b: 12 * math.log2(a / b)
    med = statistics.median(f)
    q = statistics.quantiles(f, n=10)
    etendue = st(q[-1], q[0])
    k = max(1, int(len(f) * 0.15))
    fin = st(statistics.mean(f[-k:]), med)
    cont = None
    if virgule:
        for (t0, _), (t1, _) in zip(trames, trames[1:]):
            if t1 - t0 > 0.08:  # the first pause
                avant = [x for t, x in trames if t0 - 0.15 <= t <= t0]
                cont = st(max(avant), med)
                break
    return etendue, fin, cont

def cellule(m, genre):
    if m is None:
        return "     -      -      -"
    e, f, c = m
    return f"{e:6.1f} {f:6.1f} " + (f"{c:6.1f}" if c is not None else "     -")

print(f"{'kind':13} {'sentence':52} | {'vocane: range   end  cont':26} | espeak-ng: range   end  cont")
bilan = {}
for i, (genre, texte) in enumerate(liste, 1):
    virgule = any(c in texte for c in ",;:")
    v = mesurer(f"{tmp}/v{i}.f0", virgule)
    e = mesurer(f"{tmp}/e{i}.f0", virgule)
    print(f"{genre:13} {texte[:52]:52} | {cellule(v, genre):26} | {cellule(e, genre)}")
    for moteur, m in (("vocane", v), ("espeak-ng", e)):
        if m is None:
            continue
        b = bilan.setdefault((moteur, genre), [])
        b.append(m)

print("\nmeans per kind (semitones): range, end movement, continuation rise")
for genre in ("affirmation", "question", "interrogatif", "exclamation", "continuation"):
    ligne = f"{genre:13}"
    for moteur in ("vocane", "espeak-ng"):
        ms = bilan.get((moteur, genre), [])
        if not ms:
            continue
        e = statistics.mean(m[0] for m in ms)
        f = statistics.mean(m[1] for m in ms)
        cs = [m[2] for m in ms if m[2] is not None]
        c = f"{statistics.mean(cs):5.1f}" if cs else "    -"
        ligne += f" | {moteur:9} {e:5.1f} {f:6.1f} {c}"
    print(ligne)
PY

if [ -n "$image" ]; then
    # Sentences 2 (a statement) and 8 (a yes/no question).
    t1=$(grep -v '^#' "$racine/bench/prosodie.tsv" | sed -n 2p | cut -f2)
    t2=$(grep -v '^#' "$racine/bench/prosodie.tsv" | sed -n 8p | cut -f2)
    praat --run "$racine/bench/prosodie_image.praat" "$tmp/v2.wav" "$tmp/e2.wav" "$tmp/v8.wav" "$tmp/e8.wav" \
        "$t1" "$t2" "$(realpath -m "$image")"
    echo "picture: $image"
fi
