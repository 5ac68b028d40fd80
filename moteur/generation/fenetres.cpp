/*
 * Clamps x to [0, 1] and evaluates the two raised-cosine windows, then fills the rows that
 * ligneFenetres hands out: construireLigne writes both windows for k = 0..d-1 into the shared
 * arrays and then marks row d ready.
 */
#include "fenetres.h"

#include "arithmetique.h"

#include <atomic>
#include <cmath>

namespace vocane {

namespace {

double bornerFenetre(float x)
{
    if (!(x >= 0.0f)) return 0.0; // negative or not a number
    if (x > 1.0f) return 1.0;
    return x;
}

} // namespace

double fenetreMontante(float x)
{
    return (1.0 - std::cos(bornerFenetre(x) * ANGLE_FENETRE)) * 0.5;
}

double fenetreDescendante(float x)
{
    return (std::cos(bornerFenetre(x) * ANGLE_FENETRE) + 1.0) * 0.5;
}

float fractionFenetre(int32_t k, int32_t d)
{
    return static_cast<float>(static_cast<double>(k) / static_cast<double>(d));
}

namespace fenetres {

double descendantes[TAILLE_LIGNES];
double montantes[TAILLE_LIGNES];
std::atomic<bool> lignePrete[256];

void construireLigne(uint8_t d)
{
    // Rows 1..d-1 hold 1 + 2 + ... + (d-1) values before row d, so row 3 starts at 3.
    const int debut = d * (d - 1) / 2;
    for (int k = 0; k < d; ++k) {
        const float x = fractionFenetre(k, d);
        descendantes[debut + k] = fenetreDescendante(x);
        montantes[debut + k] = fenetreMontante(x);
    }
    // Set only after every value of the row is written; the release pairs with the acquire load in
    // ligneFenetres.
    lignePrete[d].store(true, std::memory_order_release);
}

} // namespace fenetres

} // namespace vocane
