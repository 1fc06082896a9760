#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does on a classroom machine, and
# checks what a desktop finds there: every data file the build folder has beside the program, a
# valid desktop entry with its icon, and a program that starts from the prefix and writes nothing
# into it.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$(cd "$1" && pwd)"
travail="$(mktemp -d)"
programme=""
trap '[ -n "$programme" ] && kill "$programme" 2>/dev/null; rm -rf "$travail"' EXIT
prefixe="$travail/prefixe"

cmake --install "$build_dir" --prefix "$prefixe" >/dev/null
donnees="$prefixe/share/tarnelio"

# The data beside the program in the build folder: the folders and files of data/install (and what
# the build adds to them), the documents and the language files.
attendus="$travail/attendus"
(
  cd "$build_dir"
  for entree in "$source_dir"/data/install/*; do
    nom="$(basename "$entree")"
    [ "$nom" = doc ] && continue
    if [ -d "$nom" ]; then find "$nom" -type f; else echo "$nom"; fi
  done
  find doc -type f
  ls m*.bin
) | LC_ALL=C sort >"$attendus"
(cd "$donnees" && find . -type f | sed 's|^\./||') | LC_ALL=C sort >"$travail/installes"
if ! diff -u "$attendus" "$travail/installes"; then
  echo "the installed data differ from the build folder's (- build, + installed)"
  exit 1
fi
[ -s "$attendus" ] || { echo "no data file found in the build folder"; exit 1; }

desktop-file-validate "$prefixe/share/applications/tarnelio.desktop"
grep -qx 'Icon=tarnelio' "$prefixe/share/applications/tarnelio.desktop"
test -s "$prefixe/share/icons/hicolor/scalable/apps/tarnelio.svg"
test -x "$prefixe/bin/tarnelio"

# The program started from the prefix reads its languages there (a missing list of languages stops
# it before the log is opened), writes its log into the documents folder, and nothing into the
# prefix.
(cd "$prefixe" && find . | LC_ALL=C sort) >"$travail/avant"
mkdir -p "$travail/maison"
(
  cd "$travail"
  HOME="$travail/maison" XDG_DOCUMENTS_DIR="$travail/maison/Documents" XDG_CONFIG_HOME="$travail/maison/.config" \
    QT_QPA_PLATFORM=offscreen exec "$prefixe/bin/tarnelio" >"$travail/sortie" 2>&1
) &
programme=$!
journal=""
for _ in $(seq 1 300); do
  journal="$(find "$travail/maison" -name TNLog.log 2>/dev/null | head -n 1)"
  [ -n "$journal" ] && break
  kill -0 "$programme" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$journal" ] || ! kill -0 "$programme" 2>/dev/null; then
  echo "the installed program did not start:"
  cat "$travail/sortie"
  exit 1
fi
kill "$programme"
wait "$programme" 2>/dev/null || true
programme=""
(cd "$prefixe" && find . | LC_ALL=C sort) >"$travail/apres"
if ! diff -u "$travail/avant" "$travail/apres"; then
  echo "the program wrote into its install folders"
  exit 1
fi
echo "installed into a prefix: $(wc -l <"$attendus") data files, a valid desktop entry, the program starts"
