// The acoustic description of one steady sound: formants of the vocal tract,
// voicing, aspiration and frication, as written in timbres.txt.
#ifndef VOCANE_VOIX_TIMBRE_H
#define VOCANE_VOIX_TIMBRE_H

#include <map>
#include <string>
#include <vector>

#include "texte_source.h"

namespace vocane::voix {

// One resonance of the parallel frication bank.
struct Bande {
    double frequence = 0; // Hz
    double largeur = 0;   // bandwidth, Hz
    double gain = 0;      // dB
};

struct Timbre {
    std::string nom;
    std::vector<double> formants; // cascade F1..Fn, Hz
    std::vector<double> largeurs; // their bandwidths, Hz
    double voisement = 0;         // share of the voiced source, 0..1
    double aspiration = 0;        // share of noise through the cascade
    double friction = 0;          // share of noise through the parallel bands
    std::vector<Bande> bandes;
    double poleNasal = 0, zeroNasal = 0; // Hz; 0: no nasal coupling
    double ouverture = 0.6;              // open quotient of the glottis
    double pente = 0.0;                  // spectral tilt: one-pole low-pass coefficient, 0..0.9
    double niveau = 0;                   // loudness in dB against a vowel
    double salve = 0;                    // > 0: the noise is a burst decaying with this time constant (ms)
    bool silence = false;
    std::vector<double> cible; // F1, F2 (Hz) that the output should show, for the bench; not inherited
};

// Reads timbres.txt: "nom cle=valeur ..." per line, or "nom = autre cle=valeur"
// to start from another timbre.
std::map<std::string, Timbre> lireTimbres(const std::vector<LigneSource> &lignes);

// A timbre fraction f of the way from a to b (formants on a log scale, the
// rest linearly; frication bands and burst taken from the noisier one).
Timbre interpoler(const Timbre &a, const Timbre &b, double f);

} // namespace vocane::voix

#endif
