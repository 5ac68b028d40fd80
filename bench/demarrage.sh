#!/usr/bin/env bash
# Start-up and memory, side by side with espeak-ng -v fr in one run.
#
#   bench/demarrage.sh [BUILD]     (default: build)
#
# Three figures for each program, all counted by callgrind (instruction
# counts hold steady on a busy machine; every thread of the process counts):
#
#  start-up      the instructions of a whole run with an empty text written to
#                a WAVE file (`vocane -w F ""`, `espeak-ng -v fr -w F ""`):
#                the dynamic loader, static initialisation, reading the data
#                files, an empty WAVE file, exit. No sample is made, so this
#                is what a process spends before its first sample. It is
#                split by the object that executed the instructions (the
#                dynamic loader ld.so, the program itself, the C++ runtime,
#                the C library with libm, the others). As a cross-check, the
#                instructions of the one word "Bonjour", less its audio
#                seconds times the cost of an audio second, is printed beside.
#  peak memory   the peak resident set (/usr/bin/time -f %M, median of five
#                runs) of speaking the short sentence of the corpus into a
#                WAVE file.
#  per audio s   the instructions of speaking the 10 kB text into a WAVE file
#                over its audio seconds, start-up included (as generation.sh
#                prints it), and the same with the start-up taken off.
#
# Texts: ../shared/corpus/ beside the repository (fr-short.txt, fr-10k.txt),
# or the folder named by VOCANE_CORPUS.
# Needs valgrind, espeak-ng, python3 and GNU time (/usr/bin/time).
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
corpus=${VOCANE_CORPUS:-$racine/../shared/corpus}
[ -d "$build" ] || { echo "demarrage.sh: no build folder $build" >&2; exit 1; }
build=$(cd "$build" && pwd)
sortie=$build/sortie
vocane=$sortie/vocane
court=$corpus/fr-short.txt
long=$corpus/fr-10k.txt

for f in "$vocane" "$sortie/Vocane.tab" "$sortie/Baryto.seg"; do
  if [ ! -e "$f" ]; then
    echo "demarrage.sh: $f is missing; build it with: cmake --build $build --target vocane donnees" >&2
    exit 1
  fi
done
for f in "$court" "$long"; do
  [ -r "$f" ] || { echo "demarrage.sh: cannot read $f (VOCANE_CORPUS names another folder)" >&2; exit 1; }
done
for p in valgrind callgrind_annotate espeak-ng python3 /usr/bin/time; do
  command -v "$p" >/dev/null || { echo "demarrage.sh: $p is not installed" >&2; exit 1; }
done

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# callgrind NAME COMMAND...: runs COMMAND under callgrind, its profile in
# $travail/NAME.cg.
callgrind() {
  local nom=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$travail/$nom.cg" "$@" \
    >/dev/null 2>"$travail/$nom.valgrind" || {
    echo "demarrage.sh: $* failed under valgrind:" >&2
    cat "$travail/$nom.valgrind" >&2
    exit 1
  }
}

# pic COMMAND...: peak resident set in kB, median of five runs.
pic() {
  local i
  for i in 1 2 3 4 5; do
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
  done | sort -n | sed -n 3p
}

cd "$sortie"
if [[ $(ldd "$vocane") == *libstdc++* ]]; then
  echo "vocane loads libstdc++.so.6 (configured with VOCANE_STDCXX_STATIQUE=OFF)"
else
  echo "vocane carries its C++ runtime (configured with VOCANE_STDCXX_STATIQUE=ON)"
fi
callgrind v_vide "$vocane" -w "$travail/v_vide.wav" ""
callgrind e_vide espeak-ng -v fr -w "$travail/e_vide.wav" ""
callgrind v_mot "$vocane" -w "$travail/v_mot.wav" Bonjour
callgrind e_mot espeak-ng -v fr -w "$travail/e_mot.wav" Bonjour
callgrind v_long "$vocane" -w "$travail/v_long.wav" -f "$long"
callgrind e_long espeak-ng -v fr -w "$travail/e_long.wav" -f "$long"
pic_v=$(pic "$vocane" -w "$travail/v_court.wav" -f "$court")
pic_e=$(pic espeak-ng -v fr -w "$travail/e_court.wav" -f "$court")

python3 - "$travail" "$pic_v" "$pic_e" "$long" <<'PY'
import os, re, sys, wave

travail, pic_v, pic_e, texte = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]

def secondes(nom):
    with wave.open(os.path.join(travail, nom + ".wav")) as w:
        return w.getnframes() / w.getframerate()

def par_objet(nom):
    """Self instructions of each object (file) in a callgrind profile."""
    noms, couts = {}, {}
    objet, apres_appel = "?", False
    with open(os.path.join(travail, nom + ".cg")) as f:
        for ligne in f:
            if ligne.startswith(("ob=", "cob=")):
                # Names are compressed: "(n) name" the first time, "(n)" after,
                # the first time possibly in a callee's line.
                cle, valeur = ligne.rstrip("\n").split("=", 1)
                m = re.match(r"\((\d+)\)(?: (.*))?$", valeur)
                if m and m.group(2):
                    noms[m.group(1)] = m.group(2)
                if cle == "ob":
                    objet = noms[m.group(1)] if m else valeur.strip()
            elif ligne.startswith("calls="):
                apres_appel = True
            elif ligne[:1].isdigit() or ligne[:1] in "+-*":
                champs = ligne.split()
                if apres_appel:
                    apres_appel = False
                elif len(champs) > 1:
                    couts[objet] = couts.get(objet, 0) + int(champs[1])
    return couts

def groupes(couts, programme):
    g = {"ld.so": 0, "program": 0, "libstdc++": 0, "libc+libm": 0, "others": 0}
    for objet, n in couts.items():
        base = os.path.basename(objet)
        if base.startswith("ld-linux"):
            g["ld.so"] += n
        elif base == programme or base.startswith("libespeak-ng") or base.startswith("libvocane"):
            g["program"] += n
        elif base.startswith("libstdc++"):
            g["libstdc++"] += n
        elif base.startswith(("libc.so", "libm.so")):
            g["libc+libm"] += n
        else:
            g["others"] += n
    return g

vide = {p: par_objet(p + "_vide") for p in "ve"}
g = {"v": groupes(vide["v"], "vocane"), "e": groupes(vide["e"], "espeak-ng")}
total = {p: sum(vide[p].values()) for p in "ve"}
mot = {p: sum(par_objet(p + "_mot").values()) for p in "ve"}
long_ = {p: sum(par_objet(p + "_long").values()) for p in "ve"}
audio_mot = {p: secondes(p + "_mot") for p in "ve"}
audio_long = {p: secondes(p + "_long") for p in "ve"}
marginal = {p: (long_[p] - total[p]) / audio_long[p] for p in "ve"}
pic = {"v": pic_v, "e": pic_e}

def m(n):
    return f"{n / 1e6:.2f} M"

print(f"{'':34}{'vocane':>14}{'espeak-ng':>14}{'ratio':>9}")
def ligne(titre, v, e, fmt=m):
    ratio = f"{v / e:9.3f}" if e else ""
    print(f"{titre:34}{fmt(v):>14}{fmt(e):>14}{ratio}")
ligne("start-up, empty text (instr)", total["v"], total["e"])
for k in ("ld.so", "program", "libstdc++", "libc+libm", "others"):
    ligne(f"  of which {k}", g["v"][k], g["e"][k])
ligne("'Bonjour' less its audio (instr)", mot["v"] - audio_mot["v"] * marginal["v"],
      mot["e"] - audio_mot["e"] * marginal["e"])
ligne("peak resident, short sentence", pic["v"], pic["e"], lambda k: f"{k / 1024:.2f} MB")
ligne("instr per audio s, 10 kB", long_["v"] / audio_long["v"], long_["e"] / audio_long["e"])
ligne("  less the start-up", marginal["v"], marginal["e"])
print(f"(10 kB text: {texte}; audio {audio_long['v']:.1f} s vocane, {audio_long['e']:.1f} s espeak-ng)")
PY
