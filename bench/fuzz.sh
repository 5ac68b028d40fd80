#!/usr/bin/env bash
# A long fuzzing campaign over every input of the engine, then thousands of
# mutations of the built data files.
#
#   bench/fuzz.sh [SECONDS_PER_TARGET] [MUTATIONS]     (defaults: 600, 5000)
#
# Builds the fuzz targets in build-fuzz (clang, -DVOCANE_FUZZ=ON) and the
# mutation test in build, runs each target on one core (-jobs=1) from its
# seed corpus (tests/fuzz/graines/TARGET, kept in build-fuzz/corpus/TARGET),
# and prints, per target, the runs made and the findings (crash, timeout,
# out-of-memory files) left in build-fuzz/trouvailles/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-600}
mutations=${2:-5000}
cibles="table voix preparation traduction_reelle generation chaine_complete"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVOCANE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target $(for c in $cibles; do printf 'fuzz_%s ' "$c"; done)

printf '%-20s %12s %9s\n' cible executions trouvailles
for c in $cibles; do
  mkdir -p build-fuzz/corpus/$c build-fuzz/trouvailles/$c
  journal=build-fuzz/trouvailles/$c/journal.txt
  build-fuzz/sortie/fuzz_$c -max_total_time="$duree" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/trouvailles/$c/ \
    build-fuzz/corpus/$c tests/fuzz/graines/$c >"$journal" 2>&1 || true
  runs=$( (grep -ho 'stat::number_of_executed_units: *[0-9]*' "$journal" || true) | awk '{s += $2} END {print s + 0}')
  trouvailles=$(find build-fuzz/trouvailles/$c -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' | wc -l)
  printf '%-20s %12s %9s\n' "$c" "$runs" "$trouvailles"
done

echo "== $mutations mutations of the built data files"
cmake --build build -j2 --target tests_langue_bornes
VOCANE_MUTATIONS=$mutations build/sortie/tests_langue_bornes \
  --gtest_filter='*Damaged*' | grep -E 'mutations:|FAILED|PASSED'
