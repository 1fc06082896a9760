#!/usr/bin/env bash
# Makes the Debian package of the program from its Release build, in build-release/ as
# tools/build-release.sh configures it: build-release/tarnelio_<version>_<architecture>.deb, which
# `sudo apt install ./build-release/tarnelio_*.deb` installs with the packages it needs and
# `sudo apt remove tarnelio` removes whole. Only the program, its sound module, its data and its documents are built
# (the tests are not part of it), with its manual page. TN_JOBS bounds the parallel jobs (default: the number of cores);
# TN_SANS_CCACHE=1 does without the compiler cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/etapes.sh
jobs="${TN_JOBS:-$(nproc)}"
lanceur=()
if command -v ccache >/dev/null && [ "${TN_SANS_CCACHE:-0}" != 1 ]; then
  lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
generateur=()
if [ ! -f build-release/CMakeCache.txt ] && command -v ninja >/dev/null; then generateur=(-GNinja); fi
# CPack installs the build before packing it: the install then builds nothing more than the program
# built here (by default it would build every target, the tests included).
# Hardened as Debian builds its packages: the C library's checked string and memory functions
# (_FORTIFY_SOURCE), stack protection, and the program's relocations resolved at its start and
# then read-only (RELRO with BIND_NOW), and so are those of its sound module.
etape "package configuration" cmake -S . -B build-release "${generateur[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DTN_AVERTISSEMENTS_ERREURS=ON -DTN_UNITES_GROUPEES=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${lanceur[@]}" \
  "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 -fstack-protector-strong" "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now" \
  "-DCMAKE_MODULE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now"
etape "package build" cmake --build build-release -j"$jobs" --target tarnelio
rm -f build-release/tarnelio_*.deb
# In a UTF-8 locale whatever the user's: the data's file names are French (« Présentation du
# scénario.pdf »), which CPack cannot read in the POSIX locale.
etape "package" en_utf8 cpack --config build-release/CPackConfig.cmake -B build-release -G DEB
ls build-release/tarnelio_*.deb
