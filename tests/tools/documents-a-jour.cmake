# The documents step runs only when what it reads has changed. Its declared outputs are the
# documents it writes, no more (a declared file it never writes would make every build run it
# again) and no fewer (a deleted document would not come back). Then, asked of make without running
# anything (-n), a build with nothing changed would not write the documents, and one where an input
# is taken as just changed (-W) would. Ninja has no such option, and the sources are never touched
# (the source tree may be read-only, or open in an editor): Ninja is asked from a copy of its build
# file in which the build statements name, in place of the input, a copy of it made in the build
# folder, newer than anything built. The commands are left as they are, so that only the statements'
# inputs, not a changed command line, can make the step run.
# Run with -DMAKE=<make or ninja> -DGENERATEUR=<the CMake generator> -DBINAIRE=<build folder>
# -DSORTIES=<declared outputs> -DENTREES=<inputs>, lists separated by "|", in a build folder the
# build has brought up to date.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" sorties "${SORTIES}")
foreach(sortie IN LISTS sorties)
  if(NOT EXISTS "${sortie}")
    message(FATAL_ERROR "the documents step declares ${sortie}, which it does not write")
  endif()
endforeach()
file(GLOB_RECURSE ecrits LIST_DIRECTORIES false ${BINAIRE}/doc/*.pdf ${BINAIRE}/scenario/*.pdf)
foreach(ecrit IN LISTS ecrits)
  if(NOT ecrit IN_LIST sorties)
    message(FATAL_ERROR "the documents step writes ${ecrit} without declaring it")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/manifeste-ninja.cmake)
if(GENERATEUR STREQUAL "Ninja")
  tn_manifeste_ninja(${BINAIRE} manifeste)
  file(READ ${manifeste} manifeste_contenu)
  set(copies ${BINAIRE}/CMakeFiles/entrees-a-jour)
endif()

# A path as a Ninja build statement writes it.
function(chemin_ninja chemin resultat)
  string(REPLACE "$" "$$" chemin "${chemin}")
  string(REPLACE " " "$ " chemin "${chemin}")
  string(REPLACE ":" "$:" chemin "${chemin}")
  set(${resultat} "${chemin}" PARENT_SCOPE)
endfunction()

# Whether the documents step would run, with `entree` (if given) taken as just changed.
function(ecrirait resultat entree)
  if(GENERATEUR STREQUAL "Ninja")
    set(fichier_ninja ${manifeste})
    if(entree)
      if(NOT EXISTS "${entree}")
        message(FATAL_ERROR "no input ${entree}")
      endif()
      get_filename_component(nom "${entree}" NAME)
      string(MAKE_C_IDENTIFIER "${nom}" nom)
      set(copie ${copies}/${nom})
      file(MAKE_DIRECTORY ${copies})
      file(COPY_FILE "${entree}" "${copie}")
      file(TOUCH "${copie}")
      chemin_ninja("${entree}" ancien)
      chemin_ninja("${copie}" nouveau)
      # Only in the statements' lines ("build ..."), which name the inputs; not in the indented
      # variables under them (the command among them). Read as text, not as a list: a line may
      # hold ";" or an unpaired "[".
      set(modifie "")
      set(reste "${manifeste_contenu}")
      set(trouve FALSE)
      string(LENGTH "${ancien}" longueur)
      while(TRUE)
        string(FIND "${reste}" "${ancien}" position)
        if(position EQUAL -1)
          break()
        endif()
        string(SUBSTRING "${reste}" 0 ${position} avant)
        # A second one on the line of the last keeps that line's kind.
        string(FIND "${avant}" "\n" debut_ligne REVERSE)
        if(NOT debut_ligne EQUAL -1 OR modifie STREQUAL "")
          math(EXPR debut_ligne "${debut_ligne} + 1")
          string(SUBSTRING "${avant}" ${debut_ligne} 6 ouverture)
          set(instruction FALSE)
          if(ouverture STREQUAL "build ")
            set(instruction TRUE)
          endif()
        endif()
        math(EXPR apres "${position} + ${longueur}")
        string(SUBSTRING "${reste}" ${apres} -1 reste)
        if(instruction)
          set(trouve TRUE)
          string(APPEND modifie "${avant}${nouveau}")
        else()
          string(APPEND modifie "${avant}${ancien}")
        endif()
      endwhile()
      string(APPEND modifie "${reste}")
      if(NOT trouve)
        message(FATAL_ERROR "no build statement names ${entree}")
      endif()
      set(fichier_ninja ${copies}/build-${nom}.ninja)
      file(WRITE ${fichier_ninja} "${modifie}")
    endif()
    execute_process(COMMAND ${MAKE} -f ${fichier_ninja} -n -v tn_documents WORKING_DIRECTORY ${BINAIRE}
                    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
  else()
    set(options)
    if(entree)
      set(options -W ${entree})
    endif()
    execute_process(COMMAND ${MAKE} -n ${options} -f CMakeFiles/tn_documents.dir/build.make
                            CMakeFiles/tn_documents.dir/build
                    WORKING_DIRECTORY ${BINAIRE} OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                    RESULT_VARIABLE code)
  endif()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${MAKE} cannot tell what the documents step would do: ${erreurs}")
  endif()
  string(FIND "${sortie}" "tn_docgen" position)
  if(position EQUAL -1)
    set(${resultat} FALSE PARENT_SCOPE)
  else()
    set(${resultat} TRUE PARENT_SCOPE)
  endif()
endfunction()

ecrirait(ecrit "")
if(ecrit)
  message(FATAL_ERROR "with nothing changed the build would write the documents again")
endif()
string(REPLACE "|" ";" entrees "${ENTREES}")
foreach(entree IN LISTS entrees)
  ecrirait(ecrit ${entree})
  if(NOT ecrit)
    message(FATAL_ERROR "a change of ${entree} would leave the documents as they are")
  endif()
endforeach()
if(manifeste)
  file(REMOVE ${manifeste})
  file(REMOVE_RECURSE ${copies})
endif()
