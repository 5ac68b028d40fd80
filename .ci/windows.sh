#!/usr/bin/env bash
# CI, Windows stage (after the Linux stages, which build the data files and
# comparer_son in build/): cross-builds Vocane3.dll, Pupitre.exe and the
# test host with MinGW-w64 for i686 (the real 32-bit DLL) and x86-64 (run
# under Wine here), checks the 32-bit DLL's exports, then runs the x86-64
# build under Wine: the host test with DirectSound into a PulseAudio null
# sink, and Pupitre under Xvfb with a screenshot.
#
# The build folders are incremental and the Wine prefix is kept in
# ~/.cache/vocane (VOCANE_WINEPREFIX), so a second run rebuilds only what
# changed and does not create the prefix again.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
debut=$(date +%s)

echo "== Windows: packages"
scripts/installer-dependances-windows.sh

for f in build/sortie/Vocane.tab build/sortie/Baryto.seg build/sortie/comparer_son; do
    [ -f "$f" ] || { echo "$f missing: run the Linux stages (scripts/preparer.sh) first"; exit 1; }
done

configurer() { # FOLDER TOOLCHAIN
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$2" \
        -DBUILD_TESTING=OFF >/dev/null
}

echo "== Windows: 32-bit build (i686)"
configurer build-win32 cmake/mingw-i686.cmake
cmake --build build-win32 -j"$jobs" --target vocane3 Pupitre hote_windows

echo "== Windows: the 32-bit DLL's exports, ordinals, stdcall returns and imports"
tests/windows/exports.sh build-win32

echo "== Windows: 64-bit build (x86-64), for Wine"
configurer build-win64 cmake/mingw-x86_64.cmake
cmake --build build-win64 -j"$jobs" --target vocane3 Pupitre hote_windows ressources_pupitre clavier_pupitre

export VOCANE_WINEPREFIX="${VOCANE_WINEPREFIX:-$HOME/.cache/vocane/wine-prefixe}"
echo "== Windows: the DLL under Wine (LoadLibrary, GetProcAddress, DirectSound into PulseAudio)"
tests/windows/wine.sh build-win64 build

echo "== Windows: Pupitre.exe under Xvfb and Wine"
tests/windows/pupitre.sh build-win64 build build-win64/pupitre-windows.png

echo "== Windows: done in $(( $(date +%s) - debut )) s"
