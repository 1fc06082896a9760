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
