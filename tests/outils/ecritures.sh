#!/usr/bin/env bash
# WAVE output that cannot be written is an error of the command line: exit 1,
# a message on standard error, and no file left that looks new. So are a text
# file that cannot be read, and misuse (exit 2). One line per case: name,
# exit code, the expected message, the command. An empty text gives an empty
# WAVE.
#
#   ecritures.sh VOCANE DOSSIER
set -u
vocane=$1
dossier=$2/ecritures
rm -rf "$dossier"
mkdir -p "$dossier/un-dossier"
echo "ancien contenu" >"$dossier/lecture-seule.wav"
chmod 444 "$dossier/lecture-seule.wav"

# root writes to a read-only file anyway: without the capability that lets
# it, it meets the permission bits as anyone would.
sans_passe_droit=()
if [ "$(id -u)" = 0 ]; then
    sans_passe_droit=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner --)
    "${sans_passe_droit[@]}" true 2>/dev/null || sans_passe_droit=(skip)
fi

court="Bonjour tout le monde."
long=$(for i in $(seq 1 900); do printf 'Le train numéro %d partira à l heure. ' "$i"; done)

echecs=0
cas() { # NAME EXIT-CODE EXPECTED-MESSAGE COMMAND...
    local nom=$1 sortie=$2 attendu=$3
    shift 3
    if [ "${1:-}" = skip ]; then
        echo "SKIP $nom (cannot drop root's override of permissions)"
        return
    fi
    local code
    "$@" 2>"$dossier/erreur.txt"
    code=$?
    if [ "$code" != "$sortie" ] || ! grep -q -- "$attendu" "$dossier/erreur.txt" ||
        [ "$(wc -l <"$dossier/erreur.txt")" != 1 ]; then
        echo "FAIL $nom: exit $code, message: $(cat "$dossier/erreur.txt")"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom: $(head -1 "$dossier/erreur.txt")"
    fi
}

avant=$(cat "$dossier/lecture-seule.wav")
for texte in "$court" "$long"; do
    taille=court; [ "$texte" = "$long" ] && taille=long
    cas "-w /dev/full ($taille)" 1 "plus de place" "$vocane" -w /dev/full "$texte"
    cas "--stdout > /dev/full ($taille)" 1 "plus de place" sh -c '"$0" --stdout "$1" >/dev/full' "$vocane" "$texte"
    cas "read-only target ($taille)" 1 "permission refusée" "${sans_passe_droit[@]}" "$vocane" -w "$dossier/lecture-seule.wav" "$texte"
    cas "a folder ($taille)" 1 "impossible d'écrire $dossier/un-dossier : c'est un dossier" "$vocane" -w "$dossier/un-dossier" "$texte"
    cas "a missing folder ($taille)" 1 "impossible d'écrire $dossier/absent/a.wav : dossier inexistant" "$vocane" -w "$dossier/absent/a.wav" "$texte"
done
cas "--split into a missing folder" 1 "impossible d'écrire $dossier/absent/a_01.wav : dossier inexistant" "$vocane" --split=1 -w "$dossier/absent/a.wav" "$court"
cas "-f a folder" 1 "impossible de lire $dossier/un-dossier : c'est un dossier" "$vocane" -q -f "$dossier/un-dossier"
cas "-f a missing file" 1 "impossible de lire $dossier/absent.txt : fichier introuvable" "$vocane" -q -f "$dossier/absent.txt"
cas "unknown option" 2 "option inconnue : --inconnue" "$vocane" --inconnue "$court"
cas "unknown short option" 2 "option inconnue : -y" "$vocane" -y "$court"
cas "bad value" 2 "valeur invalide pour --debit : « vite »" "$vocane" --debit vite "$court"
cas "missing value" 2 "l'option -s attend une valeur" "$vocane" -q "$court" -s
cas "a voice other than French" 2 "voix inconnue : « en »" "$vocane" -v en "$court"
cas "--stdout and -w" 2 "--stdout et -w s'excluent" "$vocane" --stdout -w "$dossier/a.wav" "$court"
[ -e "$dossier/a.wav" ] && { echo "FAIL misuse left $dossier/a.wav"; echecs=$((echecs + 1)); }

# An empty or blank text: a valid WAVE without samples, and exit 0.
vide() { # NAME COMMAND... (the WAVE on standard output)
    local nom=$1
    shift
    if "$@" >"$dossier/vide.wav" 2>"$dossier/erreur.txt" &&
        python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); sys.exit(w.getnframes() != 0 or w.getframerate() != 10000)' \
            "$dossier/vide.wav"; then
        echo "ok   $nom"
    else
        echo "FAIL $nom: $(cat "$dossier/erreur.txt")"
        echecs=$((echecs + 1))
    fi
}
vide "empty text with -w" sh -c '"$0" -w "$1" "" && cat "$1"' "$vocane" "$dossier/v.wav"
vide "blank text with -w" sh -c '"$0" -w "$1" "   
	 " && cat "$1"' "$vocane" "$dossier/v.wav"
vide "empty standard input with --stdout" sh -c '"$0" --stdout </dev/null' "$vocane"
vide "SSML without text" "$vocane" -m --stdout "<speak><break time='1s'/></speak>"
if [ "$(cat "$dossier/lecture-seule.wav")" != "$avant" ]; then
    echo "FAIL the read-only target was changed"
    echecs=$((echecs + 1))
fi
[ -c /dev/full ] || { echo "FAIL /dev/full was removed"; echecs=$((echecs + 1)); }
chmod 644 "$dossier/lecture-seule.wav"
rm -rf "$dossier"
exit $((echecs > 0))
