#!/usr/bin/env bash
# The Debian package's last step (cmake/PaquetDebianDeclencheur.cmake) on a package made as CPack
# makes it for a shared object under /usr/lib: its postinst and postrm, which call ldconfig, are
# gone, no trigger stands for them (the module is loaded by its path: the linker's cache has nothing
# to learn), and the rest stays as it was.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
arbre="$travail/arbre"
mkdir -p "$arbre/DEBIAN" "$arbre/usr/lib/tarnelio"
printf 'Package: essai\nVersion: 1.0\nArchitecture: all\nMaintainer: Essai <essai@example.org>\nDescription: essai\n' \
  >"$arbre/DEBIAN/control"
printf '#!/bin/sh\nset -e\nif [ "$1" = "configure" ]; then\n\tldconfig\nfi\n' >"$arbre/DEBIAN/postinst"
printf '#!/bin/sh\nset -e\nif [ "$1" = "remove" ]; then\n\tldconfig\nfi\n' >"$arbre/DEBIAN/postrm"
chmod 755 "$arbre/DEBIAN/postinst" "$arbre/DEBIAN/postrm"
echo module >"$arbre/usr/lib/tarnelio/libtarnelio_son.so"
paquet="$travail/essai_1.0_all.deb"
dpkg-deb --root-owner-group --build "$arbre" "$paquet" >/dev/null
cmake -DCPACK_PACKAGE_FILES="$paquet" -P "$racine/cmake/PaquetDebianDeclencheur.cmake"
controle="$(dpkg-deb --ctrl-tarfile "$paquet" | tar -t | sort | tr '\n' ' ')"
if [ "$controle" != "./ ./control " ]; then
  echo "the package's control files are not its control alone: $controle"
  exit 1
fi
[ "$(dpkg-deb --field "$paquet" Package)" = essai ] || { echo "the control file changed"; exit 1; }
if ! dpkg-deb --contents "$paquet" | grep -q ' root/root .*\./usr/lib/tarnelio/libtarnelio_son\.so$'; then
  echo "the package's files changed:"
  dpkg-deb --contents "$paquet"
  exit 1
fi
echo "the package has no maintainer script and activates no trigger"
