# Generates inventaire.h from donnees/phonemes.txt: for every phoneme code its
# name and IPA symbol, for the programs that print pronunciations.
# Exposes the INTERFACE target vocane_inventaire.
set(_source ${PROJECT_SOURCE_DIR}/donnees/phonemes.txt)
set(_sortie ${PROJECT_BINARY_DIR}/genere/inventaire.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
file(STRINGS ${_source} _lignes ENCODING UTF-8)
set(_entrees "")
set(_nasales "")
foreach(_ligne IN LISTS _lignes)
  if(_ligne MATCHES "^#nasale[ \t]+([^ \t]+)[ \t]+([^ \t]+)")
    string(APPEND _nasales "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"},\n")
  endif()
  if(_ligne MATCHES "^([0-9]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([a-z]+)")
    set(_api "${CMAKE_MATCH_3}")
    if(_api STREQUAL "-")
      set(_api "")
    endif()
    string(APPEND _entrees "    {${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\", \"${_api}\", \"${CMAKE_MATCH_4}\"},\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${_sortie} CONTENT "// Generated from donnees/phonemes.txt; do not edit.
#ifndef VOCANE_INVENTAIRE_H
#define VOCANE_INVENTAIRE_H

namespace vocane {

struct PhonemeInventaire {
    int code;
    const char *nom;
    const char *api;    // IPA, UTF-8; empty for silences
    const char *nature; // voyelle, marque, consonne, silence
};

inline constexpr PhonemeInventaire inventaire[] = {
${_entrees}};

// IPA of a nasal vowel, by the name of the oral vowel after the marker.
struct NasaleInventaire {
    const char *voyelle;
    const char *api;
};

inline constexpr NasaleInventaire nasales[] = {
${_nasales}};

} // namespace vocane

#endif
" @ONLY)
add_library(vocane_inventaire INTERFACE)
target_include_directories(vocane_inventaire INTERFACE ${PROJECT_BINARY_DIR}/genere)
