#!/usr/bin/env bash
# .ci/run as CI starts it, with the build, test, format and apt tools replaced by stubs that record
# their calls: every stage prints its time and the run its total, the jobs count of TN_JOBS reaches
# every build and test command, the suite runs plainly and sanitized under a French locale, a
# failed stage still prints its time and fails the run, and each build folder the run made is
# removed once its stage has passed. It runs in a copy of the scripts (a git tree of its own), where
# the stubbed configure step makes the build folder it is given.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
faux="$(mktemp -d)"
trap 'rm -rf "$faux"' EXIT
for outil in apt-get apt sudo locale-gen cmake ctest clang-format; do
  cat >"$faux/$outil" <<FIN
#!/bin/sh
echo "$outil \$*" >>"$faux/appels"
[ "$outil" = ctest ] && echo "ctest \$* LC_ALL=\${LC_ALL:-} LANG=\${LANG:-} LC_CTYPE=\${LC_CTYPE:-}" >>"$faux/locales"
[ "$outil" = cmake ] && [ "\$1" = -S ] && mkdir -p "\$4"
[ "\${TN_FAUX_ECHEC:-}" = "$outil" ] && exit 3
exit 0
FIN
  chmod +x "$faux/$outil"
done

# A tree of the CI scripts alone, in which the run makes and removes its folders as in a clone.
arbre="$faux/arbre"
nouvel_arbre() {
  rm -rf "$arbre"
  mkdir -p "$arbre/.ci" "$arbre/tools"
  cp "$racine/.ci/run" "$arbre/.ci/"
  cp "$racine"/tools/*.sh "$arbre/tools/"
  # The instruction counts run the benchmarks under valgrind: a stub records the stage instead.
  cat >"$arbre/tools/instructions-budgets.sh" <<FIN
#!/bin/sh
echo "instructions-budgets \$*" >>"$faux/appels"
[ "\${TN_FAUX_ECHEC:-}" = instructions-budgets ] && exit 4
exit 0
FIN
  git -C "$arbre" init -q
  git -C "$arbre" add -A
}
nouvel_arbre
# A folder there before the run stays, whatever the run does.
mkdir "$arbre/build-minsizerel"
statut=0
TN_JOBS=2 PATH="$faux:$PATH" LANG=C.UTF-8 LC_CTYPE=C.UTF-8 env -u LC_ALL "$arbre/.ci/run" </dev/null >"$faux/sortie" 2>&1 || statut=$?
if [ "$statut" -ne 0 ]; then
  echo ".ci/run failed with the tools stubbed:"
  cat "$faux/sortie"
  exit 1
fi
for etape in "set-up" "format check" "build" "instruction budgets" "minsizerel configuration" "minsizerel build" "tests" "sanitizer configuration" \
  "sanitizer build" "sanitizer tests under the locale fr_FR.UTF-8"; do
  if ! grep -qx "==> $etape: [0-9]* s" "$faux/sortie"; then
    echo "no time printed for the stage \"$etape\":"
    cat "$faux/sortie"
    exit 1
  fi
done
grep -qx "==> CI run: [0-9]* s in all" "$faux/sortie" || { echo "no total time printed"; exit 1; }
sans_jobs="$(grep -E '^(cmake --build|ctest) ' "$faux/appels" | grep -v -- ' -j2\b' || true)"
if [ -n "$sans_jobs" ] || ! grep -q '^cmake --build' "$faux/appels"; then
  echo "build or test commands that ignore TN_JOBS=2:"
  cat "$faux/appels"
  exit 1
fi
# Every build CI configures is configured as CI's (TN_CI), whose configure step refuses a MinSizeRel
# build in batches or with precompiled headers (the test build.ci-minsizerel-seul), and the three
# build types a user or a packager builds are built with warnings as errors: Release in build/,
# whose objects serve the suite and the program alike, Debug in the sanitizer build, MinSizeRel on
# its own (RelWithDebInfo is Release's flags with -O2 and debug information, a developer's build/).
if grep -E '^cmake -S ' "$faux/appels" | grep -vq -- '-DTN_CI=ON'; then
  echo "a build configured by CI without -DTN_CI=ON:"
  cat "$faux/appels"
  exit 1
fi
for type in Release MinSizeRel Debug; do
  if ! grep -E '^cmake -S ' "$faux/appels" | grep -q -- "-DCMAKE_BUILD_TYPE=$type "; then
    echo "no build at $type with warnings as errors:"
    cat "$faux/appels"
    exit 1
  fi
done
if ! grep -E '^cmake -S \. -B build ' "$faux/appels" | grep -q -- '-DCMAKE_BUILD_TYPE=Release '; then
  echo "build/, where the suite runs, is not CI's Release build:"
  cat "$faux/appels"
  exit 1
fi
if grep -E '^cmake -S ' "$faux/appels" | grep -vq -- '-DTN_AVERTISSEMENTS_ERREURS=ON'; then
  echo "a build configured by CI where warnings do not stop the build:"
  cat "$faux/appels"
  exit 1
fi
# The suite runs once plainly, in the POSIX locale as the README's test command (no locale variable
# at all, those of the run's caller unset), and once under the sanitizers and a French locale.
if ! grep -q -- "--test-dir build .*LC_ALL= LANG= LC_CTYPE=\$" "$faux/locales" ||
  ! grep -q -- "--test-dir build-asan .*LC_ALL=fr_FR.UTF-8 LANG=" "$faux/locales" || [ "$(wc -l <"$faux/locales")" -ne 2 ]; then
  echo "the suite does not run once plainly in the POSIX locale and once sanitized under a French locale:"
  cat "$faux/locales"
  exit 1
fi
# The instruction budgets are checked in build/, the Release build with the benchmarks, once its
# suite has passed and before another build starts.
ordre="$(grep -n -E '^(ctest --test-dir build |instructions-budgets|cmake -S \. -B build-)' "$faux/appels" |
  sed 's/^\([0-9]*\):\([a-z-]*\).*/\2/' | uniq | tr '\n' ' ')"
if ! grep -qx 'instructions-budgets build' "$faux/appels" || [ "${ordre%% cmake*}" != "ctest instructions-budgets" ]; then
  echo "the instruction budgets are not checked in build/ between its suite and the next build ($ordre):"
  cat "$faux/appels"
  exit 1
fi
# Each folder the run made is gone once its stage has passed; the one that was there stays.
if [ -e "$arbre/build" ] || [ -e "$arbre/build-asan" ] || [ ! -d "$arbre/build-minsizerel" ] ||
  ! grep -q "^==> build removed: [0-9]* MiB free$" "$faux/sortie"; then
  echo "the build folders the run made were not removed after their stages, or one there before was:"
  ls -A "$arbre"
  cat "$faux/sortie"
  exit 1
fi

: >"$faux/appels"
nouvel_arbre
statut=0
TN_FAUX_ECHEC=ctest PATH="$faux:$PATH" "$arbre/.ci/run" </dev/null >"$faux/sortie" 2>&1 || statut=$?
if [ "$statut" -eq 0 ] || ! grep -qx "==> tests: failed (status 3) after [0-9]* s" "$faux/sortie" ||
  ! grep -qx "==> CI run: [0-9]* s in all" "$faux/sortie"; then
  echo "a failed test stage did not fail the run with its time printed (status $statut):"
  cat "$faux/sortie"
  exit 1
fi
# The failed stage's folder stays, with what tells why it failed.
[ -d "$arbre/build" ] || { echo "the folder of the failed test stage was removed"; exit 1; }
# A count over its budget fails the run, its stage timed, and build/ stays for its logs.
: >"$faux/appels"
nouvel_arbre
statut=0
TN_FAUX_ECHEC=instructions-budgets PATH="$faux:$PATH" "$arbre/.ci/run" </dev/null >"$faux/sortie" 2>&1 || statut=$?
if [ "$statut" -eq 0 ] || ! grep -qx "==> instruction budgets: failed (status 4) after [0-9]* s" "$faux/sortie" ||
  [ ! -d "$arbre/build" ] || grep -q -- '-B build-minsizerel' "$faux/appels"; then
  echo "a count over its budget did not fail the run before the next build, build/ kept (status $statut):"
  cat "$faux/sortie"
  exit 1
fi
# A tree git refuses is named as the cause of the failed format check, not clang-format.
mkdir "$faux/refus"
printf '#!/bin/sh\necho "fatal: detected dubious ownership in repository" >&2\nexit 128\n' >"$faux/refus/git"
chmod +x "$faux/refus/git"
statut=0
PATH="$faux/refus:$faux:$PATH" "$arbre/.ci/run" </dev/null >"$faux/sortie" 2>&1 || statut=$?
if [ "$statut" -eq 0 ] || ! grep -q "^check-format: git cannot list the tracked sources" "$faux/sortie" ||
  ! grep -q "dubious ownership" "$faux/sortie" || grep -q "clang-format failed" "$faux/sortie"; then
  echo "a tree git refuses did not fail the format check naming git (status $statut):"
  cat "$faux/sortie"
  exit 1
fi
echo ".ci/run: every stage timed, TN_JOBS honoured, a failed stage fails the run, folders removed after their stages, budgets checked in build/"
