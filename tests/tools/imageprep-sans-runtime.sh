#!/usr/bin/env bash
# The icon step of the build (tn_imageprep on an SVG picture) without XDG_RUNTIME_DIR, as a build
# under su, ssh or in a container runs it: it writes its pictures, prints nothing, and leaves
# nothing in the temporary folder (no runtime-<user> folder of Qt's).
#   imageprep-sans-runtime.sh <tn_imageprep> <picture.svg>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <tn_imageprep> <picture.svg>" >&2; exit 2; }
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/tmp" "$travail/sortie"
env -u XDG_RUNTIME_DIR TMPDIR="$travail/tmp" "$1" "$2" "$travail/sortie/icone" 16 32 >"$travail/journal" 2>&1 || {
  cat "$travail/journal"
  echo "tn_imageprep failed without XDG_RUNTIME_DIR"
  exit 1
}
[ ! -s "$travail/journal" ] || { echo "tn_imageprep printed:"; cat "$travail/journal"; exit 1; }
[ -s "$travail/sortie/icone-16.px" ] && [ -s "$travail/sortie/icone-32.px" ] || { echo "the icons were not written"; exit 1; }
laisse="$(ls -A "$travail/tmp")"
[ -z "$laisse" ] || { echo "left in the temporary folder: $laisse"; exit 1; }
echo "the icon step writes its pictures without XDG_RUNTIME_DIR, prints nothing and leaves nothing"
