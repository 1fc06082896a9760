#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (with the repository's
# .clang-format) makes of it, and names the files. Data tables whose alignment carries meaning
# stay between "// clang-format off" and "// clang-format on". The files go to clang-format in
# batches, TN_JOBS batches at a time (default: the number of cores): one process per file spends
# most of its time starting.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed"; exit 1; }
jobs="${TN_JOBS:-$(nproc)}"
rapport="$(mktemp)"
sources="$(mktemp)"
trap 'rm -f "$rapport" "$sources"' EXIT
# git may refuse the folder (a clone owned by another user: "dubious ownership"): say so, not that
# clang-format failed.
if ! git ls-files -z -- '*.cpp' '*.h' >"$sources" 2>"$rapport"; then
  echo "check-format: git cannot list the tracked sources:"
  cat "$rapport"
  exit 1
fi
statut=0
xargs -0 -r -n 32 -P "$jobs" clang-format --style=file --dry-run -Werror <"$sources" >"$rapport" 2>&1 || statut=$?
differents="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$rapport" |
  LC_ALL=C sort -u)"
if [ -n "$differents" ]; then
  echo "check-format: these files differ from clang-format's output (run clang-format -i on them):"
  printf '%s\n' "$differents" | sed 's/^/  /'
  exit 1
fi
if [ "$statut" -ne 0 ]; then
  echo "check-format: clang-format failed:"
  cat "$rapport"
  exit 1
fi
echo "check-format: every tracked .cpp and .h is formatted"
