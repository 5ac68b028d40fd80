#!/usr/bin/env bash
# Streaming, beside espeak-ng in the same run:
#  - `--stdout` of 10 kB, 100 kB and 1 MB of text (the corpus repeated):
#    time to the first audio byte (past the 44-byte header), peak resident
#    memory, temporary files left, total time (a run is cut after LIMITE s,
#    60 by default; memory is then the peak so far);
#  - through speech-dispatcher (tests/speechd/speechd.sh): time to first
#    audio and stop latency of sd_vocane and sd_espeak-ng.
#
#   bench/flux.sh [BUILD_DIR]      (default: build)
set -u
construction=${1:-build}
vocane=$construction/sortie/vocane
ici=$(cd "$(dirname "$0")" && pwd)
corpus=$ici/../../shared/corpus/fr-10k.txt
limite=${LIMITE:-60}
[ -x "$vocane" ] || { echo "build vocane first"; exit 1; }
[ -f "$corpus" ] || { echo "no corpus at $corpus"; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkdir -p "$dossier/tmp"
export TMPDIR=$dossier/tmp

python3 - "$corpus" "$dossier" <<'PY'
import sys
texte = open(sys.argv[1], encoding="utf-8").read()
for n, nom in ((10_000, "10k"), (100_000, "100k"), (1_000_000, "1M")):
    s = (texte * (n // len(texte) + 1)).encode()[:n]
    while s and (s[-1] & 0xC0) == 0x80:  # whole UTF-8 characters
        s = s[:-1]
    open("%s/%s.txt" % (sys.argv[2], nom), "wb").write(s)
PY

mesurer() { # LABEL COMMAND...
    python3 - "$limite" "$@" <<'PY'
import os, subprocess, sys, time
limite = float(sys.argv[1]); nom = sys.argv[2]; cmd = sys.argv[3:]
t0 = time.monotonic()
p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
fd = p.stdout.fileno(); n = 0; premier = None; coupe = False
while True:
    if time.monotonic() - t0 > limite:
        coupe = True; p.kill(); break
    b = os.read(fd, 1 << 16)
    if not b: break
    n += len(b)
    if premier is None and n > 44: premier = time.monotonic() - t0
_, statut, usage = os.wait4(p.pid, 0)
total = time.monotonic() - t0
print("%-22s first audio %6.1f ms   peak RSS %6.1f MB   %s %7.2f s   %d bytes" % (
    nom, (premier or 0) * 1000, usage.ru_maxrss / 1024, "cut at" if coupe else "total ", total, n))
PY
}

echo "== --stdout (limit ${limite} s per run)"
for taille in 10k 100k 1M; do
    mesurer "vocane $taille" "$vocane" --stdout -f "$dossier/$taille.txt"
    mesurer "espeak-ng $taille" espeak-ng -v fr --stdout -f "$dossier/$taille.txt"
done
echo "temporary files left: $(ls -A "$TMPDIR" | wc -l)"

# The samples of a long text are the requests' samples end to end.
"$vocane" -w "$dossier/long.wav" -f "$dossier/100k.txt"
echo "100 kB to -w: $(( ($(stat -c %s "$dossier/long.wav") - 44) / 2 )) samples, header data length $(od -A n -t u4 -j 40 -N 4 "$dossier/long.wav" | tr -d ' ') bytes"

echo "== speech-dispatcher"
if [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]; then
    VOCANE_BORNE_SPD_MS=100000 bash "$ici/../tests/speechd/speechd.sh" "$construction" espeak-ng
else
    VOCANE_BORNE_SPD_MS=100000 bash "$ici/../tests/speechd/speechd.sh" "$construction"
fi
