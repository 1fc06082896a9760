#!/usr/bin/env bash
# Configures build/ the first time and builds there: every target, or only the targets named
# (tools/build.sh tarnelio). TN_JOBS bounds the compiler jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TN_JOBS:-$(nproc)}"
# RelWithDebInfo, unless TN_TYPE_BUILD names another build type (CI builds build/ at Release, where
# the same objects then serve its Release build of the program).
type="${TN_TYPE_BUILD:-RelWithDebInfo}"
# A configured folder re-runs CMake by itself when a CMakeLists.txt changes; configuring again at
# every start would only cost seconds. A configuration that failed left no build system: retry it.
# A compiler cache gives back the objects of a build folder made anew from the same sources (a fresh
# clone, a deleted build/); a build folder kept is brought up to date by the build itself. It serves
# one unit a file, where an edit recompiles its own file only. TN_SANS_CCACHE=1 does without it (CI,
# whose machine starts with an empty cache, which would only add work): the common headers are then
# precompiled and the files compile in batches, each file's own names kept apart (see
# TN_UNITES_GROUPEES in CMakeLists.txt).
groupes=ON
lanceur=(-DTN_EN_TETES_PRECOMPILES=ON)
if command -v ccache >/dev/null && [ "${TN_SANS_CCACHE:-0}" != 1 ]; then
  groupes=OFF
  lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache -DTN_EN_TETES_PRECOMPILES=OFF)
fi
# CI (.ci/run) configures as CI: see TN_CI in CMakeLists.txt.
if [ "${TN_CI:-0}" = 1 ]; then lanceur+=(-DTN_CI=ON); fi
# Here a compiler warning stops the build (TN_AVERTISSEMENTS_ERREURS, off in a plain configure), at
# the build type asked for, batched as said above: a folder configured otherwise is configured again.
if [ ! -f build/CMakeCache.txt ] || { [ ! -f build/Makefile ] && [ ! -f build/build.ninja ]; } ||
  ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" build/CMakeCache.txt ||
  ! grep -qx 'TN_AVERTISSEMENTS_ERREURS:BOOL=ON' build/CMakeCache.txt ||
  ! grep -qx "TN_UNITES_GROUPEES:BOOL=$groupes" build/CMakeCache.txt ||
  { [ "${TN_CI:-0}" = 1 ] && ! grep -qx 'TN_CI:BOOL=ON' build/CMakeCache.txt; }; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$type" -DTN_AVERTISSEMENTS_ERREURS=ON "${lanceur[@]}" \
    -DTN_UNITES_GROUPEES="$groupes"
fi
cibles=()
for cible in "$@"; do cibles+=(--target "$cible"); done
cmake --build build -j"$jobs" "${cibles[@]}"
