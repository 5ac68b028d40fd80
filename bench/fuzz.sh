#!/usr/bin/env bash
# A long fuzzing campaign over every input of the engine, then thousands of
# mutations of the built data files.
#
#   bench/fuzz.sh [SECONDS_PER_TARGET] [MUTATIONS] [TARGETS]   (defaults: 600, 10000, all)
#
# Builds the fuzz targets and the mutation test in build, runs each target on
# one core from its seed corpus (tests/fuzz/graines/TARGET, grown in
# build-fuzz/corpus/TARGET), and prints, per target, the runs made and the
# findings (crash, timeout, out-of-memory files) left in
# build-fuzz/trouvailles/TARGET.
#
# The campaign runs in build-fuzz-rapide, built with UndefinedBehaviorSanitizer
# alone: AddressSanitizer halves the runs per second. Every input the campaign
# kept (the grown corpus) and every finding is then run once more under
# AddressSanitizer + UBSan in build-fuzz, so a memory fault that the fast build
# stepped over silently is still reported. With FUZZ_ASAN=1 the campaign itself
# runs under AddressSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-600}
mutations=${2:-10000}
cibles=${3:-"chargement table voix preparation traduction_reelle generation chaine_complete"}
executables=$(for c in $cibles; do printf 'fuzz_%s ' "$c"; done)

configurer() { # DIR SANITIZERS
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DVOCANE_FUZZ=ON -DVOCANE_FUZZ_SANITIZE="$2" >/dev/null
  cmake --build "$1" -j2 --target $executables
}
configurer build-fuzz address,undefined
campagne=build-fuzz
if [ "${FUZZ_ASAN:-0}" != 1 ]; then
  configurer build-fuzz-rapide undefined
  campagne=build-fuzz-rapide
fi

printf '%-20s %12s %9s\n' cible executions trouvailles
for c in $cibles; do
  mkdir -p build-fuzz/corpus/$c build-fuzz/trouvailles/$c
  journal=build-fuzz/trouvailles/$c/journal.txt
  $campagne/sortie/fuzz_$c -max_total_time="$duree" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/trouvailles/$c/ \
    build-fuzz/corpus/$c tests/fuzz/graines/$c >"$journal" 2>&1 || true
  runs=$( (grep -ho 'stat::number_of_executed_units: *[0-9]*' "$journal" || true) | awk '{s += $2} END {print s + 0}')
  if [ "$campagne" != build-fuzz ]; then
    # The kept inputs once more under AddressSanitizer; a fault found here is
    # written to the findings like the campaign's own.
    build-fuzz/sortie/fuzz_$c -runs=0 -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix=build-fuzz/trouvailles/$c/asan- build-fuzz/corpus/$c \
      >"build-fuzz/trouvailles/$c/rejeu.txt" 2>&1 || true
  fi
  trouvailles=$(find build-fuzz/trouvailles/$c -name '*crash-*' -o -name '*timeout-*' -o -name '*oom-*' -o -name '*leak-*' | wc -l)
  printf '%-20s %12s %9s\n' "$c" "$runs" "$trouvailles"
  # Each finding becomes a fixture that every build's tests replay
  # (fuzz.rejeu.TARGET): it fails there until the fault is mended.
  if [ "$trouvailles" -gt 0 ]; then
    mkdir -p tests/fuzz/trouvailles/$c
    find build-fuzz/trouvailles/$c \( -name '*crash-*' -o -name '*timeout-*' -o -name '*oom-*' -o -name '*leak-*' \) \
      -exec cp {} tests/fuzz/trouvailles/$c/ \;
    echo "  findings copied to tests/fuzz/trouvailles/$c/: mend the fault, commit them"
  fi
done

[ "$mutations" -gt 0 ] || exit 0
echo "== $mutations mutations of the built data files"
cmake --build build -j2 --target tests_langue_bornes
VOCANE_MUTATIONS=$mutations build/sortie/tests_langue_bornes \
  --gtest_filter='*Damaged*' | grep -E 'mutations:|FAILED|PASSED'
