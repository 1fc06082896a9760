#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, a build
# folder of its own, and runs it once: a read outside a table, a use after free or an undefined
# behaviour fails the run at its first finding instead of passing unseen. Each stage prints its
# time; TN_JOBS bounds the parallel jobs (default: the number of cores); TN_LOCALE_TESTS=<locale>
# runs the suite under that locale (CI: fr_FR.UTF-8).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The benchmarks measure speed: they have nothing to find here and only lengthen the build. No
# compiler cache: these flags are compiled by this build alone, which keeps its folder; the common
# headers are precompiled instead (see CMakeLists.txt). Line tables (-g1) are all a finding's stack
# trace needs: the full debug information of -g made the objects more than twice as large and their
# compiling a fifth slower. The Debug build type, optimised at -Og: Qt's own assertions (Q_ASSERT,
# off at the other build types) then check its calls while the suite runs, and the build serves
# as CI's Debug build of the program too; -Og, as at -O0 the suite took four times the processor
# time (1,107 s against 243 s), and the sanitizers check the same accesses. At -O1 the program's
# batches took 1.5 times the processor time to compile (a batch of the areas' logic 44 -> 29 s): on
# two cores the build took 900 s of processor where it takes 778 s, the suite 532 s where it takes
# 578 s, its longest tests a fifth faster (the loads of every cut game file 22.6 s, 28.4 s here).
# The engine keeps these flags (TN_MOTEUR_RAPIDE=OFF), no -O3 nor link-time optimisation. A new
# folder is configured for Ninja when it is installed: the suite then runs under the generator build/
# does not use (Make), the build's own tests (a build with nothing changed runs nothing, the
# documents written again when a source changes) included. A folder already configured keeps its
# generator.
# As in tools/build.sh: one unit a file of the program, the tests' files in batches.
generateur=()
if [ ! -f build-asan/CMakeCache.txt ] && command -v ninja >/dev/null; then generateur=(-GNinja); fi
ci=()
if [ "${TN_CI:-0}" = 1 ]; then ci=(-DTN_CI=ON); fi
etape "sanitizer configuration" cmake -S . -B build-asan "${generateur[@]}" -DCMAKE_BUILD_TYPE=Debug -DTN_AVERTISSEMENTS_ERREURS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DTN_UNITES_GROUPEES=ON \
  -DTN_MOTEUR_RAPIDE=OFF -DTN_EN_TETES_PRECOMPILES=ON "${ci[@]}" -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
etape "sanitizer build" cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
nom="sanitizer tests"
locale=()
if [ -n "${TN_LOCALE_TESTS:-}" ]; then
  nom="sanitizer tests under the locale $TN_LOCALE_TESTS"
  locale=("LC_ALL=$TN_LOCALE_TESTS")
fi
etape "$nom" env "${locale[@]}" QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs" "$@"
