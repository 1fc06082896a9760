# Sourced by the build and test scripts: runs one stage of a script and prints how long it took,
# so that the next slowdown shows in the log of the run it happened in; then the processor time its
# commands took (user and system, every core together) and the machine's load, which tell a slower
# stage from a busier machine, and the disk's free room after it, which tells a build that is
# outgrowing the machine before it fails for want of room.
#   etape "name" command [arguments...]
# The stage's exit status is returned; its time is printed either way.
etape() {
  local nom="$1"
  shift
  local debut=$SECONDS statut=0 temps
  # `times` tells the processor time of the shell's finished children; run by the shell itself
  # (in a pipe or a command substitution, a subshell would tell its own).
  temps="$(mktemp)"
  times >"$temps"
  echo "==> $nom"
  "$@" || statut=$?
  times >>"$temps"
  if [ "$statut" -eq 0 ]; then
    echo "==> $nom: $((SECONDS - debut)) s"
  else
    echo "==> $nom: failed (status $statut) after $((SECONDS - debut)) s"
  fi
  sed -n '2p;4p' "$temps" | tr 'ms' '  ' | awk -v nom="$nom" -v charge="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null)" \
    -v libre="$(df -Pm . 2>/dev/null | awk 'NR == 2 { print $4 }')" \
    '{ u[NR] = $1 * 60 + $2; s[NR] = $3 * 60 + $4 }
     END { printf "==> %s: processor %.0f s user, %.0f s system; load %s; disk free %s MiB\n", nom, u[2] - u[1], s[2] - s[1], charge, libre }'
  rm -f "$temps"
  return "$statut"
}

# Runs a command in a locale whose character set is UTF-8: the user's own when it is one, C.UTF-8
# (which every Debian system has) otherwise. CPack's archive library reads file names in the
# locale's character set: in the POSIX locale (no LANG, as `su -`, ssh or a container give) it
# cannot read a data file named in French and stops the package.
#   en_utf8 command [arguments...]
en_utf8() {
  if [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then
    "$@"
  else
    echo "==> the locale's character set is $(locale charmap 2>/dev/null || echo unknown), not UTF-8: $1 runs under LC_ALL=C.UTF-8"
    LC_ALL=C.UTF-8 "$@"
  fi
}
