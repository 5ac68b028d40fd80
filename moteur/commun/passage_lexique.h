// A word of the lexicon on its way from the normalisation stage to the
// translator. The stage writes the word's pronunciation into the text in
// its place, between bytes that no normalised text holds otherwise (the
// translator folds every byte below 32 into a space, and the stage turns
// the host's own into spaces first):
//
//   DEBUT_VOYELLE or DEBUT_CONSONNE   how the word starts, for the rules of
//                                     the word before it: a vowel takes a
//                                     liaison, a consonant (or h aspiré)
//                                     does not
//   code + 65, one byte a phoneme     at most annexe::LEXIQUE_CODES_MAX
//   LIAISON, code + 65                optional: the word's own liaison
//   FIN
//
// The rules read the passage as a word: the first byte as a letter of the
// class it announces, the codes as they are, and what follows FIN as what
// follows a word.
#ifndef VOCANE_PASSAGE_LEXIQUE_H
#define VOCANE_PASSAGE_LEXIQUE_H

#include <cstdint>

namespace vocane::passage {

inline constexpr uint8_t DEBUT_VOYELLE = 0x1C;
inline constexpr uint8_t DEBUT_CONSONNE = 0x1D;
inline constexpr uint8_t LIAISON = 0x1E;
inline constexpr uint8_t FIN = 0x1F;

inline bool reserve(uint8_t c)
{
    return c >= DEBUT_VOYELLE && c <= FIN;
}
inline bool debut(uint8_t c)
{
    return c == DEBUT_VOYELLE || c == DEBUT_CONSONNE;
}

} // namespace vocane::passage

#endif
