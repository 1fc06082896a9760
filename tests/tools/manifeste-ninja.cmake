# Included by the build's own tests, which ask Ninja what a build would run without running it (-n).
# Asked so, Ninja first brings its build file up to date, and the check of the source folders CMake
# makes at every build (CONFIGURE_DEPENDS) always has it regenerate that file: a dry run then stops
# there, having named nothing else. It is asked instead from a copy of the build file without the
# regeneration, in the build folder, from which the paths it names are read.
#   tn_manifeste_ninja(<build folder> <variable>): writes the copy and sets <variable> to its path.
function(tn_manifeste_ninja binaire variable)
  file(READ ${binaire}/build.ninja contenu)
  string(REGEX REPLACE "\nbuild build\\.ninja[^\n]*: RERUN_CMAKE[^\n]*(\n  [^\n]*)*" "\n" copie "${contenu}")
  if(copie STREQUAL contenu)
    message(FATAL_ERROR "${binaire}/build.ninja has no statement that regenerates it")
  endif()
  string(RANDOM LENGTH 8 suffixe)
  set(manifeste ${binaire}/CMakeFiles/sans-regeneration-${suffixe}.ninja)
  file(WRITE ${manifeste} "${copie}")
  set(${variable} ${manifeste} PARENT_SCOPE)
endfunction()
