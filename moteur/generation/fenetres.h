// The cross-fade windows: raised cosines over x in [0, 1]. The outgoing
// segment is weighted by the falling window, the incoming one by the rising
// window; at equal x the two add up to 1.
//
// A window value depends only on the fraction k / d at which it is taken
// (d is a period or segment length, 1..255, and 0 <= k < d), so the values
// are read from rows computed once per denominator instead of calling the
// cosine for every sample.
#ifndef VOCANE_FENETRES_H
#define VOCANE_FENETRES_H

#include <atomic>
#include <cstdint>

namespace vocane {

// x below 0 or not a number counts as 0, above 1 as 1.
double fenetreMontante(float x);    // (1 - cos(x * 3.14159)) * 0.5
double fenetreDescendante(float x); // (cos(x * 3.14159) + 1) * 0.5

// The position k / d, formed in double and rounded to single precision as
// the generator forms it.
float fractionFenetre(int32_t k, int32_t d);

// Both windows at fractionFenetre(k, d) for k = 0..d-1.
struct LigneFenetres {
    const double *descendante;
    const double *montante;
};
namespace fenetres {
// Rows for d = 1..255 laid end to end: row d starts at d (d - 1) / 2.
inline constexpr int TAILLE_LIGNES = 255 * 256 / 2;
extern double descendantes[TAILLE_LIGNES];
extern double montantes[TAILLE_LIGNES];
extern std::atomic<bool> lignePrete[256];
void construireLigne(uint8_t d);
} // namespace fenetres

// d in 1..255. The row is computed on first use and kept for the process;
// only the speaking thread asks for rows, one utterance at a time. Inline:
// the generator asks for a row for every sample of every voice.
inline LigneFenetres ligneFenetres(uint8_t d)
{
    if (!fenetres::lignePrete[d].load(std::memory_order_acquire)) fenetres::construireLigne(d);
    const int debut = d * (d - 1) / 2;
    return {fenetres::descendantes + debut, fenetres::montantes + debut};
}

} // namespace vocane

#endif
