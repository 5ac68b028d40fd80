// The pronouncing lexicon, as the normalisation stage uses it: names,
// loans, acronyms read as words and French words that the letter rules do
// not read right, looked up in the table's annex before the rules run.
#ifndef VOCANE_LEXIQUE_H
#define VOCANE_LEXIQUE_H

#include "donnees/annexe_langue.h"

#include <string>
#include <string_view>

namespace vocane {

// Looks mot up, as written, then in small letters; then, for a word of
// four letters or more, as an inflected form of a listed word: its plural
// (-s) says the same without a liaison, and the feminine (-e, -es) of a word
// that has a liaison consonant says that consonant ("récent" ʁesɑ̃ +t,
// "récentes" ʁesɑ̃t). When found, appends its passage
// (commun/passage_lexique.h) to r; false, r unchanged, when not.
bool ecrirePrononciation(const AnnexeLangue &annexe, std::string_view mot, std::string &r);

// The small letter of a Windows-1252 letter; any other byte as it is.
uint8_t minusculeCp1252(uint8_t c);

} // namespace vocane

#endif
