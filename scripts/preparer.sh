#!/usr/bin/env bash
# Set-up in one step: Debian packages, configure, build (engine, tools, data
# files, tests). The programs and data land in build/sortie/.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" -j"$(nproc)"
