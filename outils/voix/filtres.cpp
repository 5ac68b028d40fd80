/*
 * Computes Klatt's resonator coefficients from a centre frequency and a bandwidth at 10 kHz.
 * Resonateur filters recursively with these coefficients. AntiResonateur uses them inverted, in a
 * filter that feeds back no output. Both keep their last two values between calls, so a stream of
 * samples must go through one object in order. gain and reponseSortie evaluate transfer functions
 * on the unit circle.
 */
#include "filtres.h"

#include <cmath>
#include <numbers>

namespace vocane::voix {

namespace {
struct Coefficients {
    double a, b, c;
};
Coefficients coefficients(double frequence, double largeur)
{
    // Setting a = 1 - b - c gives a/(1 - b - c) = 1 at z = 1, so the gain is unity at 0 Hz. With a
    // 100 Hz bandwidth, c = -exp(-0.0628), about -0.939.
    const double t = 1.0 / FREQUENCE_ECHANTILLONNAGE;
    double c = -std::exp(-2.0 * std::numbers::pi * largeur * t);
    double b = 2.0 * std::exp(-std::numbers::pi * largeur * t) * std::cos(2.0 * std::numbers::pi * frequence * t);
    return {1.0 - b - c, b, c};
}
} // namespace

Resonateur::Resonateur(double frequence, double largeur)
{
    auto k = coefficients(frequence, largeur);
    a_ = k.a;
    b_ = k.b;
    c_ = k.c;
}

double Resonateur::filtrer(double x)
{
    double y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

double Resonateur::gain(double frequence) const
{
    // z1 is z^-1 at the given frequency on the unit circle.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * frequence / FREQUENCE_ECHANTILLONNAGE);
    return std::abs(a_ / (1.0 - b_ * z1 - c_ * z1 * z1));
}

// The inverse of a resonator: unity gain at 0 Hz, a notch at its frequency.
AntiResonateur::AntiResonateur(double frequence, double largeur)
{
    auto k = coefficients(frequence, largeur);
    // Dividing by a makes the transfer function (1 - b z^-1 - c z^-2)/a, the reciprocal of the
    // resonator's.
    a_ = 1.0 / k.a;
    b_ = -k.b / k.a;
    c_ = -k.c / k.a;
}

double AntiResonateur::filtrer(double x)
{
    double y = a_ * x + b_ * x1_ + c_ * x2_;
    x2_ = x1_;
    x1_ = x;
    return y;
}

std::complex<double> reponseSortie(double w)
{
    const std::complex<double> z1 = std::polar(1.0, -w);
    // The value is zero at w = 0, because of the zero at z = 1, and the pole sits at POLE_SORTIE,
    // about 0.749.
    return (1.0 - z1) / (1.0 - POLE_SORTIE * z1);
}

} // namespace vocane::voix
