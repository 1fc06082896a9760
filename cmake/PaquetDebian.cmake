# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) once the install is staged, before the Debian package is
# made of it: the package's documentation folder as Debian asks it of every package (its copyright
# and a changelog, compressed), the program's manual page (compressed, as Debian's are), and without the record the CMake install leaves for its own
# uninstall, which the package manager's list of files replaces (a record there would make an
# uninstall of a later `cmake --install` claim the package's files).
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE tn_registres "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/tarnelio/installation.txt")
file(GLOB_RECURSE tn_programmes "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/tarnelio")
if(NOT tn_programmes)
  message(FATAL_ERROR "No program staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
if(tn_registres)
  file(REMOVE ${tn_registres})
endif()
list(GET tn_programmes 0 tn_programme)
get_filename_component(tn_usr "${tn_programme}" DIRECTORY)
get_filename_component(tn_usr "${tn_usr}" DIRECTORY)
set(tn_doc "${tn_usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${tn_doc}")
file(COPY_FILE "${CPACK_TN_COPYRIGHT}" "${tn_doc}/copyright")
# The date of the sources' last commit when git can tell it, so that one tree gives one package.
set(tn_date "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${CPACK_TN_SOURCES}" log -1 --format=%aD
                  OUTPUT_VARIABLE tn_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(tn_date STREQUAL "")
  string(TIMESTAMP tn_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
file(WRITE "${tn_doc}/changelog" "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release build of Tarnelio ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${tn_date}
")
execute_process(COMMAND gzip -9nf "${tn_doc}/changelog" RESULT_VARIABLE tn_statut)
if(NOT tn_statut EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${tn_doc}/changelog")
endif()
set(tn_man "${tn_usr}/share/man/man6")
file(MAKE_DIRECTORY "${tn_man}")
file(COPY_FILE "${CPACK_TN_PAGE_MANUEL}" "${tn_man}/tarnelio.6")
execute_process(COMMAND gzip -9nf "${tn_man}/tarnelio.6" RESULT_VARIABLE tn_statut)
if(NOT tn_statut EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${tn_man}/tarnelio.6")
endif()
