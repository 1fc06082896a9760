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
# Every folder is checked writable before anything is created or copied, and so is the build
# folder's list of files, which CMake writes last (an earlier install with sudo leaves it to root):
# an install without the rights fails at once, naming the folder or the list and why, and leaves
# the prefix as it was. So does a prefix holding ";", which CMake's list of files would cut in two.
#
# The menu entry: its Exec line names the installed program by its full path, so that the entry
# starts it even when the prefix's bin/ is not on the PATH (an install with --prefix DIR). DESTDIR,
# a staging root, is not part of it.

include("${CMAKE_CURRENT_LIST_DIR}/EntreeBureau.cmake")

# One form of every path: the files are installed, and listed, under CMAKE_INSTALL_PREFIX as it was
# typed, the folders under the prefix made absolute. A prefix holding "." or ".." (exists/../tn) or
# a doubled or trailing "/" would be listed in two forms, which the uninstall would not match: the
# folders it created would stay, said to hold other files. The prefix is therefore taken in one
# form, absolute and clean, for the folders, the files and the menu entry alike. ".." is the
# parent of the folder that exists, not of the path written before it (a symbolic link leads
# elsewhere): the part up to the last "." or "..", as far as it exists, is read from the file system.
# A path begun by "//", which CMake keeps as it is (POSIX leaves its meaning to the system; on Linux
# it is the root), is taken with one "/": /home/... and //home/... name the same files.
# The same form serves the paths an earlier install's record names (see below), which the scripts
# before this one wrote as their prefix was typed.
function(tn_chemin_net chemin resultat)
  get_filename_component(net "${chemin}" ABSOLUTE)
  cmake_path(ABSOLUTE_PATH chemin OUTPUT_VARIABLE tape)
  if("$ENV{DESTDIR}" STREQUAL "" AND tape MATCHES "^(.*/\\.\\.?)(/.*)?$")
    set(tete "${CMAKE_MATCH_1}")
    set(queue "${CMAKE_MATCH_2}")
    while(NOT EXISTS "${tete}")
      get_filename_component(nom "${tete}" NAME)
      get_filename_component(tete "${tete}" DIRECTORY)
      set(queue "/${nom}${queue}")
    endwhile()
    # Read by realpath: CMake's own REAL_PATH takes ".." off the written path first.
    execute_process(COMMAND realpath -- "${tete}" OUTPUT_VARIABLE tete RESULT_VARIABLE statut
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT statut EQUAL 0)
      message(FATAL_ERROR "Cannot install into \"${CMAKE_INSTALL_PREFIX}\": the folders of "
                          "\"${chemin}\" cannot be read.")
    endif()
    get_filename_component(net "${tete}${queue}" ABSOLUTE)
  endif()
  string(REGEX REPLACE "^//+" "/" net "${net}")
  set(${resultat} "${net}" PARENT_SCOPE)
endfunction()
set(tn_prefixe_tape "${CMAKE_INSTALL_PREFIX}")
tn_chemin_net("${CMAKE_INSTALL_PREFIX}" tn_prefixe)
set(CMAKE_INSTALL_PREFIX "${tn_prefixe}")

# CMake keeps its list of installed files as one of its lists, whose items ";" separates and which
# reads everything from a "[" to its "]" as one item: a path holding ";", or a "[" or "]" without its
# pair, would be listed as other paths than the files', which neither an install over this one nor
# the uninstall would then find. So would a folder the install creates whose "[" and "]" pair only
# further down (x[y of x[y/z]w): every path listed, each created folder included, holds its pairs
# itself. A backslash is a separator to some of CMake's path commands and a plain character to
# others, so that the install would put its files under two different folders. Such a prefix or
# staging folder is refused before anything is created.
# Whether every "[" of `chemin` has its "]" after it, and every "]" its "[" before it.
function(tn_crochets_apparies chemin resultat)
  string(REGEX REPLACE "[^][]" "" crochets "${chemin}")
  while(crochets MATCHES "\\[\\]")
    string(REPLACE "[]" "" crochets "${crochets}")
  endwhile()
  if(crochets STREQUAL "")
    set(${resultat} TRUE PARENT_SCOPE)
  else()
    set(${resultat} FALSE PARENT_SCOPE)
  endif()
endfunction()
foreach(tn_chemin IN ITEMS "${tn_prefixe_tape}" "${tn_prefixe}" "$ENV{DESTDIR}")
  tn_crochets_apparies("${tn_chemin}" tn_apparies)
  string(FIND "${tn_chemin}" ";" tn_point_virgule)
  string(FIND "${tn_chemin}" "\\" tn_barre_inverse)
  if(NOT tn_point_virgule EQUAL -1)
    set(tn_raison "holds \";\"")
  elseif(NOT tn_apparies)
    set(tn_raison "holds a \"[\" or a \"]\" without its pair")
  elseif(NOT tn_barre_inverse EQUAL -1)
    set(tn_raison "holds a backslash (\"\\\")")
  else()
    continue()
  endif()
  message(FATAL_ERROR "Cannot install into \"$ENV{DESTDIR}${tn_prefixe_tape}\": a folder whose "
                      "path ${tn_raison} cannot be listed for the uninstall. Nothing was installed: "
                      "choose a folder without it.")
endforeach()

set(tn_racine "$ENV{DESTDIR}")

execute_process(COMMAND id -un OUTPUT_VARIABLE tn_utilisateur OUTPUT_STRIP_TRAILING_WHITESPACE)
set(tn_conseil "")
if(NOT tn_utilisateur STREQUAL "root")
  set(tn_conseil " Install with sudo (sudo cmake --install build --strip), or into a folder of your "
                 "own with --prefix DIR.")
endif()

# Whether `chemin` is `dossier` or lies inside it (the trailing slash keeps /opt/ab out of /opt/a).
function(tn_dans dossier chemin resultat)
  string(FIND "${chemin}/" "${dossier}/" position)
  if(position EQUAL 0 OR dossier STREQUAL "/")
    set(${resultat} TRUE PARENT_SCOPE)
  else()
    set(${resultat} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Like the files, the folders are listed by their final path, without DESTDIR. An ordinary install
# lists every folder it creates, up to the first that exists, the prefix's parents included. A
# staged install (DESTDIR) cannot know the tree its files will be put into: the folders missing in
# the staging folder (bin/, share/, the prefix itself) may be there already, or another package's,
# in the target. It claims no folder but the program's own: the data folder and below, and the
# folder of its sound module.
if(tn_racine STREQUAL "")
  set(tn_limite "/")
else()
  set(tn_limite "${tn_prefixe}/${TN_DOSSIER_DONNEES}")
endif()
set(tn_dossiers)
foreach(tn_destination IN LISTS TN_DOSSIERS_DESTINATION)
  set(tn_dossier "${tn_prefixe}/${tn_destination}")
  while(NOT EXISTS "${tn_racine}${tn_dossier}")
    tn_dans("${tn_limite}" "${tn_dossier}" tn_dedans)
    if(NOT tn_dedans)
      break()
    endif()
    tn_crochets_apparies("${tn_dossier}" tn_apparies)
    if(NOT tn_apparies)
      message(FATAL_ERROR "Cannot install into \"${tn_racine}${tn_prefixe}\": the folder "
                          "\"${tn_dossier}\", which the install would create, holds a \"[\" or a "
                          "\"]\" whose pair lies in another folder, and cannot be listed for the "
                          "uninstall. Nothing was installed: create that folder first, or choose a "
                          "folder without it.")
    endif()
    list(APPEND tn_dossiers "${tn_dossier}")
    get_filename_component(tn_parent "${tn_dossier}" DIRECTORY)
    if(tn_parent STREQUAL tn_dossier OR tn_parent STREQUAL "")
      break()
    endif()
    set(tn_dossier "${tn_parent}")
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
  # Checked here rather than kept in a list: that folder may be one whose "[" pairs further down.
  execute_process(COMMAND test -w "${tn_existant}" RESULT_VARIABLE tn_statut)
  if(NOT tn_statut EQUAL 0)
    message(FATAL_ERROR "Cannot install into ${tn_prefixe}: the folder \"${tn_existant}\" is not "
                        "writable by the user ${tn_utilisateur}. Nothing was installed."
                        ${tn_conseil})
  endif()
endforeach()
list(APPEND tn_dossiers "${tn_prefixe}/${TN_DOSSIER_DONNEES}" "${tn_prefixe}/${TN_DOSSIER_MODULES}")

# The earlier install's record. Only files inside the prefix are taken, and folders an install of
# this kind may claim: inside the prefix or above it for an ordinary install, the data folder and
# below for a staged one (a record written before staged installs stopped there may list more).
# The record is read a line at a time, each line one path: read as one of CMake's lists, a path
# with a "[" and no "]" (the folder x[y of an install into x[y/z]w by the scripts before the
# refusal of such folders) would take every line after it into one item, whose files would stay.
# Such a line names a folder that cannot be listed again: the install leaves it out of its list.
# Each path is taken in the form of the prefix (an install through exists/../tn3 or //home by those
# scripts listed its paths as typed).
set(tn_fichiers_anciens)
set(tn_registre "${tn_racine}${tn_prefixe}/${TN_REGISTRE_INSTALLATION}")
set(tn_texte "")
if(EXISTS "${tn_registre}")
  file(READ "${tn_registre}" tn_texte)
endif()
while(NOT tn_texte STREQUAL "")
  string(FIND "${tn_texte}" "\n" tn_fin)
  if(tn_fin EQUAL -1)
    set(tn_entree "${tn_texte}")
    set(tn_texte "")
  else()
    string(SUBSTRING "${tn_texte}" 0 ${tn_fin} tn_entree)
    math(EXPR tn_fin "${tn_fin} + 1")
    string(SUBSTRING "${tn_texte}" ${tn_fin} -1 tn_texte)
  endif()
  tn_crochets_apparies("${tn_entree}" tn_apparies)
  string(FIND "${tn_entree}" ";" tn_point_virgule)
  if(tn_entree STREQUAL "" OR NOT tn_apparies OR NOT tn_point_virgule EQUAL -1)
    continue()
  endif()
  tn_chemin_net("${tn_entree}" tn_entree)
  tn_dans("${tn_prefixe}" "${tn_entree}" tn_dedans)
  if(IS_DIRECTORY "${tn_racine}${tn_entree}" AND NOT IS_SYMLINK "${tn_racine}${tn_entree}")
    tn_dans("${tn_entree}" "${tn_prefixe}" tn_au_dessus)
    tn_dans("${tn_limite}" "${tn_entree}" tn_permis)
    if(tn_permis AND (tn_dedans OR tn_au_dessus))
      list(APPEND tn_dossiers "${tn_entree}")
    endif()
  elseif(tn_dedans AND (EXISTS "${tn_racine}${tn_entree}" OR IS_SYMLINK "${tn_racine}${tn_entree}"))
    list(APPEND tn_fichiers_anciens "${tn_entree}")
  endif()
endwhile()
list(REMOVE_DUPLICATES tn_dossiers)

# The list of files CMake writes once every file is copied, named as cmake_install.cmake names it.
if(CMAKE_INSTALL_COMPONENT)
  set(tn_liste "${TN_DOSSIER_LISTE}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(tn_liste "${TN_DOSSIER_LISTE}/install_manifest.txt")
endif()
if(EXISTS "${tn_liste}")
  execute_process(COMMAND test -f "${tn_liste}" -a -w "${tn_liste}" RESULT_VARIABLE tn_statut)
else()
  execute_process(COMMAND test -w "${TN_DOSSIER_LISTE}" RESULT_VARIABLE tn_statut)
endif()
if(NOT tn_statut EQUAL 0)
  set(tn_proprietaire "")
  if(EXISTS "${tn_liste}")
    execute_process(COMMAND stat -c %U "${tn_liste}" OUTPUT_VARIABLE tn_proprietaire
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(tn_proprietaire " (it belongs to ${tn_proprietaire})")
  endif()
  message(FATAL_ERROR "Cannot install: the list of installed files \"${tn_liste}\", which the "
                      "uninstall reads, cannot be written by the user ${tn_utilisateur}"
                      "${tn_proprietaire}. Nothing was installed. An install with sudo leaves it to "
                      "root: uninstall that one first (sudo cmake --build build --target uninstall) "
                      "and remove the list (sudo rm), or install from another build folder.")
endif()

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
