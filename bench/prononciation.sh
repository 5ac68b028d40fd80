#!/bin/sh
# Pronunciation of Vocane beside espeak-ng, on the test set of the French
# table (tests/langue/*.tsv, IPA written by hand).
#
#   bench/prononciation.sh [BUILD_DIR] [SET.tsv ... | bench/reel | bench/reel-controle]
#
# For every entry: the expected IPA, Vocane's (vocane --ipa) and espeak-ng's
# (espeak-ng -v fr -q --ipa), each marked = when it matches the expected
# one, then the accuracy and the time of each engine. Both outputs are
# folded the same way as in the test: no stress, length or word marks, no
# spaces, ɑ→a ɔ→o œ→ø (distinctions the Vocane inventory lacks).
# Words are read as one-word sentences ("mot.").
#
# A set named familles*.tsv (text, IPA, family) is read twice by each
# engine: every item alone, exactly as written, and inside the carrier
# sentence "Il a dit : ITEM, voilà." (expected: "il a di" + IPA + "vwala").
# It prints the accuracy per family and overall for both engines in both
# readings, then the misses, and the items Vocane says differently alone
# and in the sentence. espeak-ng reads all items of one reading in one
# process (one line per item, a separator line between items); Vocane cuts
# its input into requests only when it is long, so it runs once per item.
#
# The real-text set (bench/reel: sentences drawn from French manual pages,
# message catalogues and package descriptions) is scored word by word by
# bench/reel/juger.py, and so is its control set (bench/reel-controle, never
# tuned on); their sections come after the other sets when their reference/
# folders hold references, or alone when such folders are the only sets
# asked for.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
[ $# -gt 0 ] && shift
reel=
if [ $# -eq 0 ]; then
    set -- "$racine/tests/langue/mots.tsv" "$racine/tests/langue/mots-inedits.tsv" "$racine/tests/langue/phrases.tsv" "$racine/tests/langue/familles.tsv" "$racine/tests/langue/familles-regles.tsv" "$racine/tests/langue/familles-lexique.tsv" "$racine/tests/langue/familles-adresses.tsv"
    for d in "$racine/bench/reel" "$racine/bench/reel-controle"; do
        ls "$d"/reference/*.tsv >/dev/null 2>&1 && reel="$reel $d"
    done
else
    # A folder among the sets is the real-text set; the files stay in order.
    n=$#
    while [ "$n" -gt 0 ]; do
        a=$1; shift; n=$((n - 1))
        if [ -d "$a" ]; then reel="$reel $a"; else set -- "$@" "$a"; fi
    done
fi
vocane=$build/sortie/vocane
[ -x "$vocane" ] || { echo "no $vocane: build the target vocane and donnees first" >&2; exit 1; }
command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed (apt-get install espeak-ng)" >&2; exit 1; }

[ $# -eq 0 ] || python3 - "$vocane" "$@" <<'PY'
import os, subprocess, sys, time, unicodedata
from concurrent.futures import ThreadPoolExecutor
vocane, fichiers = sys.argv[1], sys.argv[2:]

def plier(s):
    s = unicodedata.normalize("NFD", s)
    for a, b in (("ɑ", "a"), ("ɔ", "o"), ("œ", "ø"), ("g", "ɡ"), ("r", "ʁ"), ("ɜ", "ə"), ("ɐ", "a")):
        s = s.replace(a, b)
    for x in "ˈˌː‿ \n-_'.":
        s = s.replace(x, "")
    return unicodedata.normalize("NFC", s)

def lancer(cmd):
    t = time.perf_counter()
    r = subprocess.run(cmd, capture_output=True, text=True).stdout
    return r, time.perf_counter() - t


PORTEUR = ("Il a dit : ", ", voilà.")
PORTEUR_API = ("iladi", "vwala")
SEPARATEUR = "zbrouf"

def plier_espeak(s):
    # espeak-ng writes the glide of "nuit", "huit" as the vowel y.
    return plier(s).replace("yi", "ɥi")

def espeak_lot(textes):
    # One process, one line per text; each line is read as a text of its own.
    entree = "".join(t + "\n" + SEPARATEUR + "\n" for t in textes)
    t = time.perf_counter()
    r = subprocess.run(["espeak-ng", "-v", "fr", "-q", "--ipa"], input=entree,
                       capture_output=True, text=True).stdout
    sep = plier(subprocess.run(["espeak-ng", "-v", "fr", "-q", "--ipa", SEPARATEUR],
                               capture_output=True, text=True).stdout)
    morceaux, cour = [], []
    for ligne in r.splitlines():
        if plier(ligne) == sep:
            morceaux.append(" ".join(cour)); cour = []
        else:
            cour.append(ligne)
    if len(morceaux) != len(textes):
        sys.exit(f"espeak-ng: {len(morceaux)} outputs for {len(textes)} items")
    return [plier_espeak(m) for m in morceaux], time.perf_counter() - t

def vocane_lot(textes):
    t = time.perf_counter()
    with ThreadPoolExecutor(2) as ex:
        r = list(ex.map(lambda x: plier(lancer([vocane, "--ipa", "-q", "--", x])[0]), textes))
    return r, time.perf_counter() - t

def familles(f):
    items = []
    for ligne in open(f, encoding="utf-8"):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        texte, api, famille = ligne.rstrip("\n").split("\t")[:3]
        items.append((texte, plier(api), famille))
    textes = [t for t, _, _ in items]
    phrases = [PORTEUR[0] + t + PORTEUR[1] for t in textes]
    attendus = [a for _, a, _ in items]
    attendus_p = [PORTEUR_API[0] + a + PORTEUR_API[1] for a in attendus]
    va, tva = vocane_lot(textes)
    vp, tvp = vocane_lot(phrases)
    ea, tea = espeak_lot(textes)
    ep, tep = espeak_lot(phrases)
    print(f"== {f}: {len(items)} items, alone and in \"{PORTEUR[0]}...{PORTEUR[1]}\"")
    noms = list(dict.fromkeys(fam for _, _, fam in items))
    def pc(j, n): return f"{100*j/n:5.1f}"
    print(f"{'family':24} {'n':>4} | {'vocane':>6} {'alone':>6} {'phrase':>6} | {'espeak':>6} {'alone':>6} {'phrase':>6}")
    tot = [0]*5
    for nom in noms:
        ix = [i for i, it in enumerate(items) if it[2] == nom]
        n = len(ix)
        c = [sum(va[i] == attendus[i] for i in ix), sum(vp[i] == attendus_p[i] for i in ix),
             sum(ea[i] == attendus[i] for i in ix), sum(ep[i] == attendus_p[i] for i in ix)]
        for k in range(4): tot[k] += c[k]
        tot[4] += n
        print(f"{nom:24} {n:4} | {pc(c[0]+c[1], 2*n):>6} {pc(c[0], n):>6} {pc(c[1], n):>6} | "
              f"{pc(c[2]+c[3], 2*n):>6} {pc(c[2], n):>6} {pc(c[3], n):>6}")
    n = tot[4]
    print(f"{'overall':24} {n:4} | {pc(tot[0]+tot[1], 2*n):>6} {pc(tot[0], n):>6} {pc(tot[1], n):>6} | "
          f"{pc(tot[2]+tot[3], 2*n):>6} {pc(tot[2], n):>6} {pc(tot[3], n):>6}")
    print(f"-- time: vocane {tva + tvp:.1f} s ({2*n} processes), espeak-ng {tea + tep:.1f} s (2 processes)\n")
    print("misses (= right; alone / in the sentence, the carrier left out when it is intact)")
    def coeur(s):
        a, b = PORTEUR_API
        return s[len(a):len(s)-len(b)] if s.startswith(a) and s.endswith(b) else "[" + s + "]"
    for i, (texte, api, fam) in enumerate(items):
        ok = (va[i] == api, vp[i] == attendus_p[i], ea[i] == api, ep[i] == attendus_p[i])
        if all(ok):
            continue
        m = lambda b, s: ("=" if b else " ") + s
        print(f"{fam:22} {texte:24} {api:26} vocane {m(ok[0], va[i])} / {m(ok[1], coeur(vp[i]))}"
              f"   espeak-ng {m(ok[2], ea[i])} / {m(ok[3], coeur(ep[i]))}")
    differents = [i for i in range(n) if coeur(vp[i]) != va[i]]
    print(f"\n-- vocane says {len(differents)} of {n} items differently alone and in the sentence")
    print()

for f in fichiers:
    if os.path.basename(f).startswith("familles"):
        familles(f)
        continue
    total = jv = je = 0
    tv = te = 0.0
    print(f"== {f}")
    for ligne in open(f, encoding="utf-8"):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        texte, api = ligne.rstrip("\n").split("\t")[:2]
        if not f.endswith("phrases.tsv"):
            texte += "."
        v, dv = lancer([vocane, "--ipa", "-q", "--", texte])
        e, de = lancer(["espeak-ng", "-v", "fr", "-q", "--ipa", texte])
        tv += dv; te += de
        attendu, v, e = plier(api), plier(v), plier(e)
        total += 1; jv += v == attendu; je += e == attendu
        print(f"{texte:28} {attendu:22} {'=' if v == attendu else ' '} {v:22} {'=' if e == attendu else ' '} {e}")
    print(f"-- {total} entries: vocane {jv} right ({100*jv/total:.1f}%, {tv:.1f} s), "
          f"espeak-ng {je} right ({100*je/total:.1f}%, {te:.1f} s)\n")
PY
for d in $reel; do python3 "$racine/bench/reel/juger.py" "$vocane" --dossier "$d"; done
