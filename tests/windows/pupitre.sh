#!/bin/sh
# Pupitre.exe under Wine on a private X server (Xvfb), with Wine's own
# desktop so that the dialog has its frame: the dialog must appear, and the
# two start-up phrases must be heard on a private PulseAudio null sink.
# First, without showing anything, its compiled resources are checked
# against the shared description of its dialogs (ressources_pupitre.exe),
# and its keyboard commands are tried on a fake engine (clavier_pupitre.exe).
# With IMAGE, a screenshot of the dialog is written there (PNG).
#
#   tests/windows/pupitre.sh BUILD_WIN64 [LINUX_BUILD] [IMAGE]
#
# LINUX_BUILD (default: build) provides the data files. Needs xvfb-run,
# xwininfo, xwd and python3; exits 77 (skip) without them.
set -eu

win=$1
linux=${2:-build}
image=${3:-}
ici=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    for outil in xvfb-run xwininfo xwd python3; do
        command -v "$outil" >/dev/null 2>&1 || { echo "SKIP: $outil not found (Debian: xvfb x11-utils x11-apps python3)"; exit 77; }
    done
    case "$image" in ""|/*) ;; *) image="$(pwd)/$image" ;; esac
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$win" "$linux" "$image"
fi

sortie=$win/sortie
for f in "$sortie/Pupitre.exe" "$sortie/Vocane3.dll" "$linux/sortie/Vocane.tab" "$linux/sortie/Baryto.seg"; do
    [ -f "$f" ] || { echo "FAIL: $f missing"; exit 1; }
done
cp "$linux/sortie/Vocane.tab" "$linux/sortie/Baryto.seg" "$sortie/"
. "$ici/prefixe_wine.sh"
prefixe_preparer "$win"

dossier=$(mktemp -d)
. "$ici/../son/serveur_pulse.sh"
son=0
if raison=$(serveur_disponible); then son=1; else echo "Sound check skipped: $raison"; fi
pupitre=""
enregistreur=""
nettoyer() {
    [ -n "$enregistreur" ] && kill "$enregistreur" 2>/dev/null || true
    prefixe_arreter
    [ -n "$pupitre" ] && wait "$pupitre" 2>/dev/null || true
    [ $son -eq 1 ] && serveur_arreter
    rm -rf "$dossier"
}
trap nettoyer EXIT INT TERM
if [ $son -eq 1 ]; then
    serveur_demarrer "$dossier" || { echo "FAIL"; exit 1; }
fi

echec=0
if [ -f "$sortie/ressources_pupitre.exe" ]; then
    echo "Pupitre.exe's resources against the shared description of its dialogs:"
    code=0
    (cd "$sortie" && "$wine" ressources_pupitre.exe Pupitre.exe) >"$dossier/ressources.txt" || code=$?
    sed 's/^/  /' "$dossier/ressources.txt"
    [ $code -eq 0 ] || echec=1
fi
if [ -f "$sortie/clavier_pupitre.exe" ]; then
    echo "Pupitre's keyboard commands (PreTranslateMessage) on a fake engine:"
    code=0
    (cd "$sortie" && "$wine" clavier_pupitre.exe) >"$dossier/clavier.txt" || code=$?
    sed 's/^/  /' "$dossier/clavier.txt"
    [ $code -eq 0 ] || echec=1
fi

(cd "$sortie" && exec "$wine" explorer /desktop=Vocane,640x400 Pupitre.exe) >"$dossier/wine.log" 2>&1 &
pupitre=$!
# The dialog shows once its start-up (the greeting and the first phrase)
# is over.
i=0
until xwininfo -root -tree 2>/dev/null | grep -q '"Pupitre": ("pupitre.exe"'; do
    i=$((i + 1))
    if [ $i -gt 300 ]; then echo "FAIL: no Pupitre window within 60 s"; cat "$dossier/wine.log"; exit 1; fi
    sleep 0.2
done
echo "Pupitre's dialog is shown"
# The engine's greeting and the first phrase are over; the second one,
# "c'est encore moi", is playing: what is heard from now on is Pupitre's.
if [ $son -eq 1 ]; then
    parec -d vocane_nul.monitor --latency-msec=20 --rate=10000 --channels=1 --format=s16le --raw \
        >"$dossier/pupitre.raw" &
    enregistreur=$!
fi
# Let the second phrase play and the window be painted.
sleep 3
if [ -n "$image" ]; then
    geometrie=$(xwininfo -root -tree | sed -n 's/.*"Pupitre": ("pupitre.exe" "pupitre.exe")  \([0-9]*\)x\([0-9]*\)+\([0-9-]*\)+\([0-9-]*\).*/\3 \4 \1 \2/p' | head -1)
    xwd -root -silent >"$dossier/ecran.xwd"
    # shellcheck disable=SC2086
    python3 "$ici/xwd_png.py" "$dossier/ecran.xwd" "$image" $geometrie
    echo "Screenshot: $image ($geometrie)"
fi
if [ $son -eq 1 ]; then
    sleep 1
    kill "$enregistreur" 2>/dev/null || true
    wait "$enregistreur" 2>/dev/null || true
    enregistreur=""
    # Speech: a tenth of a second of samples above the noise, at least.
    entendu=$(python3 -c '
import sys, array
octets = open(sys.argv[1], "rb").read()
a = array.array("h")
a.frombytes(octets[: len(octets) // 2 * 2])
print(sum(1 for x in a if abs(x) > 500))' "$dossier/pupitre.raw")
    echo "Samples heard above the noise while the dialog shows: $entendu"
    [ "$entendu" -ge 1000 ] || { echo "FAIL: Pupitre was not heard"; echec=1; }
fi
if [ $echec -ne 0 ]; then echo "FAIL"; exit 1; fi
echo "PASS"
