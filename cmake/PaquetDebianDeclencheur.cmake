# Run by CPack (CPACK_POST_BUILD_SCRIPTS) once the Debian package is made. The package holds a
# shared object under /usr/lib (the sound module, in lib/tarnelio/), for which CPack writes a
# postinst and a postrm that call ldconfig, and a package with a postrm stays in dpkg's
# "config-files" state after a remove until it is purged. The module lies outside the linker's
# search path and the program loads it by its path: the linker's cache has nothing to learn of it,
# and neither ldconfig nor dpkg's ldconfig trigger is needed (lintian warns of a trigger activated
# for nothing). The package is made again from its own contents without those two scripts, so that
# a remove leaves nothing.
cmake_minimum_required(VERSION 3.25)
find_program(TN_DPKG_DEB dpkg-deb REQUIRED)
foreach(tn_paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT tn_paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(tn_arbre "${tn_paquet}.arbre")
  file(REMOVE_RECURSE "${tn_arbre}")
  execute_process(COMMAND "${TN_DPKG_DEB}" --raw-extract "${tn_paquet}" "${tn_arbre}" RESULT_VARIABLE tn_statut)
  if(NOT tn_statut EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not open ${tn_paquet}")
  endif()
  file(REMOVE "${tn_arbre}/DEBIAN/postinst" "${tn_arbre}/DEBIAN/postrm")
  execute_process(COMMAND "${TN_DPKG_DEB}" --root-owner-group --build "${tn_arbre}" "${tn_paquet}"
                  OUTPUT_QUIET RESULT_VARIABLE tn_statut)
  file(REMOVE_RECURSE "${tn_arbre}")
  if(NOT tn_statut EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not make ${tn_paquet} again")
  endif()
endforeach()
