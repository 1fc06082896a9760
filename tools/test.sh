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
# Tests own their files: the suite runs with a home and a temporary folder of its own, both empty,
# its configuration, data and cache folders under that home; whatever a test or a tool it runs
# leaves in either (a file in the home, a folder not removed from the temporary one) fails the
# stage, named, and never reaches the home or the temporary folder of whoever runs it.
sans_traces() {
  local racine statut=0 restes
  racine="$(mktemp -d)"
  mkdir "$racine/foyer" "$racine/temporaire"
  # Open to every user as the system's temporary folder is: a test that checks what a user without
  # rights meets (tests/tools/install-uninstall.sh) works in it as nobody.
  chmod 755 "$racine"
  chmod 1777 "$racine/temporaire"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    HOME="$racine/foyer" TMPDIR="$racine/temporaire" "$@" || statut=$?
  restes="$(find "$racine/foyer" "$racine/temporaire" -mindepth 1 | sed "s|^$racine/||" | sort)"
  if [ -n "$restes" ]; then
    echo "The tests left these files outside their own folders (foyer: their home; temporaire: their temporary folder):"
    echo "$restes" | sed 's/^/  /'
    statut=1
  fi
  rm -rf "$racine"
  return "$statut"
}
etape "tests" sans_traces env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs" "$@"
# CI runs that pass in its sanitizer build instead (TN_LOCALE_AILLEURS=1), where it costs no build.
if [ "${TN_LOCALE_AILLEURS:-0}" != 1 ]; then
  etape "tests under a French locale" sans_traces env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build --output-on-failure -j"$jobs" "$@"
fi
