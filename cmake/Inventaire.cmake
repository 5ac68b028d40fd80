# Generates inventaire.h from donnees/phonemes.txt, through the one reader of
# the inventory (vocane-inventaire, moteur/formats): for every phoneme code
# its name and IPA symbol, for the programs that print pronunciations.
# Exposes the INTERFACE target vocane_inventaire; a program that links it
# waits for the header.
set(_source ${PROJECT_SOURCE_DIR}/donnees/phonemes.txt)
set(_sortie ${PROJECT_BINARY_DIR}/genere/inventaire.h)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/genere)
add_custom_command(
  OUTPUT ${_sortie}
  COMMAND vocane-inventaire ${_source} ${_sortie}
  DEPENDS vocane-inventaire ${_source}
  COMMENT "Generating inventaire.h from phonemes.txt"
  VERBATIM)
add_custom_target(vocane_inventaire_genere DEPENDS ${_sortie})
add_library(vocane_inventaire INTERFACE)
target_include_directories(vocane_inventaire INTERFACE ${PROJECT_BINARY_DIR}/genere)
add_dependencies(vocane_inventaire vocane_inventaire_genere)
