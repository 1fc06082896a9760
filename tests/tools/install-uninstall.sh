#!/usr/bin/env bash
# What an install and its uninstall leave, run on the build folder given as first argument, in the
# case given as second:
#   twice      installing twice (the second time with the first list of files lost, as when the
#              build folder was made anew) then uninstalling leaves the prefix's folder as it was,
#              into a new prefix and into one that already holds folders of its own;
#   no-rights  an uninstall by a user who may not change the prefix fails, names a file and says
#              to use sudo, and removes nothing; an install by that user fails naming the folder;
#   destdir    a staged install into a folder that does not exist yet finishes, and an uninstall
#              with the same DESTDIR leaves the staging folder empty.
# The installs keep their list of files apart (their component's list), so that the build folder's
# install_manifest.txt, which the uninstall of the user's own install reads, is left as it was.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$(cd "$1" && pwd)"
cas="$2"
travail="$(mktemp -d)"
manifeste="$build_dir/install_manifest_tarnelio.txt"
trap 'chmod -R u+w "$travail" 2>/dev/null; rm -rf "$travail" "$manifeste"' EXIT
# A user without rights on what root installed may read it: the work folder is open to all.
chmod 755 "$travail"

installer() { cmake --install "$build_dir" --component tarnelio "$@" >"$travail/sortie" 2>&1; }
desinstaller() {
  cmake -DTN_MANIFESTE="$1" -P "$source_dir/cmake/Desinstallation.cmake" >"$travail/sortie" 2>&1
}
etat() { (cd "$1" && find . -printf '%p %M %s\n' | LC_ALL=C sort); }
# CMake wraps its error messages: they are read as one line.
dit() { tr '\n' ' ' <"$travail/sortie" | tr -s ' ' | grep -qF "$1"; }
echouer() {
  echo "$1"
  cat "$travail/sortie"
  exit 1
}

case "$cas" in
twice)
  # The second prefix already holds bin/ with a file, and share/: both stay.
  mkdir -p "$travail/a" "$travail/b/existant/bin" "$travail/b/existant/share"
  echo autre >"$travail/b/existant/bin/autre-programme"
  for prefixe in "$travail/a/nouveau" "$travail/b/existant"; do
    parent="$(dirname "$prefixe")"
    etat "$parent" >"$travail/avant"
    installer --prefix "$prefixe" || echouer "the first install into $prefixe failed:"
    rm -f "$manifeste"
    installer --prefix "$prefixe" || echouer "the second install into $prefixe failed:"
    desinstaller "$manifeste" || echouer "the uninstall from $prefixe failed:"
    etat "$parent" >"$travail/apres"
    if ! diff -u "$travail/avant" "$travail/apres"; then
      echo "installing twice into $prefixe then uninstalling changed $parent (- before, + after)"
      exit 1
    fi
  done
  echo "installed twice then uninstalled: each prefix as before"
  ;;
no-rights)
  # Root may change anything: the user without rights is then nobody. Another user is refused by
  # folders without write permission, which nobody meets as well.
  sans_droits=()
  if [ "$(id -u)" -eq 0 ]; then
    sans_droits=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  prefixe="$travail/prefixe"
  installer --prefix "$prefixe" || echouer "the install into $prefixe failed:"
  # The uninstall as the program runs it, from copies that the user without rights can read.
  cp "$source_dir/cmake/Desinstallation.cmake" "$manifeste" "$travail/"
  chmod a+r "$travail/Desinstallation.cmake" "$travail/$(basename "$manifeste")"
  chmod -R a-w "$prefixe"
  etat "$prefixe" >"$travail/avant"
  if "${sans_droits[@]}" cmake -DTN_MANIFESTE="$travail/$(basename "$manifeste")" \
    -P "$travail/Desinstallation.cmake" >"$travail/sortie" 2>&1; then
    echouer "the uninstall without rights did not fail:"
  fi
  etat "$prefixe" >"$travail/apres"
  if ! diff -u "$travail/avant" "$travail/apres"; then
    echo "the uninstall without rights changed the prefix (- before, + after)"
    exit 1
  fi
  dit "Not removed: $prefixe/bin/tarnelio: Permission denied" ||
    echouer "the uninstall without rights does not name the program it could not remove:"
  dit "run the uninstall with sudo" ||
    echouer "the uninstall without rights does not say to use sudo:"
  if dit "Removed:"; then
    echouer "the uninstall without rights claims to have removed something:"
  fi
  # The install reads the build folder: a user who cannot read it is not the one to try it.
  if "${sans_droits[@]}" test -r "$build_dir/cmake_install.cmake"; then
    if "${sans_droits[@]}" cmake --install "$build_dir" --component tarnelio \
      --prefix "$prefixe/dedans" >"$travail/sortie" 2>&1; then
      echouer "the install without rights did not fail:"
    fi
    dit "the folder \"$prefixe\" is not writable" ||
      echouer "the install without rights does not name the folder it could not write:"
    [ ! -e "$prefixe/dedans" ] || echouer "the install without rights created its prefix:"
  else
    echo "the install without rights is not tried: $build_dir cannot be read by that user"
  fi
  echo "without rights: the uninstall fails naming a file and removes nothing"
  ;;
destdir)
  etape="$travail/etape"
  # A walk up from a prefix missing in the staging folder once never ended: the watchdog names it.
  if ! DESTDIR="$etape" timeout 120 cmake --install "$build_dir" --component tarnelio \
    >"$travail/sortie" 2>&1; then
    echouer "the staged install into a new folder did not finish (a walk up past the root?):"
  fi
  prefixe="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")"
  test -x "$etape$prefixe/bin/tarnelio" || echouer "the staged install has no program:"
  grep -qxF "Exec=\"$prefixe/bin/tarnelio\"" "$etape$prefixe/share/applications/tarnelio.desktop" ||
    echouer "the staged menu entry does not name the program by its final path:"
  DESTDIR="$etape" desinstaller "$manifeste" || echouer "the staged uninstall failed:"
  if [ -n "$(ls -A "$etape")" ]; then
    echo "the staged uninstall left behind:"
    (cd "$etape" && find .)
    exit 1
  fi
  echo "a staged install into a new folder finished; its uninstall emptied the folder"
  ;;
*)
  echo "unknown case: $cas"
  exit 2
  ;;
esac
