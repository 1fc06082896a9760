# The menu entry's Exec value for installed paths that hold every character the desktop entry
# format escapes: each case gives the path and the line as the format asks it written (inside the
# quotes, ", `, $ and \ take a backslash, then every backslash is doubled and a line feed or tab
# is written as an escape; "%" is doubled).
# cmake -P this file.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/EntreeBureau.cmake")

function(tn_cas chemin attendu)
  tn_echapper_exec(obtenu "${chemin}")
  if(NOT obtenu STREQUAL attendu)
    message(SEND_ERROR "for the path [${chemin}]: [${obtenu}], expected [${attendu}]")
  endif()
endfunction()

tn_cas("/usr/local/bin/tarnelio" [["/usr/local/bin/tarnelio"]])
tn_cas("/opt/mes jeux/bin/tarnelio" [["/opt/mes jeux/bin/tarnelio"]])
tn_cas("/opt/a$b/bin/tarnelio" [["/opt/a\\$b/bin/tarnelio"]])
tn_cas("/opt/a\"b/bin/tarnelio" [["/opt/a\\"b/bin/tarnelio"]])
tn_cas("/opt/a`b`/bin/tarnelio" [["/opt/a\\`b\\`/bin/tarnelio"]])
tn_cas("/opt/a\\b/bin/tarnelio" [["/opt/a\\\\b/bin/tarnelio"]])
tn_cas("/opt/100%/bin/tarnelio" [["/opt/100%%/bin/tarnelio"]])
tn_cas("/opt/a\nb\tc/bin/tarnelio" [["/opt/a\nb\tc/bin/tarnelio"]])
tn_cas("/opt/'x' & y/bin/tarnelio" [["/opt/'x' & y/bin/tarnelio"]])
