#!/usr/bin/env bash
# SIGTERM while the command line writes WAVE: it ends at once (the bound here
# is generous, for loaded machines and sanitizers; the time is printed) and
# leaves a valid WAVE of what was made. Cases: one request to a file, a long
# text of many requests to a file, standard output into a file and into a pipe.
#
#   interruption.sh VOCANE DOSSIER
set -u
vocane=$1
dossier=$2/interruption
borne_ms=${VOCANE_BORNE_ARRET_MS:-2000}
rm -rf "$dossier"
mkdir -p "$dossier/tmp"
export TMPDIR=$dossier/tmp

# One request: 10000 digits said one by one, slowly. Many: 100 kB of sentences.
python3 -c "print('7' * 10000)" >"$dossier/chiffres.txt"
for i in $(seq 1 2500); do printf 'Le train numéro %d partira à l heure. ' "$i"; done >"$dossier/long.txt"

# Size of a file, or of the first file a pattern names; 0 when there is none.
taille() { local t; t=$(stat -c %s $1 2>/dev/null | head -1); echo "${t:-0}"; }
maintenant_ms() { echo $(( $(date +%s%N) / 1000000 )); }
lire32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

echecs=0
cas() { # NAME OUTPUT WATCHED-FILE COMMAND...   (OUTPUT: "fichier" or "flux")
    local nom=$1 sortie=$2 suivi=$3
    shift 3
    rm -f "$dossier/sortie.wav" "$TMPDIR"/*
    "$@" &
    local pid=$! debut
    # Wait until speech is being written, then stop it.
    debut=$(maintenant_ms)
    until [ "$(taille "$suivi")" -gt 200000 ] || ! kill -0 "$pid" 2>/dev/null; do
        [ $(( $(maintenant_ms) - debut )) -gt 60000 ] && break
        sleep 0.01
    done
    if ! kill -TERM "$pid" 2>/dev/null; then
        echo "FAIL $nom: ended before it could be stopped (a longer text is needed)"
        echecs=$((echecs + 1))
        return
    fi
    local t0 code duree
    t0=$(maintenant_ms)
    wait "$pid"
    code=$?
    duree=$(( $(maintenant_ms) - t0 ))
    local f=$dossier/sortie.wav octets entete
    octets=$(taille "$f")
    entete=$(head -c 4 "$f" 2>/dev/null)
    local probleme=""
    [ "$code" = 143 ] || probleme="exit $code (128 + SIGTERM expected)"
    [ "$duree" -le "$borne_ms" ] || probleme="$probleme; took $duree ms"
    if [ "$entete" != RIFF ] || [ "$octets" -le 44 ]; then
        probleme="$probleme; no WAVE ($octets bytes)"
    elif [ "$sortie" = fichier ]; then
        [ "$(lire32 "$f" 40)" = $((octets - 44)) ] || probleme="$probleme; data length $(lire32 "$f" 40) for $((octets - 44)) bytes"
        [ "$(lire32 "$f" 4)" = $((octets - 8)) ] || probleme="$probleme; RIFF length $(lire32 "$f" 4)"
    else
        [ "$(lire32 "$f" 40)" = $((0x7FFFF000)) ] || probleme="$probleme; data length $(lire32 "$f" 40) on a stream"
        [ $(( (octets - 44) % 2 )) = 0 ] || probleme="$probleme; half a sample at the end"
    fi
    [ -z "$(ls -A "$TMPDIR")" ] || probleme="$probleme; temporary files left"
    if [ -n "$probleme" ]; then
        echo "FAIL $nom: $probleme"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom: ended $duree ms after SIGTERM, WAVE of $octets bytes"
    fi
}

cas "-w, one request" fichier "$dossier/sortie.wav" \
    "$vocane" --debit -2 -w "$dossier/sortie.wav" -f "$dossier/chiffres.txt"
cas "-w, many requests" fichier "$dossier/sortie.wav" \
    "$vocane" -w "$dossier/sortie.wav" -f "$dossier/long.txt"
# Standard output into a file can be rewound: its lengths are filled in.
cas "--stdout into a file" fichier "$dossier/sortie.wav" \
    sh -c 'exec "$0" --debit -2 --stdout -f "$1" >"$2"' "$vocane" "$dossier/chiffres.txt" "$dossier/sortie.wav"
# Into a pipe they cannot be: they stay open.
cas "--stdout into a pipe" flux "$dossier/sortie.wav" \
    sh -c '"$0" --debit -2 --stdout -f "$1" | cat >"$2"' "$vocane" "$dossier/chiffres.txt" "$dossier/sortie.wav"
rm -rf "$dossier"
exit $((echecs > 0))
