// The sizes of a sound stream, derived from its rate, channel count and
// sample width. Block, guard and lead lengths are whole multiples of the
// "granule", frequence / 11025 frames rounded (1 frame at 10000 Hz), and the
// ring holds a whole number of blocks, so a block never wraps.
#ifndef VOCANE_TAILLES_SON_H
#define VOCANE_TAILLES_SON_H

#include <cstdint>

namespace vocane {

struct TaillesSon {
    bool valides = false;       // a stream can be built on them
    int16_t octetsTrame = 0;    // canaux x bitsEchantillon / 8
    int16_t granule = 0;
    int32_t longueurBloc = 0;   // frames per block (20 ms)
    int32_t longueurGarde = 0;  // frames the writer keeps away from the player (60 ms)
    int32_t longueurAvance = 0; // frames queued at the start and pause threshold (60 ms)
    int16_t nombreBlocs = 0;    // blocks in the ring (1 s)
    int32_t octetsBloc = 0;
    int32_t longueurAnneau = 0; // ring length in frames
    int32_t demiAnneau = 0;     // threshold of the wrap detection
};

// Rates from 1 to 1000000 with 1 or 2 channels of 8 or 16 bits; anything
// else, or a rate too low for a granule of one frame (below 5513 Hz), gives
// sizes that are not valid.
TaillesSon calculerTailles(int32_t frequence, int16_t canaux, int16_t bitsEchantillon);

} // namespace vocane

#endif
