// Second-order digital resonators and antiresonators of a formant
// synthesizer (D. H. Klatt, "Software for a cascade/parallel formant
// synthesizer", JASA 67, 1980), and the engine's output high-pass filter.
#ifndef VOCANE_VOIX_FILTRES_H
#define VOCANE_VOIX_FILTRES_H

#include <complex>

namespace vocane::voix {

constexpr double FREQUENCE_ECHANTILLONNAGE = 10000.0;

class Resonateur {
public:
    Resonateur(double frequence, double largeur);
    double filtrer(double x);
    // Magnitude of its response at a frequency (Hz): unity at 0 Hz, and at
    // resonance a gain that grows with the frequency for a given bandwidth.
    double gain(double frequence) const;

private:
    double a_, b_, c_;
    double y1_ = 0, y2_ = 0;
};

class AntiResonateur {
public:
    AntiResonateur(double frequence, double largeur);
    double filtrer(double x);

private:
    double a_, b_, c_;
    double x1_ = 0, x2_ = 0;
};

// The output filter of the engine, centred on zero:
// Y[n] = X[n] - X[n-1] + (1 - 2k) Y[n-1], k = 0.1256636.
constexpr double POLE_SORTIE = 1.0 - 2.0 * 0.1256636;

// Its response at angular frequency w (radians per sample).
std::complex<double> reponseSortie(double w);

} // namespace vocane::voix

#endif
