# Run by `cmake --install` after every file is copied: writes the install's record into the data
# folder, the list of files with the folders it counts as its own, the same as the build folder's
# list. The next install over this one reads it (see Installation.cmake); the uninstall removes it
# with the other files.
set(tn_registre "${tn_prefixe}/${TN_REGISTRE_INSTALLATION}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tn_registre}")
list(REMOVE_DUPLICATES CMAKE_INSTALL_MANIFEST_FILES)
string(REPLACE ";" "\n" tn_contenu "${CMAKE_INSTALL_MANIFEST_FILES}")
message(STATUS "Installing: ${tn_racine}${tn_registre}")
file(WRITE "${tn_racine}${tn_registre}" "${tn_contenu}\n")
