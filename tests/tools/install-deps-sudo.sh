#!/usr/bin/env bash
# Run by a user other than root on a machine that lacks everything, tools/install-deps.sh says what
# it installs before each sudo, which may ask for a password. id, dpkg-query, locale and sudo are
# stubs: sudo records its command in the same journal as the script's output and runs nothing.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
faux="$(mktemp -d)"
trap 'rm -rf "$faux"' EXIT
journal="$faux/journal"
printf '#!/bin/sh\necho 1000\n' >"$faux/id"
printf '#!/bin/sh\nexit 0\n' >"$faux/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$faux/locale"
printf '#!/bin/sh\necho "sudo $*" >>"%s"\n' "$journal" >"$faux/sudo"
chmod +x "$faux"/*
PATH="$faux:$PATH" "$racine/tools/install-deps.sh" >>"$journal"
# Each sudo comes after a line that says what it is for, and no sudo before the first.
attendus=(
  "Installing the Debian packages Tarnelio needs: cmake g++ "
  "sudo apt-get update"
  "sudo apt-get install"
  "Enabling the French locale fr_FR.UTF-8"
  "sudo sed"
  "sudo locale-gen"
)
ligne=0
for attendu in "${attendus[@]}"; do
  ligne=$((ligne + 1))
  if ! sed -n "${ligne}p" "$journal" | grep -qF "$attendu"; then
    echo "line $ligne should hold \"$attendu\"; the script's output and sudo calls:"
    cat "$journal"
    exit 1
  fi
done
echo "install-deps.sh says what it installs before each sudo"
