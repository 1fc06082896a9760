# Sourced by the build and test scripts: runs one stage of a script and prints how long it took,
# so that the next slowdown shows in the log of the run it happened in.
#   etape "name" command [arguments...]
# The stage's exit status is returned; its time is printed either way.
etape() {
  local nom="$1"
  shift
  local debut=$SECONDS statut=0
  echo "==> $nom"
  "$@" || statut=$?
  if [ "$statut" -eq 0 ]; then
    echo "==> $nom: $((SECONDS - debut)) s"
  else
    echo "==> $nom: failed (status $statut) after $((SECONDS - debut)) s"
  fi
  return "$statut"
}
