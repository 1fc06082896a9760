#!/usr/bin/env bash
# The Debian package's last step in the POSIX locale (no LANG, as `su -`, ssh or a container give):
# CPack packs a file named in French, as the program's data has (« Présentation du scénario.pdf »),
# run as tools/paquet-deb.sh runs it (en_utf8, tools/etapes.sh), on a project of that one file.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
nom="Présentation du scénario.pdf"
mkdir -p "$travail/source"
printf 'pdf\n' >"$travail/source/$nom"
cat >"$travail/source/CMakeLists.txt" <<FIN
cmake_minimum_required(VERSION 3.25)
project(essai VERSION 1.0 LANGUAGES NONE)
install(FILES "$nom" DESTINATION share/essai)
set(CPACK_PACKAGE_NAME essai)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Essai <essai@example.org>")
include(CPack)
FIN
# Every locale variable gone: the POSIX locale, whatever the one this runs in.
posix=(env -i "PATH=$PATH" "HOME=$travail" "TMPDIR=${TMPDIR:-/tmp}")
"${posix[@]}" cmake -S "$travail/source" -B "$travail/build" >/dev/null
[ "$("${posix[@]}" locale charmap)" != UTF-8 ] || { echo "the locale is not the POSIX one"; exit 1; }
(cd "$travail" && "${posix[@]}" bash -c 'source "$1/tools/etapes.sh" && en_utf8 cpack --config build/CPackConfig.cmake -B build -G DEB' \
  _ "$racine") >"$travail/cpack.log" 2>&1 || {
  cat "$travail/cpack.log"
  echo "CPack failed in the POSIX locale"
  exit 1
}
paquet="$(ls "$travail"/build/essai_*.deb)"
# Listed in a UTF-8 locale: tar writes a name's other bytes as octal escapes in the POSIX one, which
# this check may itself run in (CI runs its suite there).
if ! LC_ALL=C.UTF-8 dpkg-deb --contents "$paquet" | grep -q "usr/share/essai/$nom\$"; then
  echo "the package does not hold « $nom »:"
  LC_ALL=C.UTF-8 dpkg-deb --contents "$paquet"
  exit 1
fi
echo "CPack packs « $nom » in the POSIX locale"
