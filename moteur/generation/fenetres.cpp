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

// Rows for d = 1..255 laid end to end: row d starts at d (d - 1) / 2.
constexpr int TAILLE_LIGNES = 255 * 256 / 2;
double descendantes[TAILLE_LIGNES];
double montantes[TAILLE_LIGNES];
std::atomic<bool> lignePrete[256];

constexpr int debutLigne(int d) { return d * (d - 1) / 2; }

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

LigneFenetres ligneFenetres(uint8_t d)
{
    double *desc = descendantes + debutLigne(d);
    double *mont = montantes + debutLigne(d);
    if (!lignePrete[d].load(std::memory_order_acquire)) {
        for (int k = 0; k < d; ++k) {
            const float x = fractionFenetre(k, d);
            desc[k] = fenetreDescendante(x);
            mont[k] = fenetreMontante(x);
        }
        lignePrete[d].store(true, std::memory_order_release);
    }
    return {desc, mont};
}

} // namespace vocane
