// Numbers written out in words, with the number words of the table's annex
// (section NOMBRES: "0".."16", "20", "30", "40", "50", "60", "80", "100",
// "1000", "1000000", "1000000000", and "et"), for the normalisation stage:
// ordinals ("dix-neuvième"), hours ("une heure"), days ("premier mai").
// The words come out as text for the letter-to-sound rules to read.
#ifndef VOCANE_ECRITURE_NOMBRES_H
#define VOCANE_ECRITURE_NOMBRES_H

#include "donnees/annexe_langue.h"

#include <cstdint>
#include <string>

namespace vocane {

// Largest number written out: below a million billions.
inline constexpr uint64_t NOMBRE_ECRIT_MAX = 999999999999999ull;

// Appends n (0..NOMBRE_ECRIT_MAX) in words to out; feminine turns a final
// "un" into "une". False, with out unchanged, when a word is missing from
// the annex or n is too large.
bool ecrireCardinal(const AnnexeLangue &annexe, uint64_t n, bool feminin, std::string &out);

// Appends the ordinal of n (1..NOMBRE_ECRIT_MAX): "premier", "deuxième",
// "vingt et unième", "centième"; feminine and plural forms on request.
bool ecrireOrdinal(const AnnexeLangue &annexe, uint64_t n, bool feminin, bool pluriel, std::string &out);

} // namespace vocane

#endif
