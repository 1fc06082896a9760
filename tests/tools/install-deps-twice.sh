#!/usr/bin/env bash
# On a machine where tools/install-deps.sh already ran (the test suite only runs after it), running
# it again installs nothing and calls no apt command: no root and no network needed to start the
# program. apt-get, sudo and locale-gen are replaced by stubs that record any call; dpkg-query and
# locale are the machine's own.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
faux="$(mktemp -d)"
trap 'rm -rf "$faux"' EXIT
for outil in apt-get apt sudo locale-gen; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/appels"\n' "$outil" "$faux" >"$faux/$outil"
  chmod +x "$faux/$outil"
done
for passage in 1 2; do
  PATH="$faux:$PATH" "$racine/tools/install-deps.sh"
done
if [ -s "$faux/appels" ]; then
  echo "install-deps.sh called, on a machine where it already ran:"
  cat "$faux/appels"
  exit 1
fi
echo "install-deps.sh run twice: no apt command"
