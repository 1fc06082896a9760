#!/usr/bin/env bash
# The program's instructions from its start to the title screen, counted by callgrind (the count
# does not depend on the machine's load, where a time does), for each build folder named, in one
# run:
#   tools/instructions-titre.sh build-release /tmp/avant-release ...
# The real program runs, as a user starts it, under a virtual X server (xvfb-run) at 1366x768, with
# a home folder of its own whose settings only name the language (no language to choose first).
# Three counts a run: every thread's up to the first painted window handed to the X server (the
# first QBackingStore::flush); every thread's up to the title screen idle, its work after that
# first paint done (the window's icon given, the dialogs' icons made), just before it starts what it
# prepares while the animator reads it (the resume's file dialog); and the main thread's alone up to
# then, the work the title screen waits for (the start-up chime is set up, its sound module loaded,
# in a thread of its own meanwhile). The program is stopped once its title screen is idle, or at the
# latest TN_ATTENTE seconds (default 40) after its start, in each of its two runs (the counts of
# every thread, the main thread's); TN_PRINCIPAL=0 makes only the first. TN_REPETITIONS runs (default 1) each folder; TN_PROFILS names a
# folder that keeps the profiles, for callgrind_annotate. The display has 96 dots per inch, or
# TN_DPI; the program's language is French, or the one TN_LANGUE names ("01": English); the display
# takes the first free number, or TN_ECRAN's.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <build folder>..." >&2; exit 2; }
repetitions="${TN_REPETITIONS:-1}"
# TN_PRINCIPAL=0 leaves out the main thread's count (and its run).
fils_mesures=(no yes)
if [ "${TN_PRINCIPAL:-1}" = 0 ]; then fils_mesures=(no); fi
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
ecran="-screen 0 1366x768x24 -dpi ${TN_DPI:-96} -noreset"
# Qt takes the desktop's resolution from Xft.dpi, as a desktop sets it, before the program starts.
resolution=(sh -c 'xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$0" && exec "$@"' "${TN_DPI:-96}")
serveur=(-a)
if [ -n "${TN_ECRAN:-}" ]; then serveur=(-n "$TN_ECRAN"); fi
printf '%-40s %16s %16s %16s\n' "build" "first paint" "title idle" "idle main thread"
for dossier in "$@"; do
  programme="$(cd "$dossier" && pwd)/tarnelio"
  [ -x "$programme" ] || { echo "$programme: not built" >&2; exit 1; }
  for ((n = 1; n <= repetitions; ++n)); do
    maison="$travail/maison"
    rm -rf "$maison"
    mkdir -p "$maison"
    HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" timeout 8 \
      xvfb-run "${serveur[@]}" -s "$ecran" "${resolution[@]}" "$programme" >/dev/null 2>&1 || true
    for reglages in "$maison"/Documents/TN-*/; do printf 'Langue\r\n%s\r\n' "${TN_LANGUE:-00}" >"$reglages/reg.tn"; done
    # Twice: every thread's counts in one profile at each dump, then each thread's in its own (01:
    # the main thread). Dumped at the first paint and at the title screen idle, callgrind.out.<dump>.
    # The program is stopped as soon as the title screen idle's profile is written.
    for fils in "${fils_mesures[@]}"; do
      rm -rf "$travail/profils-$fils"
      mkdir -p "$travail/profils-$fils"
      (cd "$maison" && HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" \
        exec timeout -s INT "${TN_ATTENTE:-40}" xvfb-run "${serveur[@]}" -s "$ecran" "${resolution[@]}" \
        valgrind --tool=callgrind --separate-threads="$fils" --dump-after='QBackingStore::flush*' \
        --dump-before='tn::PreparerDialogueCharger*' \
        --callgrind-out-file="$travail/profils-$fils/callgrind.out" "$programme" >"$travail/valgrind.log" 2>&1) &
      execution=$!
      while kill -0 "$execution" 2>/dev/null; do
        if grep -qs '^desc: Trigger: --dump-before=tn::PreparerDialogueCharger' "$travail/profils-$fils"/callgrind.out.*; then
          # TERM: a job in the background ignores INT. The counts are the profiles written by then.
          sleep 1
          kill -TERM "$execution" 2>/dev/null || true
          break
        fi
        sleep 0.5
      done
      wait "$execution" || true
    done
    # The sums of the dumps up to the first paint and up to the title screen idle.
    premier=""
    repos=""
    total=0
    for ((dump = 1; ; ++dump)); do
      fichier="$travail/profils-no/callgrind.out.$dump"
      [ -e "$fichier" ] || break
      total=$((total + $(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$fichier")))
      [ -n "$premier" ] || premier="$total"
      if grep -q '^desc: Trigger: --dump-before=tn::PreparerDialogueCharger' "$fichier"; then
        repos="$total"
        break
      fi
    done
    principal="-"
    [ "${#fils_mesures[@]}" -eq 1 ] || principal=""
    total=0
    for ((dump = 1; ; ++dump)); do
      fichier="$travail/profils-yes/callgrind.out.$dump-01"
      [ -e "$fichier" ] || break
      total=$((total + $(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$fichier")))
      if grep -q '^desc: Trigger: --dump-before=tn::PreparerDialogueCharger' "$fichier"; then
        principal="$total"
        break
      fi
    done
    [ -n "$premier" ] && [ -n "$repos" ] && [ -n "$principal" ] || { cat "$travail/valgrind.log" >&2; exit 1; }
    printf '%-40s %16d %16d %16s\n' "$dossier" "$premier" "$repos" "$principal"
    if [ -n "${TN_PROFILS:-}" ]; then
      mkdir -p "$TN_PROFILS/titre-$(basename "$dossier")-$n"
      cp -r "$travail"/profils-* "$TN_PROFILS/titre-$(basename "$dossier")-$n/"
    fi
  done
done
