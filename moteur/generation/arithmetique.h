// The generator's numbers. Its results must be the same bytes whatever the
// compiler or optimisation level, so every width and rounding is spelled
// out: table integers become factors through a single-precision 0.001 and
// are kept as float; arithmetic is done in double; conversion to an integer
// truncates toward zero, with 0.5 added first where rounding is wanted; the
// 8- and 16-bit fields wrap. The build forbids contraction into fused
// multiply-adds and fast-math, which would change these results.
#ifndef VOCANE_ARITHMETIQUE_H
#define VOCANE_ARITHMETIQUE_H

#include <bit>
#include <cstdint>

namespace vocane {

// Scale of the pitch, rate and volume table values: 0.001 rounded to single
// precision, that is 0.0010000000474974513 once widened to double.
inline constexpr float MILLIEME = 0.001f;
static_assert(static_cast<double>(MILLIEME) == 0.0010000000474974513);

// Settings steps that index the middle of the value tables.
inline constexpr int HAUTEUR_CENTRE = 6;
inline constexpr int DEBIT_CENTRE = 3;
inline constexpr int VOLUME_CENTRE = 10;

// Output format of the sound device stream.
inline constexpr int32_t FREQUENCE_SORTIE = 10000;
inline constexpr int16_t CANAUX_SORTIE = 1;
inline constexpr int16_t BITS_SORTIE = 16;

// Gain after the volume factor, and the offset that makes output values
// positive (32768) plus 0.5 so that truncation rounds to nearest.
inline constexpr double GAIN_SORTIE = 8.0;
inline constexpr int32_t DECALAGE = 32768;
inline constexpr double DECALAGE_ARRONDI = 32768.5;

// The window's angle factor: this decimal value, not pi.
inline constexpr double ANGLE_FENETRE = 3.14159;

// Truncation toward zero into 32 bits. A value out of range or not a number
// gives INT32_MIN, as the x86 conversion instruction does, so that its low
// 8 bits (the period length) are 0 rather than undefined.
inline int32_t tronquer(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The low 8 bits of an integer, and an 8-bit value taken as signed.
inline uint8_t octetBas(int32_t v) { return static_cast<uint8_t>(v); }
inline int8_t signe8(int32_t v) { return static_cast<int8_t>(static_cast<uint8_t>(v)); }

} // namespace vocane

#endif
