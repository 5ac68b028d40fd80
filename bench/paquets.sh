#!/usr/bin/env bash
# Counts the Debian packages each set-up command would install on a fresh
# Debian 12, on this machine whatever is installed here: apt-get simulates
# the install against a made-up dpkg status that holds only a fresh system's
# packages, taken from the archive's lists (needs `apt-get update` once).
#   minimal:  Priority required + apt (a container, debootstrap's minbase)
#   standard: + important + standard (the installer's standard system)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
apt-cache dumpavail >"$travail/archive"

statut() { # PRIORITIES -> a dpkg status of those packages and apt, closed over Depends
  python3 - "$travail/archive" "$1" <<'FIN'
import re, sys
priorites = set(sys.argv[2].split(','))
def paragraphes(chemin):
    for texte in open(chemin, errors='replace').read().split('\n\n'):
        champs, dernier = {}, None
        for ligne in texte.split('\n'):
            if ligne.startswith(' ') and dernier:
                champs[dernier] += '\n' + ligne
                continue
            m = re.match(r'^([A-Za-z0-9-]+): ?(.*)', ligne)
            if m:
                champs[m.group(1)] = m.group(2)
                dernier = m.group(1)
        if 'Package' in champs:
            yield champs, texte
dispo, fournis = {}, {}
for champs, texte in paragraphes(sys.argv[1]):
    if champs['Package'] in dispo:
        continue
    dispo[champs['Package']] = (champs, texte)
    for v in champs.get('Provides', '').split(','):
        v = v.strip().split(' ')[0]
        if v:
            fournis.setdefault(v, champs['Package'])
a_voir = [p for p, (c, _) in dispo.items() if c.get('Priority') in priorites or c.get('Essential') == 'yes']
a_voir.append('apt')
vus = set()
while a_voir:
    p = a_voir.pop()
    if p in vus:
        continue
    vus.add(p)
    for champ in ('Depends', 'Pre-Depends'):
        for choix in dispo[p][0].get(champ, '').split(','):
            for n in [c.strip().split(' ')[0].split(':')[0] for c in choix.split('|') if c.strip()]:
                if n in dispo:
                    a_voir.append(n)
                    break
                if n in fournis:
                    a_voir.append(fournis[n])
                    break
for p in sorted(vus):
    lignes = [l for l in dispo[p][1].split('\n') if l]
    lignes.insert(1, 'Status: install ok installed')
    print('\n'.join(lignes) + '\n')
FIN
}

# The packages of each layer, as scripts/installer-dependances.sh lists them.
paquets() { bash -c 'apt-get() { [ "$1" = install ] && { shift 4; echo "$@"; }; true; }
  dpkg-query() { return 1; }; id() { echo 0; }; export -f apt-get dpkg-query id; "$@"' _ "$@"; }
leger=$(paquets "$racine/scripts/installer-dependances.sh")
complet=$(paquets "$racine/scripts/installer-dependances.sh" --essais)

for systeme in minimal:required standard:required,important,standard; do
  statut "${systeme#*:}" >"$travail/status"
  simule() { apt-get -s -o Dir::State::status="$travail/status" install --no-install-recommends "$@" 2>/dev/null | awk '/^Inst /{print $2}'; }
  taille() { xargs -r apt-cache show --no-all-versions 2>/dev/null | awk '/^Installed-Size:/{s+=$2} END{printf "%.0f MB", s/1024}'; }
  # shellcheck disable=SC2086
  echo "${systeme%%:*} ($(grep -c '^Package:' "$travail/status") packages): command 1 $(simule $leger | wc -l) ($(simule $leger | taille)), command 2 $(simule $complet | wc -l) ($(simule $complet | taille))"
done
