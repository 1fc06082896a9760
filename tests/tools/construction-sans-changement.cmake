# A build with nothing changed runs no step of ours: no data file copied, no language file or
# document written, nothing compiled or linked. Asked of the build tool without running anything
# (-n), in a build folder the build has brought up to date. Under Ninja nothing at all runs; Make
# checks the build system and each target's automatic moc at every build, which write nothing when
# nothing changed.
# Run with -DMAKE=<make or ninja> -DGENERATEUR=<the CMake generator> -DBINAIRE=<build folder>.

cmake_minimum_required(VERSION 3.25)

if(GENERATEUR STREQUAL "Ninja")
  include(${CMAKE_CURRENT_LIST_DIR}/manifeste-ninja.cmake)
  tn_manifeste_ninja(${BINAIRE} manifeste)
  execute_process(COMMAND ${MAKE} -f ${manifeste} -n WORKING_DIRECTORY ${BINAIRE}
                  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
  file(REMOVE ${manifeste})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${MAKE} cannot tell what a build would do: ${erreurs}")
  endif()
  if(NOT sortie MATCHES "ninja: no work to do")
    message(FATAL_ERROR "with nothing changed a build would run:\n${sortie}")
  endif()
else()
  execute_process(COMMAND ${MAKE} -n WORKING_DIRECTORY ${BINAIRE}
                  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${MAKE} cannot tell what a build would do: ${erreurs}")
  endif()
  foreach(etape "Copying the program's data files" "Writing the language files"
          "Writing the program's documents" "Building CXX object" "Linking CXX")
    string(FIND "${sortie}" "${etape}" position)
    if(NOT position EQUAL -1)
      string(REGEX MATCH "[^\n]*${etape}[^\n]*" ligne "${sortie}")
      message(FATAL_ERROR "with nothing changed a build would run \"${etape}\": ${ligne}")
    endif()
  endforeach()
endif()
