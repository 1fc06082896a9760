#!/usr/bin/env bash
# Checks counts against their budgets: fails when a count passes its budget, when a budget has no
# count (what it holds was not measured) or a count no budget (a count nobody holds to a goal).
#   tools/verifier-budgets.sh <budget file> <count file>
# The budget file is bench/budgets.txt: a count a line, `<name> <budget> <measured> <when>...`, the
# count's name, its budget (the count may reach it, never pass it), then the count measured when the
# budget was set and where, which the table shows beside it; "#" starts a comment. The count file
# holds `<name> <count>` lines, as tools/instructions-budgets.sh writes them. Every count is shown,
# with its budget and what is left of it (negative: over).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <budget file> <count file>" >&2; exit 2; }
[ -r "$1" ] || { echo "$0: no budget file $1" >&2; exit 2; }
[ -r "$2" ] || { echo "$0: no count file $2" >&2; exit 2; }
awk '
  FNR == 1 { fichier++ }
  /^[[:space:]]*(#|$)/ { next }
  fichier == 1 {
    if ($2 !~ /^[0-9]+$/) { printf "bad budget line %d of the budget file: %s\n", FNR, $0; faute = 1; next }
    if ($1 in budget) { printf "budget given twice: %s\n", $1; faute = 1 }
    budget[$1] = $2; mesure[$1] = ($3 == "" ? "-" : $3); ordre[++n] = $1; next
  }
  {
    if ($2 !~ /^[0-9]+$/) { printf "bad count line %d of the count file: %s\n", FNR, $0; faute = 1; next }
    if ($1 in compte) { printf "count given twice: %s\n", $1; faute = 1 }
    compte[$1] = $2; vus[++m] = $1
  }
  END {
    printf "%-44s %14s %14s %14s %14s\n", "count", "measured now", "budget", "left", "when set"
    for (i = 1; i <= n; ++i) {
      nom = ordre[i]
      if (!(nom in compte)) { printf "%-44s %14s %14s %14s %14s  NOT MEASURED\n", nom, "-", budget[nom], "-", mesure[nom]; faute = 1; continue }
      reste = budget[nom] - compte[nom]
      printf "%-44s %14d %14d %14d %14s%s\n", nom, compte[nom], budget[nom], reste, mesure[nom], (reste < 0 ? "  OVER BUDGET" : "")
      if (reste < 0) faute = 1
    }
    for (i = 1; i <= m; ++i)
      if (!(vus[i] in budget)) { printf "%-44s %14d  NO BUDGET\n", vus[i], compte[vus[i]]; faute = 1 }
    exit faute
  }' "$1" "$2"
