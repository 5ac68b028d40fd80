#!/usr/bin/env bash
# The command line writes speech as it is made:
#  - standard input is spoken line by line as it arrives: the first
#    sentence's audio is out while the second line is still to come;
#  - a text of several requests makes one WAVE stream whose samples are the
#    requests' samples end to end, with no temporary file;
#  - its header's lengths are filled in on a file, left open on a pipe.
#
#   flux.sh VOCANE DOSSIER
set -u
vocane=$1
dossier=$2/flux
rm -rf "$dossier"
mkdir -p "$dossier/tmp"
export TMPDIR=$dossier/tmp
echecs=0
echec() { echo "FAIL $*"; echecs=$((echecs + 1)); }
lire32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

# 1. Line by line: 3 s between the lines; what is out after 2 s is the whole
# first sentence (its WAVE as the command line writes it alone).
"$vocane" --stdout "Bonjour." >"$dossier/bonjour.wav"
attendu=$(stat -c %s "$dossier/bonjour.wav")
(printf 'Bonjour.\n'; sleep 3; printf 'Au revoir.\n') | "$vocane" --stdout >"$dossier/deux.wav" &
pid=$!
sleep 2
tot=$(stat -c %s "$dossier/deux.wav")
if [ "$tot" -lt "$attendu" ]; then
    echec "line by line: $tot bytes out after 2 s, the first sentence is $attendu"
else
    echo "ok   line by line: $tot bytes out before the second line ($attendu for the first sentence)"
fi
wait "$pid"
"$vocane" --stdout "Au revoir." >"$dossier/revoir.wav"
if ! cmp -s <(tail -c +45 "$dossier/deux.wav") <(cat <(tail -c +45 "$dossier/bonjour.wav") <(tail -c +45 "$dossier/revoir.wav"))
then
    echec "line by line: the stream is not the two sentences end to end"
fi

# 2. Three paragraphs of about 6 kB: three requests, cut at the line ends.
python3 - "$dossier" <<'PY'
import sys
d = sys.argv[1]
paragraphes = []
for p in range(3):
    phrases = ["Le train numéro %d partira à l'heure du quai %d." % (p * 1000 + i, i % 9) for i in range(120)]
    paragraphes.append(" ".join(phrases))
open(d + "/long.txt", "w").write("\n".join(paragraphes) + "\n")
for k, p in enumerate(paragraphes):
    open("%s/p%d.txt" % (d, k), "w").write(p)
PY
"$vocane" -w "$dossier/long.wav" -f "$dossier/long.txt" || echec "-w of three requests failed"
for k in 0 1 2; do "$vocane" --stdout -f "$dossier/p$k.txt" | tail -c +45; done >"$dossier/bouts.raw"
octets=$(stat -c %s "$dossier/long.wav")
if ! cmp -s <(tail -c +45 "$dossier/long.wav") "$dossier/bouts.raw"; then
    echec "three requests: the samples are not the requests' samples end to end ($((octets - 44)) against $(stat -c %s "$dossier/bouts.raw") bytes)"
else
    echo "ok   three requests: $(( (octets - 44) / 2 )) samples, the requests' samples end to end"
fi
[ "$(lire32 "$dossier/long.wav" 40)" = $((octets - 44)) ] || echec "-w: data length $(lire32 "$dossier/long.wav" 40) for $((octets - 44))"
[ "$(lire32 "$dossier/long.wav" 4)" = $((octets - 8)) ] || echec "-w: RIFF length $(lire32 "$dossier/long.wav" 4)"

# The same through a pipe, from standard input: same samples, open lengths.
"$vocane" --stdout <"$dossier/long.txt" | cat >"$dossier/tube.wav"
cmp -s <(tail -c +45 "$dossier/tube.wav") "$dossier/bouts.raw" || echec "stdin into a pipe: other samples"
[ "$(lire32 "$dossier/tube.wav" 40)" = $((0x7FFFF000)) ] || echec "pipe: data length $(lire32 "$dossier/tube.wav" 40), not left open"
[ "$(lire32 "$dossier/tube.wav" 4)" = $((0x7FFFF024)) ] || echec "pipe: RIFF length $(lire32 "$dossier/tube.wav" 4), not left open"
[ -z "$(ls -A "$TMPDIR")" ] || echec "temporary files left: $(ls "$TMPDIR")"

rm -rf "$dossier"
exit $((echecs > 0))
