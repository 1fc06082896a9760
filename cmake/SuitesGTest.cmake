# Read by CTest (the test folder's TEST_INCLUDE_FILES) before it runs anything: registers the tests of
# one GoogleTest program, all of them in one process named after the program ("tests_views_ui"),
# but for the long suites, each of which runs in a process of its own beside the others, named after
# the suite ("ChargementPartieTest", or "tests_views_ui:GraphiqueTest" when another program already
# has a suite of that name): the suites whose cost TN_COUTS_TESTS gives. Each process pays the start
# of the program, of Qt and of the first window's fonts and style: a process a suite took 1.6 times
# the processor time of a process a program under the sanitizers, and a process a test most of the
# suite's time. The tests that need a process of their own (TN_TESTS_SEULS: "Suite.Test", one a line
# of the list) run alone.
# Set by the file that includes this one:
#   TN_PROGRAMME   the test program
#   TN_DOSSIER     the folder the tests run in
#   TN_ETIQUETTE   the label the tests are given (ctest -L)
#   TN_TESTS_SEULS the tests that run alone
#   TN_COUTS_TESTS the long tests' costs ("name=seconds"), which CTest starts first
#   TN_FOYER_SENTINELLE the home the tests are given, which none may write into
cmake_policy(VERSION 3.25)
if(NOT EXISTS "${TN_PROGRAMME}")
  get_filename_component(tn_nom "${TN_PROGRAMME}" NAME)
  add_test("${tn_nom}_NOT_BUILT" "${tn_nom}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${TN_PROGRAMME}" --gtest_list_tests
  WORKING_DIRECTORY "${TN_DOSSIER}"
  OUTPUT_VARIABLE tn_liste ERROR_VARIABLE tn_erreurs RESULT_VARIABLE tn_resultat
  TIMEOUT 60)
get_filename_component(tn_nom "${TN_PROGRAMME}" NAME)
if(NOT tn_resultat EQUAL 0)
  # A program that cannot list its tests fails as a test of its own, with what it said.
  add_test("${tn_nom}_NOT_LISTED" "${TN_PROGRAMME}" --gtest_list_tests)
  set_tests_properties("${tn_nom}_NOT_LISTED" PROPERTIES LABELS "${TN_ETIQUETTE}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "${TN_DOSSIER}")
  return()
endif()

# The suites in their order, and the tests of TN_TESTS_SEULS this program has.
set(tn_suites)
set(tn_suite)
set(tn_seuls_ici)
string(REPLACE "\n" ";" tn_lignes "${tn_liste}")
foreach(tn_ligne IN LISTS tn_lignes)
  # A parameterised test's line ends with its parameter ("  # GetParam() = 3"): not its name.
  string(REGEX REPLACE " +#.*$" "" tn_ligne "${tn_ligne}")
  if(tn_ligne MATCHES "^([^ ].*)\\.$")
    set(tn_suite "${CMAKE_MATCH_1}")
    list(APPEND tn_suites "${tn_suite}")
  elseif(tn_ligne MATCHES "^  ([^ ]+)$" AND tn_suite)
    if("${tn_suite}.${CMAKE_MATCH_1}" IN_LIST TN_TESTS_SEULS)
      list(APPEND tn_seuls_ici "${tn_suite}.${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

# Every test runs with the sentinel home and its XDG folders, never the user's: the programs on Qt
# replace it with a home of their own; the sentinel is made empty before the tests run and found
# empty after them (tests/tools/foyer-sentinelle.cmake), or that check fails naming what was written.
set(tn_environnement "QT_QPA_PLATFORM=offscreen" "HOME=${TN_FOYER_SENTINELLE}"
    "XDG_CONFIG_HOME=${TN_FOYER_SENTINELLE}/.config" "XDG_DATA_HOME=${TN_FOYER_SENTINELLE}/.local/share"
    "XDG_CACHE_HOME=${TN_FOYER_SENTINELLE}/.cache" "XDG_STATE_HOME=${TN_FOYER_SENTINELLE}/.local/state")
# The cost TN_COUTS_TESTS gives the test `nom`, in `variable`: empty when it gives none.
function(tn_cout nom variable)
  set(cout "")
  foreach(tn_cout IN LISTS TN_COUTS_TESTS)
    if(tn_cout MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL nom)
      set(cout "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${variable} "${cout}" PARENT_SCOPE)
endfunction()
# The test `nom`: the program's tests that `inclus` names, but for those named after it.
function(tn_enregistrer nom inclus)
  set(filtre "${inclus}")
  if(ARGN)
    list(JOIN ARGN ":" exclus)
    string(APPEND filtre "-${exclus}")
  endif()
  add_test("${nom}" "${TN_PROGRAMME}" "--gtest_filter=${filtre}")
  set_tests_properties("${nom}" PROPERTIES LABELS "${TN_ETIQUETTE}"
    ENVIRONMENT "${tn_environnement}" WORKING_DIRECTORY "${TN_DOSSIER}" FIXTURES_REQUIRED foyer-sentinelle)
  tn_cout("${nom}" cout)
  if(cout)
    set_tests_properties("${nom}" PROPERTIES COST ${cout})
  endif()
endfunction()

# The long suites' names, kept across the programs' files, which CTest reads in one scope; what the
# program's own process leaves to the others.
set(tn_apart)
foreach(tn_suite IN LISTS tn_suites)
  set(tn_nom_test "${tn_suite}")
  if(tn_suite IN_LIST TN_SUITES_ENREGISTREES)
    set(tn_nom_test "${tn_nom}:${tn_suite}")
  endif()
  tn_cout("${tn_nom_test}" tn_longue)
  if(NOT tn_longue)
    continue()
  endif()
  list(APPEND TN_SUITES_ENREGISTREES "${tn_suite}")
  list(APPEND tn_apart "${tn_suite}.*")
  set(tn_exclus)
  foreach(tn_seul IN LISTS tn_seuls_ici)
    if(tn_seul MATCHES "^(.*)\\.[^.]+$" AND CMAKE_MATCH_1 STREQUAL tn_suite)
      list(APPEND tn_exclus "${tn_seul}")
    endif()
  endforeach()
  tn_enregistrer("${tn_nom_test}" "${tn_suite}.*" ${tn_exclus})
endforeach()
foreach(tn_seul IN LISTS tn_seuls_ici)
  tn_enregistrer("${tn_seul}" "${tn_seul}")
endforeach()
tn_enregistrer("${tn_nom}" "*" ${tn_apart} ${tn_seuls_ici})
