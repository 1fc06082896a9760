#!/usr/bin/env bash
# Builds every target (the program, its data and documents, the tests, the benchmarks, the tools) at
# the Release build type, the one most users and every packager pick, in build-release/, a build
# folder of its own, with compiler warnings as errors: the optimiser at -O3 warns of things the -O2
# of build/ does not see, and none may reach a packager's build. Then the program alone at the two
# other standard build types, Debug and MinSizeRel, in build-debug/ and build-minsizerel/: each
# compiles the sources with other flags, which may warn of other things (the program's target
# brings its libraries and the language and document tools). CI runs the suite in build-release/.
# A new build folder is configured for Ninja when it is installed (CI builds under both generators:
# build/ and the sanitizer build under Make).
# Each stage prints its time; TN_JOBS bounds the parallel jobs (default: the number of cores);
# TN_SANS_CCACHE=1 does without the compiler cache (see tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
lanceur=()
if command -v ccache >/dev/null && [ "${TN_SANS_CCACHE:-0}" != 1 ]; then
  lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# A folder already configured keeps its generator, which CMake cannot change.
generateur() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then echo "-GNinja"; fi
  return 0
}
etape "release configuration" cmake -S . -B build-release $(generateur build-release) -DCMAKE_BUILD_TYPE=Release \
  -DTN_AVERTISSEMENTS_ERREURS=ON "${lanceur[@]}"
etape "release build" cmake --build build-release -j"$jobs"
for type in Debug MinSizeRel; do
  dossier="build-${type,,}"
  etape "${type,,} configuration" cmake -S . -B "$dossier" $(generateur "$dossier") -DCMAKE_BUILD_TYPE="$type" \
    -DTN_AVERTISSEMENTS_ERREURS=ON "${lanceur[@]}"
  etape "${type,,} build" cmake --build "$dossier" -j"$jobs" --target tarnelio
done
