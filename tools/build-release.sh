#!/usr/bin/env bash
# Builds what users and packagers build, the program with its libraries, its data and documents and
# the tools that make them, at the Release build type in build-release/, and at the two other
# standard build types, Debug and MinSizeRel, in build-debug/ and build-minsizerel/, each in a build
# folder of its own with compiler warnings as errors: the optimiser at -O3 warns of things the -O2 of
# build/ does not see, and each build type compiles the sources with other flags, which may warn of
# other things; none may reach a packager's build. (The tests are built at RelWithDebInfo by
# tools/test.sh and with the sanitizers by tools/test-sanitizers.sh.) The Release build precompiles
# the common headers where no compiler cache serves it; Debug and MinSizeRel never do, so that a
# source that leans on a header it does not include fails there as in a developer's build. A new
# build folder is configured for Ninja when it is installed. Each stage prints its time; TN_JOBS
# bounds the parallel jobs (default: the number of cores); TN_SANS_CCACHE=1 does without the
# compiler cache (see tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
# One unit a file, batched nowhere (see TN_UNITES_GROUPEES in CMakeLists.txt): with no precompiled
# header, a file that leans on a header it does not include fails here.
lanceur=(-DTN_UNITES_GROUPEES=OFF)
en_tetes=(-DTN_EN_TETES_PRECOMPILES=ON)
if command -v ccache >/dev/null && [ "${TN_SANS_CCACHE:-0}" != 1 ]; then
  lanceur+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  en_tetes=(-DTN_EN_TETES_PRECOMPILES=OFF)
fi
if [ "${TN_CI:-0}" = 1 ]; then lanceur+=(-DTN_CI=ON); fi
# A folder already configured keeps its generator, which CMake cannot change.
generateur() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then echo "-GNinja"; fi
  return 0
}
# TN_TYPES lists the build types to build (default: all three); CI builds build/ at Release and the
# sanitized suite at Debug, and asks this script for MinSizeRel alone.
for type in ${TN_TYPES:-Release Debug MinSizeRel}; do
  dossier="build-${type,,}"
  # The Release build precompiles the common headers where no compiler cache serves it; the others
  # never do.
  pch=(-DTN_EN_TETES_PRECOMPILES=OFF)
  if [ "$type" = Release ]; then pch=("${en_tetes[@]}"); fi
  etape "${type,,} configuration" cmake -S . -B "$dossier" $(generateur "$dossier") -DCMAKE_BUILD_TYPE="$type" \
    -DTN_AVERTISSEMENTS_ERREURS=ON "${lanceur[@]}" "${pch[@]}"
  etape "${type,,} build" cmake --build "$dossier" -j"$jobs" --target tarnelio
done
