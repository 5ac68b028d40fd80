#!/usr/bin/env bash
# WAVE output that cannot be written is an error of the command line: exit 1,
# a message on standard error, and no file left that looks new. One line per
# case: name, how the output is asked, the expected message.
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
cas() { # NAME EXPECTED-MESSAGE COMMAND...
    local nom=$1 attendu=$2
    shift 2
    if [ "${1:-}" = skip ]; then
        echo "SKIP $nom (cannot drop root's override of permissions)"
        return
    fi
    local code
    "$@" 2>"$dossier/erreur.txt"
    code=$?
    if [ "$code" != 1 ] || ! grep -q -- "$attendu" "$dossier/erreur.txt"; then
        echo "FAIL $nom: exit $code, message: $(cat "$dossier/erreur.txt")"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom: $(head -1 "$dossier/erreur.txt")"
    fi
}

avant=$(cat "$dossier/lecture-seule.wav")
for texte in "$court" "$long"; do
    taille=court; [ "$texte" = "$long" ] && taille=long
    cas "-w /dev/full ($taille)" "plus de place" "$vocane" -w /dev/full "$texte"
    cas "--stdout > /dev/full ($taille)" "plus de place" sh -c '"$0" --stdout "$1" >/dev/full' "$vocane" "$texte"
    cas "read-only target ($taille)" "permission refusée" "${sans_passe_droit[@]}" "$vocane" -w "$dossier/lecture-seule.wav" "$texte"
    cas "a folder ($taille)" "c'est un dossier" "$vocane" -w "$dossier/un-dossier" "$texte"
done
if [ "$(cat "$dossier/lecture-seule.wav")" != "$avant" ]; then
    echo "FAIL the read-only target was changed"
    echecs=$((echecs + 1))
fi
[ -c /dev/full ] || { echo "FAIL /dev/full was removed"; echecs=$((echecs + 1)); }
chmod 644 "$dossier/lecture-seule.wav"
rm -rf "$dossier"
exit $((echecs > 0))
