#!/usr/bin/env bash
# Installs everything the program needs to build, run and test on Debian 12. Meant to run as root;
# run by another user, it asks sudo for the packages.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Real package names only: dpkg-query never reports a virtual name (libqt6charts6-dev) as installed,
# so naming one would run apt at every start. Installed without recommended packages, so every
# package a CMake configuration needs is named: Qt Charts' configuration needs Qt OpenGL's.
# The program opens its documents through the desktop's opener (xdg-open), which needs `file` to
# tell a PDF and a PDF viewer registered for it; the web page opens in the desktop's browser.
packages=(
  cmake g++ make ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev qt6-svg-dev
  qt6-translations-l10n
  libgl-dev libjpeg-dev zlib1g-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 poppler-utils locales
  desktop-file-utils ccache
  xdg-utils file xpdf
  # The Debian package (tools/paquet-deb.sh) reads its dependencies with dpkg-shlibdeps.
  dpkg-dev
  # The speed goals are counted in instructions under valgrind's callgrind (tools/instructions-*.sh,
  # CI's budget check), the real program's start under the virtual screen below.
  valgrind
  # To look at the windows and pages as a teacher sees them: a virtual screen with a window manager,
  # keys typed by a program, screenshots and pages turned into pictures.
  xvfb xauth openbox xdotool x11-utils imagemagick
  # To hear what a screen reader is told: the desktop's accessibility bus, and a client of it that
  # prints what the program tells it (tools/ecoute-lecteur.py).
  at-spi2-core python3-pyatspi
)
# One query for every package: each dpkg-query reads the whole package database, which a start of
# the program on a built clone would otherwise pay once a package.
declare -A installed=()
while read -r p status; do
  [ "$status" = "install ok installed" ] && installed["$p"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
# Said before sudo asks for a password, so that the user knows what the password is for.
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing the Debian packages Tarnelio needs: ${missing[*]}${SUDO:+ (through sudo)}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Number formatting is checked under a French locale too.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR.utf8$'; then
  echo "Enabling the French locale fr_FR.UTF-8${SUDO:+ (through sudo)}"
  $SUDO sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
