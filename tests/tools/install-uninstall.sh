#!/usr/bin/env bash
# What an install and its uninstall leave, run on the build folder given as first argument, in each
# case given after it, one after another, each in a process of its own (every case runs; the run
# fails naming those that failed):
#   twice      installing twice (the second time with the first list of files lost, as when the
#              build folder was made anew) then uninstalling leaves the prefix's folder as it was,
#              into a new prefix and into one that already holds folders of its own;
#   no-rights  an uninstall by a user who may not change the prefix fails, names a file and says
#              to use sudo, and removes nothing; an install by that user fails naming the folder;
#   destdir    a staged install into a folder that does not exist yet finishes, and an uninstall
#              with the same DESTDIR leaves in the staging folder only empty folders outside the
#              data folder, which a staged install never claims (the target may hold them);
#   root-then-user
#              after an install and its uninstall by root, whose list of files the user may not
#              write, the user's install into a folder of their own fails before copying anything,
#              naming the list, and the uninstall of that list says that nothing of it is installed
#              and fails;
#   resumed    an uninstall that failed on a read-only folder, run again once it is writable,
#              leaves the prefix's folder as it was before the install;
#   staged-then-over
#              a staged install, put in place in a tree that already holds the prefix and its empty
#              bin/, then installed over and uninstalled, leaves every folder of that tree and no
#              file, and removes no folder but the data folder;
#   missing-parent
#              an ordinary install into a prefix whose parent and grandparent are missing, then
#              uninstalled, leaves the folder above them as it was;
#   semicolon, brackets, backslash
#              an install into a folder whose path holds ";", a "[" or a "]" without its pair, or a
#              backslash (as prefix or as DESTDIR) fails before creating anything;
#   split-brackets
#              a prefix whose "[" and "]" pair only across folders the install would create fails
#              before creating anything; into the same prefix once the folder holding the "[" exists,
#              the install and its uninstall leave the folder above as it was;
#   dot-dot    prefixes holding "..", "." or doubled "/" (after a folder, a symbolic link or a missing
#              folder, or at the start) install under one path, named so in the menu entry, and their
#              uninstall leaves the folder above as it was, saying no folder of the install's holds
#              other files;
#   old-record an update over an install whose record names its paths as the earlier scripts wrote
#              them (as typed through "..", begun by "//", or with the folder x[y that an install
#              into x[y/z]w created), then uninstalled, takes away the files only that install had.
# The user who may not change what root installed is nobody when the test runs as root, and the
# user running it otherwise (who then meets read-only files and folders).
# The installs keep their list of files apart (their component's list), so that the build folder's
# install_manifest.txt, which the uninstall of the user's own install reads, is left as it was.
set -euo pipefail
if [ $# -gt 2 ]; then
  echecs=()
  for cas in "${@:2}"; do
    echo "== $cas"
    bash "$0" "$1" "$cas" || echecs+=("$cas")
  done
  if [ ${#echecs[@]} -gt 0 ]; then
    echo "failed: ${echecs[*]}"
    exit 1
  fi
  exit 0
fi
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
etat() { (cd "$1" 2>/dev/null && find . -printf '%p %M %s\n' | LC_ALL=C sort) || echo "no folder $1"; }
sans_droits=()
if [ "$(id -u)" -eq 0 ]; then
  sans_droits=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# Gives a folder to the user without root's rights.
donner() { if [ "$(id -u)" -eq 0 ]; then chown -R nobody:nogroup "$@"; fi; }
# The uninstall as the user without root's rights runs it, from copies that user can read.
desinstaller_sans_droits() {
  mkdir -p "$travail/copie"
  cp "$source_dir/cmake/Desinstallation.cmake" "$1" "$travail/copie/"
  chmod -R a+rX "$travail/copie"
  "${sans_droits[@]}" cmake -DTN_MANIFESTE="$travail/copie/$(basename "$1")" \
    -P "$travail/copie/Desinstallation.cmake" >"$travail/sortie" 2>&1
}
comparer() {
  etat "$1" >"$travail/apres"
  if ! diff -u "$travail/avant" "$travail/apres"; then
    echo "$2 (- before, + after)"
    exit 1
  fi
}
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
  # The folders outside the data folder, created in the staging folder, are not the install's own.
  [ -z "$(find "$etape" ! -type d)" ] || echouer "the staged uninstall left files: $(find "$etape" ! -type d)"
  [ ! -e "$etape$prefixe/share/tarnelio" ] || echouer "the staged uninstall left the data folder:"
  [ -d "$etape$prefixe/bin" ] || echouer "the staged uninstall removed bin/, which it cannot know it created:"
  echo "a staged install into a new folder finished; its uninstall left only folders outside its own"
  ;;
root-then-user)
  premier="$travail/premier"
  mkdir "$premier"
  etat "$premier" >"$travail/avant"
  installer --prefix "$premier/prefixe" || echouer "the first install failed:"
  desinstaller "$manifeste" || echouer "the uninstall of the first install failed:"
  comparer "$premier" "the first install and its uninstall changed $premier"
  # Root's list stays root's; the user running the test meets a list they may not write.
  if [ "$(id -u)" -ne 0 ]; then chmod a-w "$manifeste"; fi
  liste_avant="$(cksum <"$manifeste")"
  propre="$travail/propre"
  mkdir "$propre"
  donner "$propre"
  etat "$propre" >"$travail/avant"
  if "${sans_droits[@]}" test -r "$build_dir/cmake_install.cmake"; then
    if "${sans_droits[@]}" cmake --install "$build_dir" --component tarnelio \
      --prefix "$propre/prefixe" >"$travail/sortie" 2>&1; then
      echouer "the install with a list of files the user may not write did not fail:"
    fi
    dit "the list of installed files \"$manifeste\", which the uninstall reads, cannot be written" ||
      echouer "the install does not name the list of files it could not write:"
    dit "Nothing was installed" || echouer "the install does not say that nothing was installed:"
    comparer "$propre" "the install that could not write its list changed the user's folder"
  else
    echo "the install by the user is not tried: $build_dir cannot be read by that user"
  fi
  [ "$(cksum <"$manifeste")" = "$liste_avant" ] || echouer "the refused install changed the list:"
  # The list names only what root's uninstall removed.
  if desinstaller_sans_droits "$manifeste"; then
    echouer "the uninstall of a list whose files are all gone did not fail:"
  fi
  dit "Nothing was uninstalled: none of the" ||
    echouer "the uninstall of a list whose files are all gone does not say so:"
  if dit "Removed:"; then echouer "the uninstall of a list whose files are all gone removed something:"; fi
  comparer "$propre" "the uninstall of a list whose files are all gone changed the user's folder"
  echo "after root's install: the user's install fails naming the list; its uninstall says none is installed"
  ;;
resumed)
  parent="$travail/parent"
  mkdir "$parent"
  etat "$parent" >"$travail/avant"
  installer --prefix "$parent/prefixe" || echouer "the install failed:"
  donner "$parent"
  # A read-only folder among the data folders keeps its files; the others' files go.
  verrou="$parent/prefixe/share/tarnelio/MediaData"
  [ -d "$verrou" ] || echouer "the install has no folder $verrou:"
  chmod a-w "$verrou"
  if desinstaller_sans_droits "$manifeste"; then
    echouer "the uninstall with a read-only folder did not fail:"
  fi
  dit "Not removed: $verrou/" || echouer "the uninstall does not name a file it could not remove:"
  chmod u+w "$verrou"
  desinstaller_sans_droits "$manifeste" || echouer "the uninstall run again failed:"
  if dit "Kept, as it holds other files"; then
    echouer "the uninstall run again kept a folder of the install's:"
  fi
  comparer "$parent" "the uninstall resumed after a failure did not leave the folder as it was"
  echo "an uninstall resumed after a failure removed every folder of the install's"
  ;;
staged-then-over)
  racine="$travail/racine"
  prefixe="$racine/usr/local"
  mkdir -p "$prefixe/bin"
  etat "$racine" >"$travail/avant"
  DESTDIR="$travail/etape" installer --prefix "$prefixe" || echouer "the staged install failed:"
  # What a package made from the staging folder puts in place, beside what the tree holds.
  cp -a "$travail/etape$prefixe/." "$prefixe/"
  rm -f "$manifeste"
  installer --prefix "$prefixe" || echouer "the install over the staged one failed:"
  desinstaller "$manifeste" || echouer "the uninstall failed:"
  etat "$racine" >"$travail/apres"
  # Every entry of the tree stays as it was; what remains beyond it are folders (those the package
  # put in place, which its own removal takes), none of them the data folder.
  if [ -n "$(LC_ALL=C comm -23 "$travail/avant" "$travail/apres")" ]; then
    LC_ALL=C comm -23 "$travail/avant" "$travail/apres"
    echo "a staged install put in place, installed over and uninstalled changed or removed the above"
    exit 1
  fi
  ajouts="$(LC_ALL=C comm -13 "$travail/avant" "$travail/apres")"
  if printf '%s\n' "$ajouts" | grep -v '^$' | grep -qv ' d[rwx-]* '; then
    echo "the uninstall left files in the tree:"
    printf '%s\n' "$ajouts"
    exit 1
  fi
  [ ! -e "$prefixe/share/tarnelio" ] || echouer "the uninstall left the data folder:"
  echo "a staged install put in place, installed over and uninstalled: the tree's folders kept, no file left"
  ;;
missing-parent)
  lieu="$travail/lieu"
  mkdir "$lieu"
  etat "$lieu" >"$travail/avant"
  installer --prefix "$lieu/pfx/Mes applis/tn" || echouer "the install failed:"
  desinstaller "$manifeste" || echouer "the uninstall failed:"
  comparer "$lieu" "an install whose prefix's parents it created, then uninstalled, left them"
  echo "an install into a prefix with missing parents, uninstalled: the folder above as before"
  ;;
semicolon | brackets | backslash)
  lieu="$travail/lieu"
  mkdir "$lieu"
  rm -f "$manifeste"
  etat "$lieu" >"$travail/avant"
  # Each: the staging folder, "|", the prefix, "|", what the refusal says.
  case "$cas" in
  semicolon) essais=("|$lieu/a;b|holds \";\"" "$lieu/x;y|$lieu/p|holds \";\"") ;;
  brackets)
    essais=("|$lieu/a[b|without its pair" "|$lieu/a]b|without its pair" "$lieu/x[y|$lieu/p|without its pair")
    ;;
  backslash) essais=("|$lieu/a\\b|backslash" "$lieu/x\\y|$lieu/p|backslash") ;;
  esac
  for essai in "${essais[@]}"; do
    racine="${essai%%|*}"
    reste="${essai#*|}"
    prefixe="${reste%%|*}"
    raison="${reste#*|}"
    if DESTDIR="$racine" installer --prefix "$prefixe"; then
      echouer "the install into \"$racine$prefixe\" did not fail:"
    fi
    dit "$raison" && dit "cannot be listed" || echouer "the install does not say why it failed:"
    comparer "$lieu" "the refused install into \"$racine$prefixe\" changed the folder"
    [ ! -e "$manifeste" ] || echouer "the refused install into \"$racine$prefixe\" wrote a list:"
  done
  echo "an install into a path that cannot be listed ($cas) fails before creating anything"
  ;;
split-brackets)
  lieu="$travail/lieu"
  mkdir "$lieu"
  rm -f "$manifeste"
  etat "$lieu" >"$travail/avant"
  # Each: the prefix, "|", what the refusal says.
  for essai in "$lieu/x[y/z]w|pair lies in another folder" "$lieu/a]b/c[d|without its pair" \
    "$lieu/e]f/g[h]i|without its pair"; do
    prefixe="${essai%%|*}"
    raison="${essai#*|}"
    if installer --prefix "$prefixe"; then
      echouer "the install into \"$prefixe\" did not fail:"
    fi
    dit "$raison" && dit "cannot be listed" || echouer "the install into \"$prefixe\" does not say why it failed:"
    comparer "$lieu" "the refused install into \"$prefixe\" changed the folder"
    [ ! -e "$manifeste" ] || echouer "the refused install into \"$prefixe\" wrote a list:"
  done
  # The folder holding the "[" there already, every folder the install creates pairs its own.
  mkdir "$lieu/x[y"
  etat "$lieu" >"$travail/avant"
  installer --prefix "$lieu/x[y/z]w" || echouer "the install into \"$lieu/x[y/z]w\" failed:"
  test -x "$lieu/x[y/z]w/bin/tarnelio" || echouer "the install into \"$lieu/x[y/z]w\" has no program:"
  rm -f "$manifeste"
  installer --prefix "$lieu/x[y/z]w" || echouer "the second install into \"$lieu/x[y/z]w\" failed:"
  desinstaller "$manifeste" || echouer "the uninstall from \"$lieu/x[y/z]w\" failed:"
  comparer "$lieu" "an install into \"$lieu/x[y/z]w\", then uninstalled, left the above"
  echo "a prefix whose brackets pair across created folders is refused; once they do not, it is uninstalled"
  ;;
dot-dot)
  lieu="$travail/lieu"
  mkdir -p "$lieu/existe" "$lieu/ailleurs/cible"
  ln -s ailleurs/cible "$lieu/lien"
  etat "$lieu" >"$travail/avant"
  # Each: the prefix as typed, "|", the folder it names.
  for essai in "$lieu/existe/../tn1|$lieu/tn1" "$lieu/./existe/./tn2/.|$lieu/existe/tn2" \
    "$lieu/lien/../tn3|$lieu/ailleurs/tn3" "$lieu/manque/../tn4/|$lieu/tn4" \
    "$lieu//existe///pfx/../tn5//|$lieu/existe/tn5" "/$lieu/existe/tn6|$lieu/existe/tn6"; do
    prefixe="${essai%%|*}"
    final="${essai#*|}"
    rm -f "$manifeste"
    installer --prefix "$prefixe" || echouer "the install into \"$prefixe\" failed:"
    test -x "$final/bin/tarnelio" || echouer "the install into \"$prefixe\" has no program in $final:"
    grep -qxF "Exec=\"$final/bin/tarnelio\"" "$final/share/applications/tarnelio.desktop" ||
      echouer "the menu entry of the install into \"$prefixe\" does not name $final/bin/tarnelio:"
    [ ! -e "$lieu/manque" ] || echouer "the install into \"$prefixe\" created $lieu/manque:"
    # Every path it lists, in one form.
    if grep -E '(^|/)\.\.?(/|$)|//' "$manifeste"; then
      echouer "the install into \"$prefixe\" lists the paths above in another form:"
    fi
    desinstaller "$manifeste" || echouer "the uninstall from \"$prefixe\" failed:"
    if dit "Kept, as it holds other files"; then
      echouer "the uninstall from \"$prefixe\" kept a folder of the install's:"
    fi
    comparer "$lieu" "an install into \"$prefixe\", then uninstalled, left the above"
  done
  echo "prefixes holding \"..\", \".\" or doubled \"/\" install under one path and are uninstalled whole"
  ;;
old-record)
  lieu="$travail/lieu"
  mkdir -p "$lieu/existe" "$lieu/x[y"
  etat "$lieu" >"$travail/avant"
  # Each: the prefix as typed, "|", the folder it names.
  for essai in "$lieu/existe/../tn1|$lieu/tn1" "/$lieu/tn2|$lieu/tn2" "$lieu/x[y/z]w|$lieu/x[y/z]w"; do
    tape="${essai%%|*}"
    final="${essai#*|}"
    rm -f "$manifeste"
    installer --prefix "$final" || echouer "the install into \"$final\" failed:"
    registre="$final/share/tarnelio/installation.txt"
    echo ancien >"$final/share/tarnelio/ancien.txt"
    # The record as those scripts wrote it: its first line, the folder x[y among the folders of the
    # install into x[y/z]w, the other lines, then the file only that install had; every path as typed.
    {
      head -n 1 "$registre"
      if [ "$final" = "$lieu/x[y/z]w" ]; then echo "$lieu/x[y"; fi
      tail -n +2 "$registre"
      echo "$final/share/tarnelio/ancien.txt"
    } | while IFS= read -r ligne; do
      case "$ligne" in "$final"*) ligne="$tape${ligne#"$final"}" ;; esac
      printf '%s\n' "$ligne"
    done >"$travail/registre"
    cp "$travail/registre" "$registre"
    rm -f "$manifeste"
    installer --prefix "$tape" || echouer "the update through \"$tape\" failed:"
    desinstaller "$manifeste" || echouer "the uninstall from \"$tape\" failed:"
    [ ! -e "$final/share/tarnelio/ancien.txt" ] || echouer "the uninstall from \"$tape\" left the earlier install's file:"
    comparer "$lieu" "an update through \"$tape\", then uninstalled, left the above"
  done
  echo "an update over the record of the earlier scripts takes away the files only that install had"
  ;;
*)
  echo "unknown case: $cas"
  exit 2
  ;;
esac
