#!/usr/bin/env bash
# Takes the README's screenshot of Pupitre: the real window under Xvfb,
# grabbed from the screen, into docs/pupitre.png.
#   tests/pupitre/capture.sh [BUILD_DIR]     (default: build)
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
construction="${1:-$racine/build}"
cmake --build "$construction" --target capture_pupitre
mkdir -p "$racine/docs"
# The engine looks for its data in the current folder first; run where the
# program sits, with its data files beside it.
cd "$construction/sortie"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" ./capture_pupitre "$racine/docs/pupitre.png"
echo "$racine/docs/pupitre.png"
