#!/usr/bin/env bash
# Set-up in one step: Debian packages, configure, build. The programs and the
# data files land in build/sortie/. One line per stage; the whole output goes
# to build/preparer.log.
#   preparer.sh            the engine, its tools, the data files (and Pupitre
#                          when Qt 6 is installed): what speaking needs
#   preparer.sh --essais   the test and measurement kit too, and the tests
# VOCANE_CMAKE_OPTIONS adds options to the configuration (CI: -DVOCANE_WERROR=ON).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="$racine/build"
essais=OFF
case "${1:-}" in
  "") ;;
  --essais) essais=ON ;;
  *) echo "usage: $0 [--essais]" >&2; exit 2 ;;
esac

mkdir -p "$build"
journal="$build/preparer.log"
: >"$journal"
debut=$(date +%s)
etape() {
  local nom="$1"; shift
  printf '%-34s' "$nom..."
  local t0; t0=$(date +%s)
  if "$@" >>"$journal" 2>&1; then
    echo " ok ($(( $(date +%s) - t0 )) s)"
  else
    echo " FAILED (see $journal)"
    tail -n 30 "$journal" >&2
    exit 1
  fi
}

if [ "$essais" = ON ]; then
  etape "Debian packages (with tests)" "$racine/scripts/installer-dependances.sh" --essais
else
  etape "Debian packages" "$racine/scripts/installer-dependances.sh"
fi
etape "configuring" cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOCANE_TESTS="$essais" ${VOCANE_CMAKE_OPTIONS:-}
etape "building" cmake --build "$build" -j"$(nproc)"
grep -h "^-- Pupitre not built" "$journal" || true
echo "done in $(( $(date +%s) - debut )) s; programs and data files in build/sortie/"
