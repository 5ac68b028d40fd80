#include "phonetiseur.h"

#include "tampons.h"

// Placeholder until the translator lands: every text gives an empty string.
namespace vocane {

uint8_t tamponTexte[TAILLE_TAMPON_TEXTE];
uint8_t tamponPhonemes[TAILLE_TAMPON_PHONEMES];

void Phonetiseur::lirePhonetique(const uint8_t *, uint8_t *sortie) { sortie[0] = 0; }
void Phonetiseur::normaliser(const uint8_t *, uint8_t *sortie) { sortie[0] = 0; }
void Phonetiseur::appliquerRegles(const uint8_t *, uint8_t *sortie) { sortie[0] = 0; }

} // namespace vocane
