// Renders one segment: a single pitch period (or a period-long stretch of
// noise) of a timbre, as signed 8-bit samples at 10000 samples per second.
//
// Voiced periods are cut from a settled, exactly periodic signal so that the
// glottal closure falls on sample L/4: the engine starts reading every period
// there, so consecutive segments and cross-fades join at the same phase.
#ifndef VOCANE_VOIX_SYNTHESE_H
#define VOCANE_VOIX_SYNTHESE_H

#include <cstdint>
#include <vector>

#include "timbre.h"

namespace vocane::voix {

struct Rendu {
    std::vector<std::int8_t> echantillons;
    bool limite = false; // the level was lowered to keep the peak within 8 bits
};

// Reference loudness: RMS, in 8-bit sample units and after the engine's
// output filter, of a timbre of level 0 dB.
constexpr double EFFICACE_REFERENCE = 26.0;
// Highest 8-bit peak allowed, before and after the output filter.
constexpr double CRETE_MAX = 120.0;

// graine chooses the noise, rang the stretch of it: segments of one series
// share a seed and take consecutive stretches (rang 0, 1, 2...) of one
// continuous noise, each laid out so that the engine, reading every segment
// from sample L/4 on, plays the stretches end to end without a seam. A held
// fricative then neither repeats one period nor restarts its noise at each.
//
// rampe makes the segment a step of a swell or a fade: read from its closure
// on, it keeps its level through the ringing of its own pulse, then moves to
// rampe times that level over the open phase that comes before the next
// closure. That open phase belongs to the next pulse, so the next period,
// played with a weight rampe times this one's, starts where this one ends.
// The louder end is at full level.
Rendu rendreSegment(const Timbre &t, int longueur, std::uint32_t graine, int rang = 0, double rampe = 1);

// Index of the glottal closure in a segment of length L.
constexpr int indiceFermeture(int longueur)
{
    return longueur / 4;
}

} // namespace vocane::voix

#endif
