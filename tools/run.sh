#!/usr/bin/env bash
# Installs the dependencies, builds what the program needs (the program, its data and its
# documents: no test, no benchmark) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh tarnelio
exec build/tarnelio
