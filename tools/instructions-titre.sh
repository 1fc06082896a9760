#!/usr/bin/env bash
# The program's instructions from its start to the title screen's first paint on the screen, counted
# by callgrind (every thread's; the count does not depend on the machine's load, where a time does),
# for each build folder named, in one run:
#   tools/instructions-titre.sh build-release /tmp/avant-release ...
# The real program runs, as a user starts it, under a virtual X server (xvfb-run) at 1366x768, with
# a home folder of its own whose settings only name the language (no language to choose first).
# The count stops once the first painted window has been handed to the X server (the first
# QBackingStore::flush); the program is stopped TN_ATTENTE seconds (default 40) after its start,
# time enough under valgrind. TN_REPETITIONS runs (default 1) each folder; TN_PROFILS names a folder
# that keeps the profiles, for callgrind_annotate.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <build folder>..." >&2; exit 2; }
repetitions="${TN_REPETITIONS:-1}"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
printf '%-40s %16s\n' "build" "instructions"
for dossier in "$@"; do
  programme="$(cd "$dossier" && pwd)/tarnelio"
  [ -x "$programme" ] || { echo "$programme: not built" >&2; exit 1; }
  for ((n = 1; n <= repetitions; ++n)); do
    maison="$travail/maison"
    rm -rf "$maison"
    mkdir -p "$maison"
    HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" timeout 8 \
      xvfb-run -a -s "-screen 0 1366x768x24" "$programme" >/dev/null 2>&1 || true
    for reglages in "$maison"/Documents/TN-*/; do printf 'Langue\r\n00\r\n' >"$reglages/reg.tn"; done
    rm -f "$travail"/callgrind.out*
    (cd "$maison" && HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" \
      timeout -s INT "${TN_ATTENTE:-40}" xvfb-run -a -s "-screen 0 1366x768x24" \
      valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
      --callgrind-out-file="$travail/callgrind.out" "$programme" >"$travail/valgrind.log" 2>&1) || true
    total="$(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$travail/callgrind.out.1" 2>/dev/null || true)"
    [ -n "$total" ] || { cat "$travail/valgrind.log" >&2; exit 1; }
    printf '%-40s %16d\n' "$dossier" "$total"
    [ -z "${TN_PROFILS:-}" ] || cp "$travail/callgrind.out.1" "$TN_PROFILS/titre-$(basename "$dossier")-$n.out"
  done
done
