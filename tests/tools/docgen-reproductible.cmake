# The documents depend on their sources only: two runs of the document tool from different
# starting folders, one empty and one that already holds an earlier run's documents and pictures,
# write the same bytes. Run with -DDOCGEN=<tool> -DPROGRAMME=<program folder> -DSOURCES=<data/doc>
# -DSCENARIO_FR=... -DSCENARIO_EN=... -DDOSSIER=<work folder>.

function(preparer dossier)
  file(REMOVE_RECURSE ${dossier})
  file(MAKE_DIRECTORY ${dossier})
  file(GLOB langues ${PROGRAMME}/m*.bin)
  file(COPY ${langues} ${PROGRAMME}/MediaData DESTINATION ${dossier})
  # The scenarios installed beside the program, which the new-game window lists.
  file(GLOB scenarios ${PROGRAMME}/scenario/*.STNScenario)
  file(COPY ${scenarios} DESTINATION ${dossier}/scenario)
endfunction()

function(ecrire dossier)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${DOCGEN} ${dossier} ${SOURCES}
                          ${SCENARIO_FR} ${SCENARIO_EN} ${dossier}/images ${dossier}
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the document tool failed in ${dossier}")
  endif()
endfunction()

preparer(${DOSSIER}/vide)
ecrire(${DOSSIER}/vide)

# An earlier run's documents and pictures (the first run's folder as it stands), and a stray picture
# where the tool draws the windows.
file(REMOVE_RECURSE ${DOSSIER}/rempli)
file(COPY ${DOSSIER}/vide/ DESTINATION ${DOSSIER}/rempli)
file(COPY_FILE ${DOSSIER}/rempli/images/00/ecran-titre.png ${DOSSIER}/rempli/images/00/ecran-principal.png)
ecrire(${DOSSIER}/rempli)

file(GLOB_RECURSE documents RELATIVE ${DOSSIER}/vide ${DOSSIER}/vide/*.pdf)
file(GLOB_RECURSE autres RELATIVE ${DOSSIER}/rempli ${DOSSIER}/rempli/*.pdf)
list(SORT documents)
list(SORT autres)
if(NOT documents STREQUAL autres)
  message(FATAL_ERROR "the two runs wrote different documents: ${documents} / ${autres}")
endif()
list(LENGTH documents nombre)
if(nombre LESS 2)
  message(FATAL_ERROR "no documents written")
endif()
foreach(d ${documents})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DOSSIER}/vide/${d} ${DOSSIER}/rempli/${d}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${d} differs between a run from an empty folder and one from a filled folder")
  endif()
endforeach()
message(STATUS "${nombre} documents identical")
