#!/usr/bin/env bash
# Installs the build into a temporary prefix with a space in its name and every character the menu
# entry must escape, as the README's stripped `cmake --install` does on a classroom machine, and checks what a desktop finds there: every data
# file the build folder has beside the program, a valid desktop entry whose Exec names the installed
# program, its icon, and a stripped program that starts from the entry and writes nothing into the
# prefix, and that plays its chime through its sound module, installed beside its libraries. Then the
# uninstall removes everything again, prefix included. The install keeps its list
# of files apart (its component's list), so that the build folder's install_manifest.txt, which
# the uninstall of the user's own install reads, is left as it was.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$(cd "$1" && pwd)"
travail="$(mktemp -d)"
programme=""
manifeste="$build_dir/install_manifest_tarnelio.txt"
trap '[ -n "$programme" ] && kill "$programme" 2>/dev/null; rm -rf "$travail" "$manifeste"' EXIT
prefixe="$travail/prefixe avec espace \$HOME \"guillemets\" \`apostrophes\` 100%"

etat_manifeste() {
  local fichier="$build_dir/install_manifest.txt"
  if [ -e "$fichier" ]; then stat -c '%Y' "$fichier" && cksum <"$fichier"; else echo absent; fi
}
manifeste_avant="$(etat_manifeste)"
cmake --install "$build_dir" --prefix "$prefixe" --strip --component tarnelio >/dev/null
if [ "$(etat_manifeste)" != "$manifeste_avant" ]; then
  echo "the install changed the build folder's install_manifest.txt"
  exit 1
fi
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
# The install's record (its list of files, for the next install) is the one file of its own there.
test -s "$donnees/installation.txt"
(cd "$donnees" && find . -type f ! -path ./installation.txt | sed 's|^\./||') | LC_ALL=C sort \
  >"$travail/installes"
if ! diff -u "$attendus" "$travail/installes"; then
  echo "the installed data differ from the build folder's (- build, + installed)"
  exit 1
fi
[ -s "$attendus" ] || { echo "no data file found in the build folder"; exit 1; }

entree="$prefixe/share/applications/tarnelio.desktop"
desktop-file-validate "$entree"
grep -qx 'Icon=tarnelio' "$entree"
test -s "$prefixe/share/icons/hicolor/scalable/apps/tarnelio.svg"
test -x "$prefixe/bin/tarnelio"
# The menu starts the program by the entry's Exec, whatever the PATH: the full path, read back as
# a desktop reads it (the value's escapes, then the quoted argument's, then the field codes).
lire_exec() {
  local valeur="$1" chaine="" argument="" i c
  for ((i = 0; i < ${#valeur}; i++)); do
    c="${valeur:i:1}"
    if [ "$c" = '\' ]; then
      i=$((i + 1))
      case "${valeur:i:1}" in
      s) c=' ' ;;
      n) c=$'\n' ;;
      t) c=$'\t' ;;
      r) c=$'\r' ;;
      '\') c='\' ;;
      *) return 1 ;;
      esac
    fi
    chaine+="$c"
  done
  [ "${chaine:0:1}" = '"' ] && [ "${chaine: -1}" = '"' ] || return 1
  chaine="${chaine:1:${#chaine}-2}"
  for ((i = 0; i < ${#chaine}; i++)); do
    c="${chaine:i:1}"
    case "$c" in
    '\')
      i=$((i + 1))
      case "${chaine:i:1}" in '"' | '`' | '$' | '\') c="${chaine:i:1}" ;; *) return 1 ;; esac
      ;;
    '"' | '`' | '$') return 1 ;;
    '%')
      i=$((i + 1))
      [ "${chaine:i:1}" = '%' ] || return 1
      ;;
    esac
    argument+="$c"
  done
  printf '%s' "$argument"
}
exec_brut="$(sed -n 's/^Exec=//p' "$entree")"
if ! exec_entree="$(lire_exec "$exec_brut")" || [ "$exec_entree" != "$prefixe/bin/tarnelio" ]; then
  echo "the installed entry's Exec does not read as the installed program's full path: $exec_brut"
  exit 1
fi
if readelf -S "$prefixe/bin/tarnelio" | grep -q '\.debug_info'; then
  echo "the installed program carries its debug information"
  exit 1
fi

# The program started from the entry reads its languages in the prefix (a missing list of
# languages stops it before the log is opened), writes its log into the documents folder that the
# user's user-dirs.dirs names, and nothing into the prefix.
(cd "$prefixe" && find . | LC_ALL=C sort) >"$travail/avant"
maison="$travail/maison"
documents="$maison/Mes documents"
mkdir -p "$maison/.config" "$documents"
echo 'XDG_DOCUMENTS_DIR="$HOME/Mes documents"' >"$maison/.config/user-dirs.dirs"
# Its home, the XDG folders under it and its runtime folder are the test's own: the program, stopped
# by a signal, leaves nothing in the user's folders nor in the temporary folder (Qt's runtime-<user>,
# the sound client's pulse-*, which each would make there without a runtime folder).
execution="$travail/execution"
mkdir -m 700 "$execution"
lancer() {
  HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_DATA_HOME="$maison/.local/share" \
    XDG_CACHE_HOME="$maison/.cache" XDG_STATE_HOME="$maison/.local/state" XDG_RUNTIME_DIR="$execution" \
    QT_QPA_PLATFORM=offscreen exec "$exec_entree"
}
(
  cd "$travail"
  lancer >"$travail/sortie" 2>&1
) &
programme=$!
journal=""
for _ in $(seq 1 300); do
  journal="$(find "$documents" -name TNLog.log 2>/dev/null | head -n 1)"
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
# Its language now chosen, started again it plays its chime, through the sound module installed in
# the library folder, which the program finds from its own folder.
module="$prefixe/lib/tarnelio/libtarnelio_son.so"
test -f "$module" || { echo "the install has no sound module in lib/tarnelio"; exit 1; }
if readelf -S "$module" | grep -q '\.debug_info'; then
  echo "the installed sound module carries its debug information"
  exit 1
fi
printf 'Langue\r\n00\r\n' >"$(dirname "$journal")/reg.tn"
(
  cd "$travail"
  lancer >"$travail/sortie" 2>&1
) &
programme=$!
ouvert=""
for _ in $(seq 1 300); do
  grep -qF "$module" "/proc/$programme/maps" 2>/dev/null && { ouvert=1; break; }
  kill -0 "$programme" 2>/dev/null || break
  sleep 0.1
done
kill "$programme" 2>/dev/null || true
wait "$programme" 2>/dev/null || true
programme=""
[ -n "$ouvert" ] || { echo "the installed program never opened its sound module:"; cat "$travail/sortie"; exit 1; }
(cd "$prefixe" && find . | LC_ALL=C sort) >"$travail/apres"
if ! diff -u "$travail/avant" "$travail/apres"; then
  echo "the program wrote into its install folders"
  exit 1
fi

cmake -DTN_MANIFESTE="$manifeste" -P "$source_dir/cmake/Desinstallation.cmake" >/dev/null
if [ -e "$prefixe" ]; then
  echo "the uninstall left behind:"
  (cd "$prefixe" && find .)
  exit 1
fi
if [ "$(etat_manifeste)" != "$manifeste_avant" ]; then
  echo "the test changed the build folder's install_manifest.txt"
  exit 1
fi
echo "installed into a prefix: $(wc -l <"$attendus") data files, a valid desktop entry, the program starts from it; uninstalled"
