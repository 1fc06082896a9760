# The Exec value of a desktop entry that starts the program at `chemin`, whatever characters the
# path holds. The desktop entry format quotes an argument in double quotes, escaping ", `, $ and \
# with a backslash; then, the value being a string, every backslash is escaped once more ("\\"), so
# that a literal backslash is written as four, and a line feed, tab or carriage return is written
# "\n", "\t" or "\r". "%" introduces a field code and is written "%%".
function(tn_echapper_exec resultat chemin)
  string(REPLACE "\\" "\\\\" valeur "${chemin}")
  string(REPLACE "\"" "\\\"" valeur "${valeur}")
  string(REPLACE "`" "\\`" valeur "${valeur}")
  string(REPLACE "$" "\\$" valeur "${valeur}")
  string(REPLACE "\\" "\\\\" valeur "${valeur}")
  string(REPLACE "\n" "\\n" valeur "${valeur}")
  string(REPLACE "\t" "\\t" valeur "${valeur}")
  string(REPLACE "\r" "\\r" valeur "${valeur}")
  string(REPLACE "%" "%%" valeur "${valeur}")
  set(${resultat} "\"${valeur}\"" PARENT_SCOPE)
endfunction()
