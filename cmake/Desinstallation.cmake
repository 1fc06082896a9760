# Removes what an install put in place: cmake -DTN_MANIFESTE=<its list of files> -P this file.
# The list names the installed files and the folders that are the install's own (see
# Installation.cmake): every file goes, then every own folder left empty, deepest first, with the
# folders between it and the files the list names, left empty. Anything else is left.
#
# Only what was removed is reported as removed. A file that could not be removed is named with the
# reason, and the uninstall fails once every file was tried, before any folder: run again with the
# rights it lacked, it finds the same list and finishes the work, the folders of the files an
# earlier run removed included. A list none of whose files and folders is still in place (already
# uninstalled, or the list of an install elsewhere) is said so, and the uninstall fails.
cmake_minimum_required(VERSION 3.25)

if(NOT TN_MANIFESTE OR NOT EXISTS "${TN_MANIFESTE}")
  message(FATAL_ERROR "Nothing to uninstall: no list of installed files at \"${TN_MANIFESTE}\" "
                      "(cmake --install writes it)")
endif()
file(STRINGS "${TN_MANIFESTE}" tn_entrees ENCODING UTF-8)
# The list names the final paths; a staged install (DESTDIR=...) is uninstalled with the same DESTDIR.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  list(TRANSFORM tn_entrees PREPEND "$ENV{DESTDIR}")
endif()

# Runs rm -f (no question on a read-only file) or rmdir with its messages in English, whatever the user's language, and gives the reason
# of a failure as rm words it ("Permission denied").
function(tn_retirer commande chemin raison)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${commande} -- "${chemin}"
                  RESULT_VARIABLE statut ERROR_VARIABLE erreur ERROR_STRIP_TRAILING_WHITESPACE)
  if(statut EQUAL 0)
    set(${raison} "" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^.*: " "" erreur "${erreur}")
    if(erreur STREQUAL "")
      list(GET commande 0 nom)
      set(erreur "${nom} failed")
    endif()
    set(${raison} "${erreur}" PARENT_SCOPE)
  endif()
endfunction()

set(tn_dossiers)
set(tn_dossiers_fichiers)
set(tn_echecs)
set(tn_raison_echec)
set(tn_retires 0)
foreach(tn_entree IN LISTS tn_entrees)
  if(IS_DIRECTORY "${tn_entree}" AND NOT IS_SYMLINK "${tn_entree}")
    list(APPEND tn_dossiers "${tn_entree}")
    continue()
  endif()
  # The folder of a file listed, whether this run removes the file or an earlier one did.
  get_filename_component(tn_dossier "${tn_entree}" DIRECTORY)
  list(APPEND tn_dossiers_fichiers "${tn_dossier}")
  if(EXISTS "${tn_entree}" OR IS_SYMLINK "${tn_entree}")
    tn_retirer("rm;-f" "${tn_entree}" tn_raison)
    if(tn_raison STREQUAL "")
      message(STATUS "Removed: ${tn_entree}")
      math(EXPR tn_retires "${tn_retires} + 1")
    else()
      message(STATUS "Not removed: ${tn_entree}: ${tn_raison}")
      list(APPEND tn_echecs "${tn_entree}")
      if(NOT tn_raison_echec)
        set(tn_raison_echec "${tn_raison}")
      endif()
    endif()
  endif()
endforeach()

if(tn_echecs)
  list(LENGTH tn_echecs tn_nombre)
  list(GET tn_echecs 0 tn_premier)
  set(tn_conseil "")
  if(tn_raison_echec MATCHES "Permission denied|Operation not permitted")
    get_filename_component(tn_construction "${TN_MANIFESTE}" ABSOLUTE)
    get_filename_component(tn_construction "${tn_construction}" DIRECTORY)
    set(tn_conseil " This user may not change the install's folders: run the uninstall with sudo "
                   "(sudo cmake --build \"${tn_construction}\" --target uninstall).")
  endif()
  message(FATAL_ERROR "The uninstall is not complete: ${tn_nombre} installed files could not be "
                      "removed, the first \"${tn_premier}\" (${tn_raison_echec})." ${tn_conseil})
endif()

# The folders of the files listed, and their parents, that lie inside a listed folder (the data
# folder's sub-folders were created by copying whole folders and are not listed one by one).
list(REMOVE_DUPLICATES tn_dossiers_fichiers)
set(tn_candidats ${tn_dossiers})
foreach(tn_dossier IN LISTS tn_dossiers_fichiers)
  while(TRUE)
    set(tn_dedans FALSE)
    foreach(tn_propre IN LISTS tn_dossiers)
      string(FIND "${tn_dossier}/" "${tn_propre}/" tn_position)
      if(tn_position EQUAL 0)
        set(tn_dedans TRUE)
      endif()
    endforeach()
    if(NOT tn_dedans)
      break()
    endif()
    list(APPEND tn_candidats "${tn_dossier}")
    get_filename_component(tn_dossier "${tn_dossier}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES tn_candidats)
# A folder sorts after its parent: in descending order every folder comes before its parent.
list(SORT tn_candidats ORDER DESCENDING)
set(tn_echecs)
foreach(tn_dossier IN LISTS tn_candidats)
  if(NOT IS_DIRECTORY "${tn_dossier}")
    continue()
  endif()
  # rmdir removes a folder only when it is empty: one that holds what is not ours stays.
  tn_retirer(rmdir "${tn_dossier}" tn_raison)
  if(tn_raison STREQUAL "")
    message(STATUS "Removed: ${tn_dossier}/")
    math(EXPR tn_retires "${tn_retires} + 1")
  elseif(tn_raison MATCHES "not empty")
    message(STATUS "Kept, as it holds other files: ${tn_dossier}/")
  else()
    message(STATUS "Not removed: ${tn_dossier}/: ${tn_raison}")
    list(APPEND tn_echecs "${tn_dossier}/ (${tn_raison})")
  endif()
endforeach()
if(tn_echecs)
  string(REPLACE ";" ", " tn_echecs "${tn_echecs}")
  message(FATAL_ERROR "The uninstall removed every file but could not remove the folders "
                      "${tn_echecs}.")
endif()
if(tn_retires EQUAL 0)
  list(LENGTH tn_entrees tn_nombre)
  message(FATAL_ERROR "Nothing was uninstalled: none of the ${tn_nombre} files and folders that "
                      "\"${TN_MANIFESTE}\" lists is still installed (already uninstalled).")
endif()
