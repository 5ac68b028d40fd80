// The waveform generator: phoneme string to samples.
#ifndef VOCANE_GENERATEUR_H
#define VOCANE_GENERATEUR_H

#include <cstdint>

namespace vocane {

class Generateur {
public:
    void parler(const uint8_t *chaine);
};

} // namespace vocane

#endif
