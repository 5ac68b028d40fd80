// The output stage: a first-order high-pass filter on offset values, then
// clipping to the 16-bit sample range less one step at each end.
//
// With X = x - 32768 and Y = y - 32768 the filter is
//     Y[n] = X[n] - X[n-1] + (1 - 2k) Y[n-1],
// computed on the offset values so that truncation always meets a positive
// number. The state is one pair per utterance and keeps the unclipped
// output.
#ifndef VOCANE_FILTRE_H
#define VOCANE_FILTRE_H

#include "arithmetique.h"

#include <bit>
#include <cstdint>

namespace vocane {

// The coefficient k by its bit pattern: one unit in the last place above the
// double nearest to 0.1256636 (0.12566360000000001).
inline constexpr double COEFFICIENT_FILTRE = std::bit_cast<double>(uint64_t{0x3FC015BEAE261899});
inline constexpr int32_t DOUBLE_DECALAGE = 65536;
inline constexpr int32_t ECHANTILLON_MAX = 32766;

// The filter's state: one pair per utterance (the generator's), which starts
// at silence. The generator works on a copy during a period.
struct EtatFiltre {
    int32_t entreePrecedente = DECALAGE; // previous x, offset by 32768
    int32_t sortiePrecedente = DECALAGE; // previous y, offset by 32768, unclipped

    // One step. The brackets are integer arithmetic, the product and the
    // difference double. With |x - 32768| below 2^24 the output stays below
    // 2^27 in magnitude (the feedback gain is 1 - 2k, about 0.75).
    int32_t filtrer(int32_t x)
    {
        const int32_t direct = sortiePrecedente - entreePrecedente + x;
        const int32_t retour = 2 * sortiePrecedente - DOUBLE_DECALAGE;
        const int32_t y =
            static_cast<int32_t>(static_cast<double>(direct) - static_cast<double>(retour) * COEFFICIENT_FILTRE);
        sortiePrecedente = y;
        entreePrecedente = x;
        return y;
    }
};

// Volume and offset: s * volume * 8 + 32768.5 truncated, the products taken
// left to right in double. Bounded by |s| <= 32768 and |volume| <= 32.768
// (a 16-bit table value times 0.001), so the value fits 32 bits.
inline int32_t appliquerVolume(int16_t s, float volume)
{
    return static_cast<int32_t>(static_cast<double>(s) * volume * GAIN_SORTIE + DECALAGE_ARRONDI);
}

// The written sample: y - 32768 limited to -32766..+32766.
inline int16_t ecreter(int32_t y)
{
    int32_t e = y - DECALAGE;
    if (e > ECHANTILLON_MAX) e = ECHANTILLON_MAX;
    if (e < -ECHANTILLON_MAX) e = -ECHANTILLON_MAX;
    return static_cast<int16_t>(e);
}

} // namespace vocane

#endif
