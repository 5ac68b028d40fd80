#!/usr/bin/env bash
# installation.sh BUILD WORK HOTE.c CC CMAKE PKG-CONFIG
# Installs BUILD into WORK/installe, moves it to WORK/deplace (another prefix
# than the one configured), then, from a folder without data files: the moved
# vocane speaks into a WAVE file; a C host built with pkg-config and one built
# with find_package(Vocane3) speak through the moved library.
set -euo pipefail
build="$1" travail="$2" hote="$3" cc="$4" cmake="$5" pkgconfig="$6"
rm -rf "$travail"
mkdir -p "$travail/vide"
"$cmake" --install "$build" --prefix "$travail/installe" >/dev/null
mv "$travail/installe" "$travail/deplace"
p="$travail/deplace"
cd "$travail/vide"

echec() { echo "FAIL: $*" >&2; exit 1; }
wave_pleine() { [ -f "$1" ] && [ "$(stat -c %s "$1")" -gt 10000 ] || echec "$1 missing or too short"; }

[ -L "$p/lib/libvocane3.so" ] && [ -L "$p/lib/libvocane3.so.3" ] || echec "the library's links are missing"
"$p/bin/vocane" -q -w "$travail/vocane.wav" "Bonjour, je suis ailleurs." || echec "the moved vocane fails"
wave_pleine "$travail/vocane.wav"

# pkg-config, with the prefix taken from where the .pc file lies.
drapeaux=$(PKG_CONFIG_PATH="$p/lib/pkgconfig" "$pkgconfig" --define-prefix --cflags --libs vocane3)
# shellcheck disable=SC2086
"$cc" -o "$travail/hote_pc" "$hote" $drapeaux
LD_LIBRARY_PATH="$p/lib" "$travail/hote_pc" "$travail/hote_pc.wav" || echec "the pkg-config host fails"
wave_pleine "$travail/hote_pc.wav"

# find_package(Vocane3): the imported target carries the include folder and
# the library (its path in the build tree's RPATH).
source="$(dirname "$0")/consommateur"
mkdir -p "$travail/consommateur"
cp "$source/CMakeLists.txt" "$hote" "$travail/consommateur/"
"$cmake" -S "$travail/consommateur" -B "$travail/consommateur/build" -DCMAKE_PREFIX_PATH="$p" \
  -DCMAKE_C_COMPILER="$cc" >/dev/null || echec "find_package(Vocane3) fails"
"$cmake" --build "$travail/consommateur/build" >/dev/null || echec "building against Vocane3::vocane3 fails"
"$travail/consommateur/build/hote" "$travail/hote_cmake.wav" || echec "the CMake host fails"
wave_pleine "$travail/hote_cmake.wav"
echo "moved install: vocane, the pkg-config host and the CMake host speak"
