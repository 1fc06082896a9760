#!/usr/bin/env bash
# Builds the program (and what it needs: its libraries, its data and documents) at the Release build
# type, the one most users and every packager pick, in build-release/, a build folder of its own,
# with compiler warnings as errors: the optimiser at -O3 warns of things the -O2 of build/ does not
# see, and none may reach a packager's build. Each stage prints its time; TN_JOBS bounds the
# parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
lanceur=()
if command -v ccache >/dev/null; then
  lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
etape "release configuration" cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release \
  -DTN_AVERTISSEMENTS_ERREURS=ON "${lanceur[@]}"
etape "release build" cmake --build build-release -j"$jobs" --target tarnelio
