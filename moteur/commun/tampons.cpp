#include "tampons.h"

namespace vocane {

uint8_t tamponPretraitement[TAILLE_TAMPON_PRETRAITEMENT];
uint8_t tamponTexte[TAILLE_TAMPON_TEXTE];
uint8_t tamponPhonemes[TAILLE_TAMPON_PHONEMES];

} // namespace vocane
