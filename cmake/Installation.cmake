# Run by `cmake --install` before any file is copied (see the install rules of CMakeLists.txt).
#
# The folders: the uninstall removes a folder only when it is listed in the install's list of files,
# and only once emptied. Listed are the folders this install creates and the program's data folder,
# its own whoever created it; a folder that was there before (bin/ of /usr/local) stays.
#
# The menu entry: its Exec line names the installed program by its full path, so that the entry
# starts it even when the prefix's bin/ is not on the PATH (an install with --prefix DIR). The
# path is quoted and escaped as the desktop entry format asks; DESTDIR, a staging root, is not
# part of it.

get_filename_component(tn_prefixe "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# Like the files, the folders are listed by their final path, without DESTDIR.
set(tn_dossiers)
foreach(tn_destination IN LISTS TN_DOSSIERS_DESTINATION)
  set(tn_dossier "${tn_prefixe}/${tn_destination}")
  while(NOT EXISTS "$ENV{DESTDIR}${tn_dossier}")
    list(APPEND tn_dossiers "${tn_dossier}")
    get_filename_component(tn_dossier "${tn_dossier}" DIRECTORY)
  endwhile()
endforeach()
list(APPEND tn_dossiers "${tn_prefixe}/${TN_DOSSIER_DONNEES}")
list(REMOVE_DUPLICATES tn_dossiers)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${tn_dossiers})

# Inside double quotes, the format escapes ", `, $ and \ with a backslash, and then every backslash
# of the value is doubled; "%" introduces a field code and is written "%%".
set(tn_exec "${tn_prefixe}/${TN_PROGRAMME_INSTALLE}")
string(REPLACE "\\" "\\\\" tn_exec "${tn_exec}")
string(REPLACE "\"" "\\\"" tn_exec "${tn_exec}")
string(REPLACE "`" "\\`" tn_exec "${tn_exec}")
string(REPLACE "$" "\\$" tn_exec "${tn_exec}")
string(REPLACE "\\" "\\\\" tn_exec "${tn_exec}")
string(REPLACE "%" "%%" tn_exec "${tn_exec}")
file(READ "${TN_ENTREE_BUREAU}" tn_entree)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${tn_exec}\"" tn_entree "${tn_entree}")
set(tn_entree_installee "${tn_prefixe}/${TN_ENTREE_INSTALLEE}")
message(STATUS "Installing: $ENV{DESTDIR}${tn_entree_installee}")
get_filename_component(tn_dossier "$ENV{DESTDIR}${tn_entree_installee}" DIRECTORY)
file(MAKE_DIRECTORY "${tn_dossier}")
file(WRITE "$ENV{DESTDIR}${tn_entree_installee}" "${tn_entree}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tn_entree_installee}")
