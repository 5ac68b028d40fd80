// A fixed utterance on a fixed small language and voice, exercising pitch,
// rate and volume factors other than 1, steps, tails, pauses, word marks
// and segments of many lengths. Every build, whatever the compiler and
// optimisation level, must produce exactly these samples.
#ifndef VOCANE_ESSAI_REFERENCE_H
#define VOCANE_ESSAI_REFERENCE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace essai {

std::vector<int16_t> genererReference();
// FNV-1a, 64 bits, over the samples as little-endian bytes.
uint64_t empreinte(const std::vector<int16_t> &echantillons);

inline constexpr std::size_t ECHANTILLONS_REFERENCE = 25791;
inline constexpr uint64_t EMPREINTE_REFERENCE = 0x3e00dc41b67004af;

} // namespace essai

#endif
