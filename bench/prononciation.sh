#!/bin/sh
# Pronunciation of Vocane beside espeak-ng, on the test set of the French
# table (tests/langue/*.tsv, IPA written by hand).
#
#   bench/prononciation.sh [BUILD_DIR] [SET.tsv ...]
#
# For every entry: the expected IPA, Vocane's (vocane --ipa) and espeak-ng's
# (espeak-ng -v fr -q --ipa), each marked = when it matches the expected
# one, then the accuracy and the time of each engine. Both outputs are
# folded the same way as in the test: no stress, length or word marks, no
# spaces, ɑ→a ɔ→o œ→ø (distinctions the Vocane inventory lacks).
# Words are read as one-word sentences ("mot.").
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$racine/tests/langue/mots.tsv" "$racine/tests/langue/mots-inedits.tsv" "$racine/tests/langue/phrases.tsv"
vocane=$build/sortie/vocane
[ -x "$vocane" ] || { echo "no $vocane: build the target vocane and donnees first" >&2; exit 1; }
command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed (apt-get install espeak-ng)" >&2; exit 1; }

exec python3 - "$vocane" "$@" <<'PY'
import subprocess, sys, time, unicodedata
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

for f in fichiers:
    total = jv = je = 0
    tv = te = 0.0
    print(f"== {f}")
    for ligne in open(f, encoding="utf-8"):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        texte, api = ligne.rstrip("\n").split("\t")[:2]
        if not f.endswith("phrases.tsv"):
            texte += "."
        v, dv = lancer([vocane, "--ipa", "-q", texte])
        e, de = lancer(["espeak-ng", "-v", "fr", "-q", "--ipa", texte])
        tv += dv; te += de
        attendu, v, e = plier(api), plier(v), plier(e)
        total += 1; jv += v == attendu; je += e == attendu
        print(f"{texte:28} {attendu:22} {'=' if v == attendu else ' '} {v:22} {'=' if e == attendu else ' '} {e}")
    print(f"-- {total} entries: vocane {jv} right ({100*jv/total:.1f}%, {tv:.1f} s), "
          f"espeak-ng {je} right ({100*je/total:.1f}%, {te:.1f} s)\n")
PY
