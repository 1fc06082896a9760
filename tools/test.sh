#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test, then runs them again under a French
# locale: no number text may depend on the user's locale.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-format.sh
tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
