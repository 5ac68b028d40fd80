#!/usr/bin/env bash
# CI: the Debian packages. Builds them from a copy of the tree (nothing is
# written beside the clone), checks them with lintian (an error fails),
# installs them for real with dpkg, has the installed `vocane` speak into a
# WAVE file and a C program built with pkg-config link the installed library
# and speak, then removes the packages.
#   .ci/paquet.sh [DOSSIER]   DOSSIER keeps the .deb files (default: a temporary folder)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
debut=$(date +%s)
etape() { echo "-- $* ($(( $(date +%s) - debut )) s)"; }
trap 'echo "paquet.sh: failed at line $LINENO" >&2' ERR

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
outils=(debhelper dpkg-dev fakeroot lintian pkgconf)
manquants=()
for p in "${outils[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  etape "installing ${manquants[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
fi

travail="${1:-$(mktemp -d)}"
mkdir -p "$travail"
travail="$(cd "$travail" && pwd)"
journal="$travail/paquet.log"
: >"$journal"
source_dir="$travail/vocane"
rm -rf "$source_dir"
mkdir -p "$source_dir"
# The tree as committed plus what is being changed, without build folders.
tar -C "$racine" --exclude='./build*' --exclude='./.git' --exclude='./obj-*' -cf - . | tar -C "$source_dir" -xf -

etape "dpkg-buildpackage (log: $journal)"
# For CI's time, unless DEB_BUILD_OPTIONS is given: no tests, no debug-symbol
# packages, neither optimisation nor debug information (the compiler's own
# cost), every core.
if [ -z "${DEB_BUILD_OPTIONS:-}" ]; then
  export DEB_BUILD_OPTIONS="nocheck noautodbgsym noopt parallel=$(nproc)"
  export DEB_CFLAGS_APPEND=-g0 DEB_CXXFLAGS_APPEND=-g0
fi
(cd "$source_dir" && dpkg-buildpackage -us -uc -b) >>"$journal" 2>&1 || { tail -40 "$journal"; exit 1; }
ls "$travail"/*.deb | sed 's,.*/,   ,'

etape "lintian"
lintian --tag-display-limit 0 "$travail"/*.changes >"$travail/lintian.txt" 2>&1 || true
sed 's/^/   /' "$travail/lintian.txt"
if grep -q '^E: ' "$travail/lintian.txt"; then
  echo "lintian reports errors" >&2
  exit 1
fi

paquets=(libvocane3 libvocane-dev vocane-data vocane pupitre speech-dispatcher-vocane)
retirer() {
  "${sudo[@]}" dpkg --purge "${paquets[@]/%/-dbgsym}" "${paquets[@]}" >/dev/null 2>&1 || true
}
trap retirer EXIT
etape "installing the packages"
export DEBIAN_FRONTEND=noninteractive
debs=()
for p in "${paquets[@]}"; do debs+=("$travail/${p}_"*.deb); done
"${sudo[@]}" dpkg -i "${debs[@]}" >>"$journal" 2>&1 || { tail -20 "$journal"; exit 1; }

essai="$travail/essai"
mkdir -p "$essai"
cd "$essai"   # no data files here: the installed ones must be found

etape "the installed vocane speaks into a WAVE file"
test "$(command -v vocane)" = /usr/bin/vocane
vocane -q -w "$essai/vocane.wav" "Bonjour, je suis Vocane, installée par son paquet."
taille=$(stat -c %s "$essai/vocane.wav")
echo "   vocane.wav: $taille bytes"
[ "$taille" -gt 10000 ]

etape "a C program built with pkg-config speaks through the installed library"
cat >"$essai/hote.c" <<'FIN'
#include <vocane.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) return 2;
    while (vocIndex() > 0) usleep(10000);
    vocTexte("Bonjour depuis un programme en C.", -1, -1, -1, -1, -1, -1, 0, 1, argv[1]);
    while (vocIndex() > 0) usleep(10000);
    vocStop();
    return 0;
}
FIN
# shellcheck disable=SC2046
cc -Wall -Werror -o "$essai/hote" "$essai/hote.c" $(pkg-config --cflags --libs vocane3)
liens=$(ldd "$essai/hote")
grep -Eq 'libvocane3\.so\.3 => (/usr)?/lib/' <<<"$liens" || { echo "$liens"; exit 1; }
"$essai/hote" "$essai/hote.wav" || { echo "the C program failed" >&2; exit 1; }
taille=$(stat -c %s "$essai/hote.wav")
echo "   hote.wav: $taille bytes"
[ "$taille" -gt 10000 ]

etape "the installed speech-dispatcher module loads the installed data"
module=$(dpkg -L speech-dispatcher-vocane | grep '/sd_vocane$')
reponse=$(printf 'INIT\nQUIT\n' | timeout 10 "$module" /etc/speech-dispatcher/modules/vocane.conf)
echo "$reponse" | sed 's/^/   /'
grep -q '^299 OK LOADED SUCCESSFULLY' <<<"$reponse"

etape "removing the packages"
retirer
trap - EXIT
etape "done"
