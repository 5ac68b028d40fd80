// The translator: marked text to phoneme string.
#ifndef VOCANE_PHONETISEUR_H
#define VOCANE_PHONETISEUR_H

#include <cstdint>

namespace vocane {

class Phonetiseur {
public:
    void lirePhonetique(const uint8_t *texte, uint8_t *sortie);
    void normaliser(const uint8_t *texte, uint8_t *sortie);
    void appliquerRegles(const uint8_t *texte, uint8_t *sortie);
};

} // namespace vocane

#endif
