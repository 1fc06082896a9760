# A test program on Qt run with a temporary folder of its own, on its death test (a child process
# that ends without running destructors): no folder of the tests' own (tn-...) is left in it. (Qt
# may make its runtime folder there, where the session gives none.)
cmake_minimum_required(VERSION 3.25)
set(tn_temporaire "${TN_DOSSIER}/temporaire-test-mortel")
file(REMOVE_RECURSE "${tn_temporaire}")
file(MAKE_DIRECTORY "${tn_temporaire}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${tn_temporaire} QT_QPA_PLATFORM=offscreen ${TN_PROGRAMME}
                        --gtest_filter=${TN_FILTRE}
                RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0 OR NOT o MATCHES "PASSED  ] 1 test")
  message(FATAL_ERROR "the death test did not pass alone (${r}): ${o}${e}")
endif()
file(GLOB restes LIST_DIRECTORIES true "${tn_temporaire}/tn-*")
if(restes)
  message(FATAL_ERROR "left in the temporary folder: ${restes}")
endif()
