# Checks that the dynamic symbol table of BIBLIOTHEQUE defines exactly the
# six functions of vocane.h and the three of vocane_echantillons.h.
execute_process(COMMAND nm -D --defined-only ${BIBLIOTHEQUE}
                OUTPUT_VARIABLE _sortie RESULT_VARIABLE _code)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "nm failed on ${BIBLIOTHEQUE}")
endif()
string(REGEX MATCHALL "[^\n]+" _lignes "${_sortie}")
set(_symboles "")
foreach(_l IN LISTS _lignes)
  string(REGEX REPLACE "^.* " "" _nom "${_l}")
  list(APPEND _symboles ${_nom})
endforeach()
list(SORT _symboles)
set(_attendus initVocane quitteVocane vocEchAttendre vocEchStop vocEchTexte vocIndex vocPosLec vocStop vocTexte)
if(NOT _symboles STREQUAL _attendus)
  message(FATAL_ERROR "exports of ${BIBLIOTHEQUE}: ${_symboles}\nexpected: ${_attendus}")
endif()
