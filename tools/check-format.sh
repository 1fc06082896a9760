#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (with the repository's
# .clang-format) makes of it, and names the files. Data tables whose alignment carries meaning
# stay between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed"; exit 1; }
differents=()
while IFS= read -r -d '' fichier; do
  if ! clang-format --style=file "$fichier" | cmp -s - "$fichier"; then differents+=("$fichier"); fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${#differents[@]}" -gt 0 ]; then
  echo "check-format: these files differ from clang-format's output (run clang-format -i on them):"
  printf '  %s\n' "${differents[@]}"
  exit 1
fi
echo "check-format: every tracked .cpp and .h is formatted"
