// The two library-wide work buffers of the current utterance: the normalised
// text and the phoneme string.
#ifndef VOCANE_TAMPONS_H
#define VOCANE_TAMPONS_H

#include <cstdint>

namespace vocane {

inline constexpr int TAILLE_TAMPON_TEXTE = 10000;
inline constexpr int TAILLE_TAMPON_PHONEMES = 10000;

extern uint8_t tamponTexte[TAILLE_TAMPON_TEXTE];
extern uint8_t tamponPhonemes[TAILLE_TAMPON_PHONEMES];

} // namespace vocane

#endif
