#!/usr/bin/env bash
# sd_vocane under a real speech-dispatcher: a private server (its own
# configuration, modules folder and socket) and a private PulseAudio with a
# null sink. Checks that
#   - a text spoken through the server (as `spd-say -o vocane -l fr -w`
#     does), recorded from the sink's monitor, is what `vocane -w` writes
#     for the same text;
#   - a stop silences the sink promptly (the time is printed; the bound,
#     VOCANE_BORNE_SPD_MS, 400 ms by default, is loose: the server's own
#     audio buffer, not the module, sets most of it);
#   - an SSML text with <mark/>s reports its marks, in order.
#
#   speechd.sh BUILD_DIR [MODULE...]   (MODULE: also time these modules, for the bench)
#
# Exits 77 (skip) without speech-dispatcher, spd-say or PulseAudio.
set -u
construction=$1
shift
sortie=$construction/sortie
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../son/serveur_pulse.sh"
for outil in speech-dispatcher spd-say /usr/bin/python3; do
    command -v "$outil" >/dev/null 2>&1 || { echo "SKIP: $outil not found (Debian: speech-dispatcher)"; exit 77; }
done
if ! raison=$(serveur_disponible); then echo "SKIP: $raison"; exit 77; fi
borne_ms=${VOCANE_BORNE_SPD_MS:-400}

dossier=$(mktemp -d)
spd_pid=""
nettoyer() {
    [ -n "$spd_pid" ] && kill "$spd_pid" 2>/dev/null
    serveur_arreter
    if [ -n "${VOCANE_GARDER:-}" ]; then echo "kept: $dossier"; else rm -rf "$dossier"; fi
}
trap nettoyer EXIT INT TERM
serveur_demarrer "$dossier" || { echo "FAIL: PulseAudio"; exit 1; }

# The private server: our module, and espeak-ng's when it is there (bench).
mkdir -p "$dossier/conf/modules" "$dossier/modules"
ln -s "$(cd "$sortie" && pwd)/sd_vocane" "$dossier/modules/sd_vocane"
cp "$ici/../../outils/sd_vocane/vocane.conf" "$dossier/conf/modules/"
{
    echo 'AddModule "vocane" "sd_vocane" "vocane.conf"'
    if [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]; then
        ln -s /usr/lib/speech-dispatcher-modules/sd_espeak-ng "$dossier/modules/"
        [ -f /etc/speech-dispatcher/modules/espeak-ng.conf ] && cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dossier/conf/modules/"
        echo 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"'
    fi
    echo 'DefaultModule vocane'
    echo 'DefaultLanguage "fr"'
    echo 'AudioOutputMethod "pulse"'
    echo 'AudioPulseMinLength 10'
} >"$dossier/conf/speechd.conf"
export SPEECHD_ADDRESS=unix_socket:$dossier/speechd.sock
speech-dispatcher -s -t 0 -C "$dossier/conf" -m "$dossier/modules" -S "$dossier/speechd.sock" \
    -L "$dossier" >"$dossier/serveur-spd.log" 2>&1 &
spd_pid=$!
for _ in $(seq 1 100); do [ -S "$dossier/speechd.sock" ] && break; sleep 0.1; done
[ -S "$dossier/speechd.sock" ] || { echo "FAIL: speech-dispatcher did not start"; cat "$dossier/serveur-spd.log"; exit 1; }
# The server loads its modules once it listens: a first message waits for them.
timeout 60 spd-say -o vocane -l fr -w "a" >/dev/null 2>&1

echecs=0
echec() { echo "FAIL $*"; echecs=$((echecs + 1)); }

/usr/bin/python3 "$ici/mesure_spd.py" --dossier "$dossier" --vocane "$sortie/vocane" \
    --borne-ms "$borne_ms" --modules vocane "$@" || echecs=$((echecs + 1))
exit $((echecs > 0))
