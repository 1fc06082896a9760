# The documents step runs only when what it reads has changed. Its declared outputs are the
# documents it writes, no more (a declared file it never writes would make every build run it
# again) and no fewer (a deleted document would not come back). Then, asked of make without running
# anything (-n), a build with nothing changed would not write the documents, and one where an input
# is taken as just changed (-W) would. Run with -DMAKE=<make> -DBINAIRE=<build folder>
# -DSORTIES=<declared outputs> -DENTREES=<inputs>, lists separated by "|", in a build folder the
# build has brought up to date.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" sorties "${SORTIES}")
foreach(sortie IN LISTS sorties)
  if(NOT EXISTS "${sortie}")
    message(FATAL_ERROR "the documents step declares ${sortie}, which it does not write")
  endif()
endforeach()
file(GLOB_RECURSE ecrits LIST_DIRECTORIES false ${BINAIRE}/doc/*.pdf ${BINAIRE}/scenario/*.pdf)
foreach(ecrit IN LISTS ecrits)
  if(NOT ecrit IN_LIST sorties)
    message(FATAL_ERROR "the documents step writes ${ecrit} without declaring it")
  endif()
endforeach()

function(ecrirait resultat)
  execute_process(COMMAND ${MAKE} -n ${ARGN} -f CMakeFiles/tn_documents.dir/build.make
                          CMakeFiles/tn_documents.dir/build
                  WORKING_DIRECTORY ${BINAIRE} OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "make cannot tell what the documents step would do: ${erreurs}")
  endif()
  string(FIND "${sortie}" "tn_docgen" position)
  if(position EQUAL -1)
    set(${resultat} FALSE PARENT_SCOPE)
  else()
    set(${resultat} TRUE PARENT_SCOPE)
  endif()
endfunction()

ecrirait(ecrit)
if(ecrit)
  message(FATAL_ERROR "with nothing changed the build would write the documents again")
endif()
string(REPLACE "|" ";" entrees "${ENTREES}")
foreach(entree IN LISTS entrees)
  ecrirait(ecrit -W ${entree})
  if(NOT ecrit)
    message(FATAL_ERROR "a change of ${entree} would leave the documents as they are")
  endif()
endforeach()
