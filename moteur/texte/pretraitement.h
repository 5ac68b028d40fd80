// The normalisation stage: rewrites, in the marked text, what letter-to-
// sound rules cannot read well, into ordinary words that they can. It runs
// before the rules, in text mode only, when the language table's annex asks
// for it, and it is driven by the annex's word lists:
//
//   1er, 1re, 3e, 21ème, 2nd       ordinals in words ("vingt et unième")
//   XIXe, Ier; Louis XIV, chap. XII roman numerals, with a suffix or after a
//                                  word of the AVANT_ROMAIN list
//   10 cm, 25 °C, 50%, 12 €        units and currencies after a number
//   12,50 €                        "12 euros 50"
//   14h30, 8h                      "quatorze heures 30", "huit heures"
//   15/12/2026, 1/5/2026           "15 décembre 2026", "premier mai 2026"
//   M., Mme, etc., n°              titles and abbreviations
//   SNCF, CM1, voie C              spelled with the names of the letters
//   2-1, A-320                     hyphens between digits and codes
//   1234567890123                  13 digits or more, in pairs of digits
//   www.exemple.fr, /usr/bin, -rf  addresses, paths, file names, options and
//   x86, 3.6-rc1, UTF-8            codes, their signs named (adresses.h)
//
// Word marks (0xF8 0xED) are copied where they stand and never added or
// removed: words are rewritten between them, so the word counter and the
// byte offsets that the host sees are those of its own text.
//
// With the annex option FIN_TEXTE, a text that does not end with punctuation
// is closed with a full stop (a space when punctuation is read aloud), so
// that its last word is said as it is before a pause in a sentence.
#ifndef VOCANE_PRETRAITEMENT_H
#define VOCANE_PRETRAITEMENT_H

#include "donnees/annexe_langue.h"

#include "commun/marques_mots.h"

#include <cstdint>

namespace vocane {

// Writes the rewritten texte into sortie (capacite bytes, terminator
// included, at least the length of texte + 1). Words whose rewriting would
// not fit are copied unchanged, so nothing of the text is ever lost.
// ponctuationLue: punctuation is read aloud (modeBavard 1); grouperChiffres:
// spaces group digits (modeCompta 1). motsInterrogatifs, when given
// (MAX_MARQUES + 1 entries), receives 1 for word k (counted by its word
// marks from 0) when it is a question word near the start of its sentence
// (annex section INTERROGATIFS): the melody of its question starts high and
// falls; 0 for every other word.
void pretraiter(const AnnexeLangue &annexe, const uint8_t *texte, uint8_t *sortie, int32_t capacite,
                bool ponctuationLue, bool grouperChiffres = true, uint8_t *motsInterrogatifs = nullptr);

} // namespace vocane

#endif
