#!/usr/bin/env bash
# The engine's instructions per replay of a game, counted by callgrind (the count does not depend on
# the machine's load, where a time does), for each build folder named, in one run:
#   tools/instructions-moteur.sh build /tmp/avant-release ...
# Each folder needs its benchmarks built (cmake --build <folder> --target tn_bench). Only the
# years' computation (tn::CalculerAnnee) is counted: one replay is the ten years of the ten firms'
# game of BM_CalculerDixAnneesDixEntreprises, or of each benchmark named by TN_BENCH (names apart by
# spaces). TN_PARTIES=1 measures the replays of the games of 2, 5 and 10 firms over 1, 5 and 10 years
# (BM_CalculerPartie), the nine sizes a speed goal holds on. With TN_FONCTIONS=1 the engine's
# costliest functions follow, each with its own instructions per replay. Where more than one
# benchmark is measured, a table of every benchmark by folder ends the run.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <build folder>..." >&2; exit 2; }
if [ "${TN_PARTIES:-0}" = 1 ]; then
  benchs=""
  for firmes in 2 5 10; do
    for annees in 1 5 10; do benchs+=" BM_CalculerPartie/firmes:$firmes/annees:$annees"; done
  done
else
  benchs="${TN_BENCH:-BM_CalculerDixAnneesDixEntreprises}"
fi
# A repetition makes one replay; the first also pays what the engine does once in a run.
repetitions="${TN_REPETITIONS:-5}"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
for bench in $benchs; do
  printf '%-40s %16s\n' "build ($bench)" "instructions/replay"
  for dossier in "$@"; do
    programme="$dossier/bench/tn_bench"
    [ -x "$programme" ] || { echo "$programme: not built" >&2; exit 1; }
    sortie="$travail/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$sortie" --toggle-collect='tn::CalculerAnnee()' \
      "$programme" --benchmark_filter="^${bench}\$" --benchmark_min_time=0 \
      --benchmark_repetitions="$repetitions" --benchmark_format=json >"$travail/bench.json" 2>"$travail/valgrind.log"
    # The replays made: the iterations of the repetitions, not of their summaries.
    iterations="$(awk '/"run_type":/ { compte = /"iteration"/ } /"iterations":/ && compte { gsub(/[^0-9]/, ""); n += $0 }
      END { print n + 0 }' "$travail/bench.json")"
    total="$(sed -n 's/^totals: \([0-9]*\).*/\1/p' "$sortie")"
    [ "$iterations" -gt 0 ] && [ -n "$total" ] || { cat "$travail/valgrind.log" >&2; exit 1; }
    printf '%-40s %16d\n' "$dossier" "$((total / iterations))"
    printf '%s %d\n' "$bench" "$((total / iterations))" >>"$travail/tableau"
    if [ "${TN_FONCTIONS:-0}" = 1 ]; then
      # Each function's own instructions per replay, as callgrind names them (code inlined from a
      # header is counted apart, under the header's name).
      callgrind_annotate --inclusive=no "$sortie" 2>/dev/null |
        awk -v n="$iterations" '/^ *[0-9,]+ .*tn::/ && shown < 25 {
            ir = $1; gsub(",", "", ir); $1 = ""; sub(/^ *\([^)]*\) */, ""); printf "  %12d %s\n", ir / n, $0; ++shown }'
    fi
    rm -f "$sortie"*
  done
done
# Every benchmark on a line, a column a folder, in the order named.
if [ "$(wc -w <<<"$benchs")" -gt 1 ]; then
  echo
  awk -v dossiers="$*" 'BEGIN { n = split(dossiers, d, " "); l = 12
      for (i = 1; i <= n; ++i) if (length(d[i]) > l) l = length(d[i])
      printf "%-22s", "instructions/replay"; for (i = 1; i <= n; ++i) printf " %*s", l, d[i]; printf "\n" }
    { if (!($1 in vu)) { vu[$1] = 1; ordre[++lignes] = $1 }; valeurs[$1] = valeurs[$1] sprintf(" %*s", l, $2) }
    END { for (i = 1; i <= lignes; ++i) { nom = ordre[i]; sub(/^BM_CalculerPartie\//, "", nom)
      printf "%-22s%s\n", nom, valeurs[ordre[i]] } }' "$travail/tableau"
fi
