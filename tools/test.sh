#!/usr/bin/env bash
# Installs the dependencies, checks the format, builds everything and runs every test, then runs
# them again under a French locale: no number text may depend on the user's locale. Each stage
# prints its time. TN_JOBS bounds the parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
etape "set-up" tools/install-deps.sh
etape "format check" tools/check-format.sh
etape "build" tools/build.sh
etape "tests" env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs" "$@"
# CI runs that pass in its sanitizer build instead (TN_LOCALE_AILLEURS=1), where it costs no build.
if [ "${TN_LOCALE_AILLEURS:-0}" != 1 ]; then
  etape "tests under a French locale" env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build --output-on-failure -j"$jobs" "$@"
fi
