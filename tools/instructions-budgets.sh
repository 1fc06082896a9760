#!/usr/bin/env bash
# The speed goals kept by a check that fails: counts the instructions of what each goal holds, under
# valgrind's callgrind (a count does not depend on the machine's load, where a time does), in the
# build folder named (default build/, which needs its benchmarks and program built), and checks each
# against its budget in bench/budgets.txt (tools/verifier-budgets.sh): the run fails when any count
# passes its budget, and prints every count beside its budget either way.
#   tools/instructions-budgets.sh [build folder]
# The counts (their names as in bench/budgets.txt):
#   rapports-pdf           the ten firms' reports printed into one PDF file, as the report window's
#                          print command does (BM_RapportsDixEntreprisesEnPdf, tn::ImprimerRapportsChoisis);
#   rapports-pdf.octets    that file's size, in bytes;
#   chargement             the load of the ten firms' ten-year game with its years computed again, the
#                          work of the load dialog's ChargerAnnee (BM_ChargerEtRecalculer...,
#                          tn::ChargerEtRecalculer);
#   titre-repos            the program from its start to its title screen idle, every thread's
#                          (tools/instructions-titre.sh);
#   ouverture.<window>.<prepared|at-once>.<dpi>
#                          each window's first opening in a freshly started program, once the idle
#                          preparation is done and clicked as soon as the main window is painted
#                          (BM_PremiereOuvertureFenetre, BM_PremiereOuvertureFenetreNonPreparee), at
#                          96 and 144 dpi (QT_FONT_DPI).
# The measures run TN_JOBS at a time (default: the number of cores); each is one run, as a count
# barely changes from one run to the next. TN_COMPTES=<file> keeps the counts there.
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build}"
jobs="${TN_JOBS:-$(nproc)}"
budgets=bench/budgets.txt
for programme in bench/tn_bench bench/tn_bench_qt tarnelio; do
  [ -x "$dossier/$programme" ] || { echo "$dossier/$programme: not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed (tools/install-deps.sh installs it)" >&2; exit 1; }
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=offscreen

# One benchmark of a program under callgrind, counting only what the function `fonction` runs: its
# instructions per iteration, then the counter `compteur` of its first iteration when one is named.
#   mesure_fonction <program> <benchmark> <function> <file> [counter]
mesure_fonction() {
  local sortie="$travail/$4"
  valgrind --tool=callgrind --callgrind-out-file="$sortie.out" --toggle-collect="$3" "$dossier/bench/$1" \
    --benchmark_filter="^$2\$" --benchmark_min_time=0 --benchmark_format=json >"$sortie.json" 2>"$sortie.log" || {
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

# Each measure, a line of its own: run by xargs, TN_JOBS at a time, each writing its counts into a
# file of its own.
mesure() {
  case "$1" in
    rapports-pdf)
      mesure_fonction tn_bench_qt BM_RapportsDixEntreprisesEnPdf 'tn::ImprimerRapportsChoisis(*' pdf octets |
        awk 'NR == 1 { print "rapports-pdf", $1 } NR == 2 { print "rapports-pdf.octets", $1 }'
      ;;
    chargement)
      mesure_fonction tn_bench BM_ChargerEtRecalculerDixAnneesDixEntreprises 'tn::ChargerEtRecalculer(*' charge |
        awk '{ print "chargement", $1 }'
      ;;
    titre-repos)
      # Every thread's count up to the title screen idle: the third column.
      TN_PRINCIPAL=0 tools/instructions-titre.sh "$dossier" | awk 'NR == 2 { print "titre-repos", $3 }'
      ;;
    ouverture/*)
      local dpi="${1#ouverture/}" benchmark="${1#ouverture/*/}"
      dpi="${dpi%%/*}"
      local etat=prepared
      case "$benchmark" in BM_PremiereOuvertureFenetreNonPreparee*) etat=at-once ;; esac
      local json="$travail/ouverture-${dpi}-${benchmark//\//-}.json"
      QT_FONT_DPI="$dpi" TN_INSTRUCTIONS=1 TN_EXECUTIONS=1 "$dossier/bench/tn_bench_qt" \
        --benchmark_filter="^$benchmark/" --benchmark_format=json >"$json" 2>"$json.log" || {
        cat "$json.log" >&2
        return 1
      }
      # One benchmark: its window's name is its label.
      awk -v etat="$etat" -v dpi="$dpi" '
        /"label":/ { l = $0; sub(/.*"label": *"/, "", l); sub(/".*/, "", l) }
        /"instructions":/ { n = $2; gsub(/[^0-9.e+]/, "", n) }
        END { if (l != "" && n != "") printf "ouverture.%s.%s.%s %d\n", l, etat, dpi, n }' "$json"
      ;;
  esac >"$travail/compte-${1//\//-}"
}
export -f mesure mesure_fonction
export dossier travail

# The longest first, so that none of them ends the run alone.
{
  echo titre-repos
  echo rapports-pdf
  echo chargement
  for dpi in 96 144; do
    for k in 0 1 2 3 4 5 6 7; do
      echo "ouverture/$dpi/BM_PremiereOuvertureFenetre/$k"
      echo "ouverture/$dpi/BM_PremiereOuvertureFenetreNonPreparee/$k"
    done
  done
} >"$travail/mesures"
statut=0
xargs -P "$jobs" -I{} bash -c 'mesure "$1"' _ {} <"$travail/mesures" || statut=$?
cat "$travail"/compte-* >"$travail/comptes"
if [ -n "${TN_COMPTES:-}" ]; then cp "$travail/comptes" "$TN_COMPTES"; fi
[ "$statut" -eq 0 ] || echo "a measure failed (status $statut): its count is missing" >&2
tools/verifier-budgets.sh "$budgets" "$travail/comptes"
