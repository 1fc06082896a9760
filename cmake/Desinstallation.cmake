# Removes what an install put in place: cmake -DTN_MANIFESTE=<its list of files> -P this file.
# The list names the installed files and the folders that are the install's own (see
# Installation.cmake): every file goes, then every own folder left empty, deepest first, with the
# emptied folders between it and the files it held. Anything else is left.
cmake_minimum_required(VERSION 3.25)

if(NOT TN_MANIFESTE OR NOT EXISTS "${TN_MANIFESTE}")
  message(FATAL_ERROR "Nothing to uninstall: no list of installed files at \"${TN_MANIFESTE}\" "
                      "(cmake --install writes it)")
endif()
file(STRINGS "${TN_MANIFESTE}" tn_entrees ENCODING UTF-8)

set(tn_dossiers)
set(tn_dossiers_fichiers)
foreach(tn_entree IN LISTS tn_entrees)
  if(IS_DIRECTORY "${tn_entree}" AND NOT IS_SYMLINK "${tn_entree}")
    list(APPEND tn_dossiers "${tn_entree}")
  elseif(EXISTS "${tn_entree}" OR IS_SYMLINK "${tn_entree}")
    message(STATUS "Removing: ${tn_entree}")
    file(REMOVE "${tn_entree}")
    get_filename_component(tn_dossier "${tn_entree}" DIRECTORY)
    list(APPEND tn_dossiers_fichiers "${tn_dossier}")
  endif()
endforeach()

# The folders that held a file, and their parents, that lie inside a listed folder (the data
# folder's sub-folders were created by copying whole folders and are not listed one by one).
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
foreach(tn_dossier IN LISTS tn_candidats)
  # rmdir removes a folder only when it is empty.
  execute_process(COMMAND rmdir -- "${tn_dossier}" RESULT_VARIABLE tn_statut OUTPUT_QUIET ERROR_QUIET)
  if(tn_statut EQUAL 0)
    message(STATUS "Removing: ${tn_dossier}/")
  endif()
endforeach()
