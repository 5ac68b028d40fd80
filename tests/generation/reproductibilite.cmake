# Builds the reference program with every available compiler at -O0 and -O2
# and runs each build: all must reproduce the recorded samples.
#   cmake -DRACINE=<source root> -DDOSSIER=<scratch folder> -P reproductibilite.cmake
set(_essais ${RACINE}/tests/generation)
set(_moteur ${RACINE}/moteur)
set(_sources
  ${_essais}/reproduire.cpp ${_essais}/reference.cpp ${_essais}/donnees_essai.cpp ${_essais}/souches.cpp
  ${_moteur}/donnees/base_segments.cpp ${_moteur}/generation/fenetres.cpp
  ${_moteur}/generation/generateur.cpp
  ${_moteur}/generation/lecture_phonemes.cpp ${_moteur}/generation/marche.cpp
  ${_moteur}/generation/periode.cpp
  ${_moteur}/donnees/table_langue.cpp ${_moteur}/donnees/annexe_langue.cpp ${_moteur}/donnees/verification_table.cpp
  ${_moteur}/commun/partage.cpp ${_moteur}/son/wave.cpp)
file(MAKE_DIRECTORY ${DOSSIER})

set(_construits 0)
foreach(_cxx g++ clang++)
  find_program(_chemin_${_cxx} NAMES ${_cxx})
  if(NOT _chemin_${_cxx})
    message(STATUS "${_cxx} not found: skipped")
    continue()
  endif()
  foreach(_niveau -O0 -O2)
    set(_programme ${DOSSIER}/reproduire-${_cxx}${_niveau})
    # The project's floating-point flags: no contraction, no fast-math.
    execute_process(
      COMMAND ${_chemin_${_cxx}} -std=c++20 ${_niveau} -ffp-contract=off -fno-fast-math
              -I${_moteur} -I${_essais} ${_sources} -o ${_programme} -pthread
      RESULT_VARIABLE _r ERROR_VARIABLE _erreurs)
    if(NOT _r EQUAL 0)
      message(FATAL_ERROR "${_cxx} ${_niveau}: build failed\n${_erreurs}")
    endif()
    execute_process(COMMAND ${_programme} WORKING_DIRECTORY ${DOSSIER}
                    RESULT_VARIABLE _r OUTPUT_VARIABLE _sortie)
    string(STRIP "${_sortie}" _sortie)
    message(STATUS "${_cxx} ${_niveau}: ${_sortie}")
    if(NOT _r EQUAL 0)
      message(FATAL_ERROR "${_cxx} ${_niveau}: samples differ from the reference (${_sortie})")
    endif()
    math(EXPR _construits "${_construits} + 1")
  endforeach()
endforeach()
if(_construits EQUAL 0)
  message(FATAL_ERROR "no C++ compiler found")
endif()
