#!/usr/bin/env bash
# The speed goals kept by a check that fails: counts the instructions of what each goal holds, under
# valgrind's callgrind (a count does not depend on the machine's load, where a time does), in the
# build folder named (default build/, which needs its benchmarks and program built), and checks each
# against its budget in bench/budgets.txt (tools/verifier-budgets.sh): the run fails when any count
# passes its budget, and prints every count beside its budget either way.
#   tools/instructions-budgets.sh [build folder]
# The counts (their names as in bench/budgets.txt), what a teacher gets: the real program's code on
# a virtual X display (Xvfb, as on a desktop), in French (fr) and in English (en), at 96 and at 144
# dpi (the display's own resolution, which Qt scales the windows by):
#   titre-repos.<language>.<dpi>
#                          the program from its start to its title screen idle, every thread's
#                          (tools/instructions-titre.sh);
#   ouverture.<window>.<prepared|at-once>.<language>.<dpi>
#                          each window's first opening in a freshly started program, up to its
#                          first paint on the display: every window the table of openings
#                          (tests/support/OuverturesFenetres.h) opens from the title screen or from
#                          the main window on a game of ten firms over ten years, with its menu
#                          entries and buttons, once the starting window's idle preparation is done
#                          and clicked as soon as that window is painted (BM_PremiereOuvertureFenetre,
#                          BM_PremiereOuvertureFenetreNonPreparee): a window added to the table is
#                          counted with no line here;
# and without a display:
#   rapports-pdf           the ten firms' reports printed into one PDF file, as the report window's
#                          print command does (BM_RapportsDixEntreprisesEnPdf, tn::ImprimerRapportsChoisis),
#                          on the benchmarks' game; rapports-pdf.octets that file's size, in bytes;
#   rapports-pdf.generee   the same on another generated game of ten firms over ten years (its
#                          decisions drawn from another seed), and rapports-pdf.generee.octets;
#   chargement             the load of the ten firms' ten-year game with its years computed again, the
#                          work of the load dialog's ChargerAnnee (BM_ChargerEtRecalculer...,
#                          tn::ChargerEtRecalculer).
# The measures run TN_JOBS at a time (default: the number of cores), each on a display of its own,
# :<TN_ECRAN_BASE + its slot> (default 90); each is one run, as a count barely changes from one run
# to the next. TN_COMPTES=<file> keeps the counts; TN_MESURES=<regex> measures only the counts whose
# measure matches (the check then fails on the budgets left unmeasured); TN_ENSEMBLE says which
# counts are measured and checked: ci (the default) or tout, every one (see below).
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build}"
jobs="${TN_JOBS:-$(nproc)}"
budgets=bench/budgets.txt
for programme in bench/tn_bench bench/tn_bench_qt tarnelio; do
  [ -x "$dossier/$programme" ] || { echo "$dossier/$programme: not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed (tools/install-deps.sh installs it)" >&2; exit 1; }
for outil in Xvfb xprop; do
  command -v "$outil" >/dev/null || { echo "$outil is needed (tools/install-deps.sh installs it)" >&2; exit 1; }
done
travail="$(mktemp -d)"
ecrans="$travail/ecrans"
mkdir -p "$ecrans"
# Every display this run started is stopped at its end, whatever ends it.
trap 'for p in "$ecrans"/*.pid; do [ -e "$p" ] && kill "$(cat "$p")" 2>/dev/null; done; rm -rf "$travail"' EXIT
base="${TN_ECRAN_BASE:-90}"

# The X display of the measure's slot, at `dpi` dots per inch and 1366x768 (a teacher's laptop),
# started for the measure and stopped after it: its number is printed.
#   ecran <dpi>
ecran() {
  local numero=$((base + ${TN_FENTE:-0}))
  Xvfb ":$numero" -screen 0 1366x768x24 -dpi "$1" -nolisten tcp -noreset >"$ecrans/$numero.log" 2>&1 &
  echo $! >"$ecrans/$numero.pid"
  local n
  for ((n = 0; n < 100; ++n)); do
    if [ -S "/tmp/.X11-unix/X$numero" ]; then
      # Qt takes the desktop's resolution from Xft.dpi, as a desktop sets it (the screen's size in
      # millimetres it leaves aside).
      DISPLAY=":$numero" xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1" || return 1
      echo "$numero"
      return 0
    fi
    sleep 0.1
  done
  cat "$ecrans/$numero.log" >&2
  return 1
}
fin_ecran() {
  local fichier="$ecrans/$1.pid"
  [ -e "$fichier" ] || return 0
  local pid n
  pid="$(cat "$fichier")"
  kill "$pid" 2>/dev/null || true
  # The display's number is free again once its server has gone.
  for ((n = 0; n < 100; ++n)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$fichier"
}

# One benchmark of a program under callgrind, counting only what the function `fonction` runs: its
# instructions per iteration, then the counter `compteur` of its first iteration when one is named.
#   mesure_fonction <program> <benchmark> <function> <file> [counter]
mesure_fonction() {
  local sortie="$travail/$4"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$sortie.out" --toggle-collect="$3" \
    "$dossier/bench/$1" --benchmark_filter="^$2\$" --benchmark_min_time=0 --benchmark_format=json \
    >"$sortie.json" 2>"$sortie.log" || {
    cat "$sortie.log" >&2
    return 1
  }
  local iterations total
  iterations="$(awk '/"iterations":/ { gsub(/[^0-9]/, ""); n += $0 } END { print n + 0 }' "$sortie.json")"
  total="$(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$sortie.out")"
  [ "$iterations" -gt 0 ] && [ -n "$total" ] || { cat "$sortie.log" >&2; return 1; }
  echo "$((total / iterations))"
  if [ $# -ge 5 ]; then
    awk -v c="\"$5\":" '$1 == c { gsub(/[^0-9.e+]/, "", $2); printf "%d\n", $2; exit }' "$sortie.json"
  fi
}

# The language's code in the program's settings.
code_langue() { case "$1" in en) echo 01 ;; *) echo 00 ;; esac; }

# Each measure, a line of its own: run by xargs, TN_JOBS at a time, each writing its counts into a
# file of its own.
mesure() {
  case "$1" in
    rapports-pdf | rapports-pdf.generee)
      local graine=1
      [ "$1" = rapports-pdf ] || graine=2
      TN_PDF_GRAINE="$graine" mesure_fonction tn_bench_qt BM_RapportsDixEntreprisesEnPdf 'tn::ImprimerRapportsChoisis(*' "$1" |
        awk -v nom="$1" 'NR == 1 { print nom, $1 }'
      # The file's size from a run of its own, off valgrind: valgrind computes the engine's long
      # doubles at a double's precision, which changes figures of the reports and so the file.
      local json="$travail/$1-octets.json"
      TN_PDF_GRAINE="$graine" QT_QPA_PLATFORM=offscreen "$dossier/bench/tn_bench_qt" \
        --benchmark_filter='^BM_RapportsDixEntreprisesEnPdf$' --benchmark_min_time=0 --benchmark_format=json \
        >"$json" 2>"$json.log" || {
        cat "$json.log" >&2
        return 1
      }
      awk -v nom="$1.octets" '$1 == "\"octets\":" { gsub(/[^0-9.e+]/, "", $2); printf "%s %d\n", nom, $2; exit }' "$json"
      ;;
    chargement)
      mesure_fonction tn_bench BM_ChargerEtRecalculerDixAnneesDixEntreprises 'tn::ChargerEtRecalculer(*' charge |
        awk '{ print "chargement", $1 }'
      ;;
    titre/*)
      # Every thread's count up to the title screen idle: the third column.
      local langue="${1#titre/}" dpi
      dpi="${langue#*/}"
      langue="${langue%%/*}"
      TN_PRINCIPAL=0 TN_ATTENTE="${TN_ATTENTE:-300}" TN_DPI="$dpi" TN_LANGUE="$(code_langue "$langue")" TN_ECRAN=$((base + ${TN_FENTE:-0})) \
        tools/instructions-titre.sh "$dossier" | awk -v nom="titre-repos.$langue.$dpi" 'NR == 2 { print nom, $3 }'
      ;;
    ouverture/*)
      # ouverture/<dpi>/<language>/<benchmark>/<k>
      local reste="${1#ouverture/}" dpi langue benchmark numero
      dpi="${reste%%/*}"
      reste="${reste#*/}"
      langue="${reste%%/*}"
      benchmark="${reste#*/}"
      local etat=prepared
      case "$benchmark" in BM_PremiereOuvertureFenetreNonPreparee*) etat=at-once ;; esac
      local json="$travail/ouverture-${1//\//-}.json"
      numero="$(ecran "$dpi")" || return 1
      DISPLAY=":$numero" QT_QPA_PLATFORM=xcb TN_LANGUE="$(code_langue "$langue")" TN_INSTRUCTIONS=1 TN_EXECUTIONS=1 \
        "$dossier/bench/tn_bench_qt" --benchmark_filter="^$benchmark\$" --benchmark_format=json >"$json" 2>"$json.log" || {
        fin_ecran "$numero"
        cat "$json.log" >&2
        return 1
      }
      fin_ecran "$numero"
      # One benchmark: its window's name is its label.
      awk -v etat="$etat" -v dpi="$dpi" -v langue="$langue" '
        /"label":/ { l = $0; sub(/.*"label": *"/, "", l); sub(/".*/, "", l) }
        /"instructions":/ { n = $2; gsub(/[^0-9.e+]/, "", n) }
        END { if (l != "" && n != "") printf "ouverture.%s.%s.%s.%s %d\n", l, etat, langue, dpi, n }' "$json" >"$json.compte"
      [ -s "$json.compte" ] || { echo "$1: no count" >&2; cat "$json.log" >&2; return 1; }
      cat "$json.compte"
      ;;
  esac >"$travail/compte-${1//\//-}"
}
export -f mesure mesure_fonction ecran fin_ecran code_langue
export dossier travail ecrans base

# The first openings: every benchmark of the table of openings, as the benchmark program lists them.
# Named as they run, once each (TN_EXECUTIONS=1 is part of their names).
ouvertures="$(QT_QPA_PLATFORM=offscreen TN_EXECUTIONS=1 "$dossier/bench/tn_bench_qt" --benchmark_list_tests \
  --benchmark_filter='^BM_PremiereOuvertureFenetre(NonPreparee)?/')"
[ -n "$ouvertures" ] || { echo "the benchmark program lists no first opening" >&2; exit 1; }
# The longest first, so that none of them ends the run alone.
{
  for langue in fr en; do
    for dpi in 96 144; do echo "titre/$langue/$dpi"; done
  done
  echo rapports-pdf
  echo rapports-pdf.generee
  echo chargement
  for dpi in 144 96; do
    for langue in fr en; do
      printf '%s\n' "$ouvertures" | sed "s|^|ouverture/$dpi/$langue/|"
    done
  done
} >"$travail/toutes"
# CI's set (TN_ENSEMBLE=ci, the default): every count but most first openings, which take the run
# past CI's time (each is a program started under valgrind, 5 to 9 s of processor: 200 in all, and
# the 50 clicked at once at 144 dpi in both languages took 1,187 s and 514 s on two loaded cores);
# every window is still opened, clicked at once, in French at 144 dpi, where the goals are the
# hardest to keep, and the title is counted in both languages at both resolutions. TN_ENSEMBLE=tout
# counts them all; their budgets are checked only then.
ensemble="${TN_ENSEMBLE:-ci}"
case "$ensemble" in
  tout) cp "$travail/toutes" "$travail/choisies" ;;
  ci)
    grep -v -E '^ouverture/' "$travail/toutes" >"$travail/choisies" || true
    grep -E '^ouverture/144/fr/BM_PremiereOuvertureFenetreNonPreparee/' "$travail/toutes" >>"$travail/choisies" || true
    ;;
  *) echo "TN_ENSEMBLE is ci or tout, not $ensemble" >&2; exit 2 ;;
esac
grep -E -- "${TN_MESURES:-.}" "$travail/choisies" >"$travail/mesures" || true
statut=0
xargs -P "$jobs" --process-slot-var=TN_FENTE -I{} bash -c 'mesure "$1"' _ {} <"$travail/mesures" || statut=$?
cat "$travail"/compte-* >"$travail/comptes" 2>/dev/null || : >"$travail/comptes"
if [ -n "${TN_COMPTES:-}" ]; then cp "$travail/comptes" "$TN_COMPTES"; fi
[ "$statut" -eq 0 ] || echo "a measure failed (status $statut): its count is missing" >&2
# The budgets of the counts the set holds: in CI's set, those of the first openings clicked at once
# in French at 144 dpi alone among the openings.
if [ "$ensemble" = ci ]; then
  grep -v -E '^ouverture\.' "$budgets" >"$travail/budgets" || true
  grep -E '^ouverture\.[^ ]*\.at-once\.fr\.144 ' "$budgets" >>"$travail/budgets" || true
  budgets="$travail/budgets"
fi
tools/verifier-budgets.sh "$budgets" "$travail/comptes"
