# Run by `cmake --install` before any file is copied (see the install rules of CMakeLists.txt).
#
# The folders: the uninstall removes a folder only when it is listed in the install's list of files,
# and only once emptied. Listed are the folders an install of ours created and the program's data
# folder, its own whoever created it; a folder that was there before (bin/ of /usr/local) stays.
# An install over an earlier one (an update, or an install from a new build folder) finds the
# folders the earlier one created no longer missing: it takes them, and the earlier one's files, from
# the record that every install leaves in the data folder (RegistreInstallation.cmake), which lives
# as long as the install itself, whatever became of the build folder.
#
# Every folder is checked writable before anything is created or copied: an install without the
# rights fails at once, naming the folder and why, and leaves the prefix as it was.
#
# The menu entry: its Exec line names the installed program by its full path, so that the entry
# starts it even when the prefix's bin/ is not on the PATH (an install with --prefix DIR). DESTDIR,
# a staging root, is not part of it.

include("${CMAKE_CURRENT_LIST_DIR}/EntreeBureau.cmake")

get_filename_component(tn_prefixe "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(tn_racine "$ENV{DESTDIR}")

# Whether `chemin` is `dossier` or lies inside it (the trailing slash keeps /opt/ab out of /opt/a).
function(tn_dans dossier chemin resultat)
  string(FIND "${chemin}/" "${dossier}/" position)
  if(position EQUAL 0 OR dossier STREQUAL "/")
    set(${resultat} TRUE PARENT_SCOPE)
  else()
    set(${resultat} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Like the files, the folders are listed by their final path, without DESTDIR. The walk up stops at
# the root, whose parent is itself: a staging root that does not exist yet lists every folder of
# the prefix's path but the root.
set(tn_dossiers)
set(tn_a_ecrire)
foreach(tn_destination IN LISTS TN_DOSSIERS_DESTINATION)
  set(tn_dossier "${tn_prefixe}/${tn_destination}")
  while(NOT EXISTS "${tn_racine}${tn_dossier}" AND NOT tn_dossier STREQUAL "/")
    list(APPEND tn_dossiers "${tn_dossier}")
    get_filename_component(tn_dossier "${tn_dossier}" DIRECTORY)
  endwhile()
  # The folder the install writes into: the destination, or the nearest one above it that exists
  # (DESTDIR included), where its missing folders are created.
  set(tn_existant "${tn_racine}${tn_prefixe}/${tn_destination}")
  while(NOT EXISTS "${tn_existant}")
    get_filename_component(tn_parent "${tn_existant}" DIRECTORY)
    if(tn_parent STREQUAL tn_existant OR tn_parent STREQUAL "")
      break()
    endif()
    set(tn_existant "${tn_parent}")
  endwhile()
  list(APPEND tn_a_ecrire "${tn_existant}")
endforeach()
list(APPEND tn_dossiers "${tn_prefixe}/${TN_DOSSIER_DONNEES}")

# The earlier install's record. Only what lies inside the prefix, or a folder on the prefix's path,
# is taken: nothing else can be an install's own.
set(tn_fichiers_anciens)
set(tn_registre "${tn_racine}${tn_prefixe}/${TN_REGISTRE_INSTALLATION}")
if(EXISTS "${tn_registre}")
  file(STRINGS "${tn_registre}" tn_entrees_anciennes ENCODING UTF-8)
  foreach(tn_entree IN LISTS tn_entrees_anciennes)
    tn_dans("${tn_prefixe}" "${tn_entree}" tn_dedans)
    tn_dans("${tn_entree}" "${tn_prefixe}" tn_au_dessus)
    if(IS_DIRECTORY "${tn_racine}${tn_entree}" AND NOT IS_SYMLINK "${tn_racine}${tn_entree}")
      if(tn_dedans OR tn_au_dessus)
        list(APPEND tn_dossiers "${tn_entree}")
      endif()
    elseif(tn_dedans AND (EXISTS "${tn_racine}${tn_entree}" OR IS_SYMLINK "${tn_racine}${tn_entree}"))
      list(APPEND tn_fichiers_anciens "${tn_entree}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES tn_dossiers)

list(REMOVE_DUPLICATES tn_a_ecrire)
foreach(tn_dossier IN LISTS tn_a_ecrire)
  execute_process(COMMAND test -w "${tn_dossier}" RESULT_VARIABLE tn_statut)
  if(NOT tn_statut EQUAL 0)
    execute_process(COMMAND id -un OUTPUT_VARIABLE tn_utilisateur OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(tn_conseil "")
    if(NOT tn_utilisateur STREQUAL "root")
      set(tn_conseil " Install with sudo (sudo cmake --install build --strip), or into a folder of "
                     "your own with --prefix DIR.")
    endif()
    message(FATAL_ERROR "Cannot install into ${tn_prefixe}: the folder \"${tn_dossier}\" is not "
                        "writable by the user ${tn_utilisateur}. Nothing was installed."
                        ${tn_conseil})
  endif()
endforeach()
foreach(tn_destination IN LISTS TN_DOSSIERS_DESTINATION)
  set(tn_dossier "${tn_racine}${tn_prefixe}/${tn_destination}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C mkdir -p -- "${tn_dossier}"
                  RESULT_VARIABLE tn_statut ERROR_VARIABLE tn_erreur ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT tn_statut EQUAL 0)
    message(FATAL_ERROR "Cannot create the folder \"${tn_dossier}\": ${tn_erreur}")
  endif()
endforeach()

list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${tn_dossiers} ${tn_fichiers_anciens})

tn_echapper_exec(tn_exec "${tn_prefixe}/${TN_PROGRAMME_INSTALLE}")
file(READ "${TN_ENTREE_BUREAU}" tn_entree)
# The line is replaced as plain text: a regular expression's replacement would read the escapes'
# backslashes as its own.
string(REGEX MATCH "\nExec=[^\n]*" tn_ligne_exec "${tn_entree}")
if(NOT tn_ligne_exec)
  message(FATAL_ERROR "${TN_ENTREE_BUREAU} has no Exec line")
endif()
string(REPLACE "${tn_ligne_exec}" "\nExec=${tn_exec}" tn_entree "${tn_entree}")
set(tn_entree_installee "${tn_prefixe}/${TN_ENTREE_INSTALLEE}")
message(STATUS "Installing: ${tn_racine}${tn_entree_installee}")
file(WRITE "${tn_racine}${tn_entree_installee}" "${tn_entree}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tn_entree_installee}")
