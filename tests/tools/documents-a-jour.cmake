# The documents step runs only when what it reads has changed. Its declared outputs are the
# documents it writes, no more (a declared file it never writes would make every build run it
# again) and no fewer (a deleted document would not come back). Then, asked of make without running
# anything (-n), a build with nothing changed would not write the documents, and one where an input
# is taken as just changed (-W) would. Ninja has no such option: an input is taken as just changed
# by giving it the present time, and its own time back once Ninja has told (-n) what it would run.
# Run with -DMAKE=<make or ninja> -DGENERATEUR=<the CMake generator> -DBINAIRE=<build folder>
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

include(${CMAKE_CURRENT_LIST_DIR}/manifeste-ninja.cmake)
if(GENERATEUR STREQUAL "Ninja")
  tn_manifeste_ninja(${BINAIRE} manifeste)
endif()

# Whether the documents step would run, with `entree` (if given) taken as just changed.
function(ecrirait resultat entree)
  if(GENERATEUR STREQUAL "Ninja")
    if(entree)
      execute_process(COMMAND stat -c %y ${entree} OUTPUT_VARIABLE heure OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE code)
      if(NOT code EQUAL 0)
        message(FATAL_ERROR "cannot read the time of ${entree}")
      endif()
      file(TOUCH_NOCREATE ${entree})
    endif()
    execute_process(COMMAND ${MAKE} -f ${manifeste} -n -v tn_documents WORKING_DIRECTORY ${BINAIRE}
                    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
    if(entree)
      execute_process(COMMAND touch -d "${heure}" ${entree} RESULT_VARIABLE remis)
      if(NOT remis EQUAL 0)
        message(FATAL_ERROR "cannot give ${entree} its time back (${heure})")
      endif()
    endif()
  else()
    set(options)
    if(entree)
      set(options -W ${entree})
    endif()
    execute_process(COMMAND ${MAKE} -n ${options} -f CMakeFiles/tn_documents.dir/build.make
                            CMakeFiles/tn_documents.dir/build
                    WORKING_DIRECTORY ${BINAIRE} OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                    RESULT_VARIABLE code)
  endif()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${MAKE} cannot tell what the documents step would do: ${erreurs}")
  endif()
  string(FIND "${sortie}" "tn_docgen" position)
  if(position EQUAL -1)
    set(${resultat} FALSE PARENT_SCOPE)
  else()
    set(${resultat} TRUE PARENT_SCOPE)
  endif()
endfunction()

ecrirait(ecrit "")
if(ecrit)
  message(FATAL_ERROR "with nothing changed the build would write the documents again")
endif()
string(REPLACE "|" ";" entrees "${ENTREES}")
foreach(entree IN LISTS entrees)
  ecrirait(ecrit ${entree})
  if(NOT ecrit)
    message(FATAL_ERROR "a change of ${entree} would leave the documents as they are")
  endif()
endforeach()
if(manifeste)
  file(REMOVE ${manifeste})
endif()
