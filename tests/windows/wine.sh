#!/bin/sh
# Vocane3.dll (x86-64 build) under Wine, headless, as a host loads it:
# hote_windows.exe finds the six exports with GetProcAddress and speaks with
# sound and WAVE output on; Wine's DirectSound plays into a private
# PulseAudio null sink whose monitor is recorded, and the recording must
# match the WAVE file. Then a stop in the middle must be quick, and leaving
# the process while the engine speaks must neither hang nor crash.
#
#   tests/windows/wine.sh BUILD_WIN64 [LINUX_BUILD]   (default: build)
#
# LINUX_BUILD provides the data files (sortie/Vocane.tab, Baryto.seg) and
# comparer_son. The Wine prefix lives in BUILD_WIN64/wine and is kept for
# the next run. Without PulseAudio the sound comparison is skipped and the
# rest still runs.
set -eu

win=$1
linux=${2:-build}
sortie=$win/sortie
for f in "$sortie/Vocane3.dll" "$sortie/hote_windows.exe" "$linux/sortie/Vocane.tab" "$linux/sortie/Baryto.seg"; do
    [ -f "$f" ] || { echo "FAIL: $f missing"; exit 1; }
done
[ -x /usr/lib/wine/wine64 ] || { echo "SKIP: /usr/lib/wine/wine64 not found (Debian: wine64)"; exit 77; }
cp "$linux/sortie/Vocane.tab" "$linux/sortie/Baryto.seg" "$sortie/"
comparer=$linux/sortie/comparer_son

. "$(dirname "$0")/prefixe_wine.sh"
prefixe_preparer "$win"

dossier=$(mktemp -d)
. "$(dirname "$0")/../son/serveur_pulse.sh"
son=0
if raison=$(serveur_disponible) && [ -x "$comparer" ]; then
    son=1
else
    echo "Sound comparison skipped: ${raison:-$comparer not built}"
fi
enregistreur=""
nettoyer() {
    [ -n "$enregistreur" ] && kill "$enregistreur" 2>/dev/null || true
    [ $son -eq 1 ] && serveur_arreter
    prefixe_arreter
    rm -rf "$dossier"
}
trap nettoyer EXIT INT TERM
if [ $son -eq 1 ]; then
    serveur_demarrer "$dossier" || { echo "FAIL"; exit 1; }
fi

echec=0
texte="Bonjour, je m'appelle Vocane. Quelle heure est-il ? Il est dix-sept heures quarante-deux, et le train partira voie B."

# hote NAME [options]: runs the host in sortie/, its report in NAME.txt;
# with sound, records the sink from the end of the greeting.
hote() {
    nom=$1
    shift
    rm -f "$sortie/$nom.go" "$sortie/$nom.wav"
    (cd "$sortie" && exec timeout 120 "$wine" hote_windows.exe Vocane3.dll "$nom.wav" --signal "$nom.go" "$@" "$texte") \
        >"$dossier/$nom.txt" 2>"$dossier/$nom.err" &
    h=$!
    i=0
    until grep -q accueil_fini "$dossier/$nom.txt" 2>/dev/null; do
        i=$((i + 1))
        if [ $i -gt 600 ] || ! kill -0 $h 2>/dev/null; then break; fi
        sleep 0.1
    done
    if [ $son -eq 1 ]; then
        parec -d vocane_nul.monitor --latency-msec=20 --rate=10000 --channels=1 --format=s16le --raw \
            >"$dossier/$nom.raw" &
        enregistreur=$!
        sleep 0.5
    fi
    debut=$(date +%s%N)
    touch "$sortie/$nom.go"
    code=0
    wait $h || code=$?
    fin=$(date +%s%N)
    if [ -n "$enregistreur" ]; then
        sleep 0.5
        kill "$enregistreur" 2>/dev/null || true
        wait "$enregistreur" 2>/dev/null || true
        enregistreur=""
    fi
    rm -f "$sortie/$nom.go"
    sed "s/^/  $nom: /" "$dossier/$nom.txt"
    echo "  $nom: secondes=$(( (fin - debut) / 1000000 ))e-3"
    return $code
}

# Wine's DirectSound over PulseAudio on a shared machine now and then drops
# a stretch of audio (a correlation of 0.79 once in a dozen runs, 0.98 to
# 0.995 otherwise; under heavy load, or in a Wine prefix made a moment
# before, a first recording can be far off): a recording that does not
# match is tried up to three times, and every result is shown.
echo "Speaking with sound and WAVE output:"
for essai in 1 2 3; do
    ecoute=0
    if hote entier; then
        if [ $son -eq 1 ]; then
            "$comparer" "$sortie/entier.wav" "$dossier/entier.raw" >"$dossier/entier.cmp" || ecoute=1
            sed "s/^/  entier: /" "$dossier/entier.cmp"
        fi
    else
        echo "  entier: FAIL"; echec=1; break
    fi
    [ $ecoute -eq 0 ] && break
    if [ $essai -eq 3 ]; then echec=1; else echo "  entier: the recording does not match; once more"; fi
done

echo "vocStop after 1.5 s:"
hote arret --arret 1500 || { echo "  arret: FAIL"; echec=1; }

# Once in about a dozen runs on a loaded machine, the Wine process itself
# dies of SIGSEGV after ExitProcess: bash reports "Segmentation fault" and
# Wine reports no Windows exception, so the crash is most likely in Wine's
# own unix side as it tears the process down (the engine's threads are gone
# by then). That exit is tried once more, and shown; any other failure, or a
# second crash, fails.
echo "Leaving the process while the engine speaks:"
for essai in 1 2; do
    code=0
    hote sortir --sortir 1000 || code=$?
    if [ $code -eq 139 ] && [ $essai -eq 1 ]; then
        echo "  sortir: the Wine process died of SIGSEGV while it exited; once more"
        continue
    fi
    if [ $code -eq 0 ]; then
        grep -q sortie_en_parlant "$dossier/sortir.txt" || { echo "  sortir: FAIL (left before speaking)"; echec=1; }
    else
        echo "  sortir: FAIL (exit status $code or timeout)"; echec=1
    fi
    break
done
rm -f "$sortie/entier.wav" "$sortie/arret.wav" "$sortie/sortir.wav"

if [ $echec -ne 0 ]; then
    echo "FAIL"
    exit 1
fi
echo "PASS"
