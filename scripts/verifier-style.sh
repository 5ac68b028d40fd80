#!/usr/bin/env bash
# Checks the house style (docs/style.md) on the C and C++ files changed since
# the style was adopted: clang-format must leave each of them as it is.
#   scripts/verifier-style.sh             check; the status is 1 on a difference
#   scripts/verifier-style.sh --corriger  format those files in place
# A file joins the check the first time it changes; the tree is not
# reformatted in one go, so that history stays readable.
set -euo pipefail
cd "$(dirname "$0")/.."
# The commit where the style was adopted.
adoption=f34d14edbc76168bf6dfa12406c89bd4095654dd
if ! git cat-file -e "$adoption^{commit}" 2>/dev/null; then
  echo "verifier-style: commit $adoption is not in this clone's history (a shallow clone?)" >&2
  exit 1
fi
mapfile -t fichiers < <( { git diff --name-only --diff-filter=AMR "$adoption" -- '*.c' '*.h' '*.cpp';
                           git ls-files --others --exclude-standard -- '*.c' '*.h' '*.cpp'; } |
                         grep -v '^tests/architecture/fautive/' | sort -u)
if [ ${#fichiers[@]} -eq 0 ]; then
  echo "verifier-style: no C or C++ file changed since the style was adopted"
  exit 0
fi
if [ "${1:-}" = "--corriger" ]; then
  clang-format -i "${fichiers[@]}"
  echo "verifier-style: formatted ${#fichiers[@]} files"
  exit 0
fi
fautifs=0
for f in "${fichiers[@]}"; do
  if ! clang-format --dry-run --Werror "$f" 2>/dev/null; then
    echo "$f: not in the house style (scripts/verifier-style.sh --corriger formats it)"
    fautifs=$((fautifs + 1))
  fi
done
if [ "$fautifs" -gt 0 ]; then
  echo "verifier-style: $fautifs of ${#fichiers[@]} changed files differ from clang-format" >&2
  exit 1
fi
echo "verifier-style: ${#fichiers[@]} changed files in the house style"
