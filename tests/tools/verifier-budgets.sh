#!/usr/bin/env bash
# The budget check CI runs on the instruction counts (tools/verifier-budgets.sh): a count at its
# budget passes, one instruction over fails naming the count, and a count missing or without a
# budget fails; the project's own budget file is one it reads.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
verifier="$racine/tools/verifier-budgets.sh"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
cat >"$travail/budgets" <<'FIN'
# count              budget     measured  when
rapports-pdf         300000000  311000000 Release 2026-12-17
titre-repos          110000000  104000000
FIN
fautes=0
# Each case: the counts (";" between lines), whether the check passes, what its output must hold.
while IFS='|' read -r cas comptes attendu marque; do
  printf '%s\n' "$comptes" | tr ';' '\n' >"$travail/comptes"
  statut=0
  "$verifier" "$travail/budgets" "$travail/comptes" >"$travail/sortie" 2>&1 || statut=$?
  if { [ "$attendu" = passe ] && [ "$statut" -ne 0 ]; } || { [ "$attendu" = echoue ] && [ "$statut" -ne 1 ]; } ||
    ! grep -q -- "$marque" "$travail/sortie"; then
    echo "case \"$cas\": expected to ${attendu/echoue/fail} (status $statut), showing \"$marque\":"
    cat "$travail/sortie"
    fautes=$((fautes + 1))
  fi
done <<'FIN'
every count at its budget|rapports-pdf 300000000;titre-repos 110000000|passe|^titre-repos  *110000000  *110000000  *0  *104000000$
every count under its budget|rapports-pdf 1;titre-repos 2|passe|^rapports-pdf  *1  *300000000  *299999999 
one instruction over a budget|rapports-pdf 300000001;titre-repos 1|echoue|^rapports-pdf .*-1 .*OVER BUDGET$
a count far over its budget|rapports-pdf 1;titre-repos 999999999|echoue|^titre-repos .*OVER BUDGET$
a budget whose count is missing|rapports-pdf 1|echoue|^titre-repos .*NOT MEASURED$
a count without a budget|rapports-pdf 1;titre-repos 1;nouveau 5|echoue|^nouveau .*NO BUDGET$
a count that is not a number|rapports-pdf 1;titre-repos abc|echoue|bad count line 2
a count given twice|rapports-pdf 1;titre-repos 1;titre-repos 1|echoue|count given twice: titre-repos
FIN
# The project's budget file reads as budgets: its counts, each given at its budget, pass.
grep -v '^[[:space:]]*\(#\|$\)' "$racine/bench/budgets.txt" | awk '{ print $1, $2 }' >"$travail/comptes"
if ! "$verifier" "$racine/bench/budgets.txt" "$travail/comptes" >"$travail/sortie" 2>&1 || [ ! -s "$travail/comptes" ]; then
  echo "the budgets of bench/budgets.txt, each given as its count, did not pass:"
  cat "$travail/sortie"
  fautes=$((fautes + 1))
fi
[ "$fautes" -eq 0 ] || exit 1
echo "the budget check passes counts at their budgets and fails one over, missing or without a budget"
