// A model of the engine's waveform generator, written from its description,
// to hear and measure the voice before (and beside) the engine: it walks a
// phoneme string through the lists and grids of a built voice and makes the
// same 16-bit samples, period by period.
//
// For testing only; the engine has its own generator.
#ifndef VOCANE_MODELE_MODELE_GENERATEUR_H
#define VOCANE_MODELE_MODELE_GENERATEUR_H

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "voix.h"

namespace vocane::voix {

struct ReglagesModele {
    int hauteur = 6;
    int debit = 4;
    int volume = 10;
};

struct PeriodeModele {
    int debut = 0;      // index of its first sample
    int longueur = 0;
};

struct ResultatModele {
    std::vector<std::int16_t> echantillons;
    std::vector<PeriodeModele> periodes;
    int periodesNulles = 0;   // periods of length 0 (all weights 0, or a mean below half the pitch factor)
};

class ErreurModele : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// codes: phoneme codes (not yet offset by 65). Throws ErreurModele when the
// data would make a period of length 0 or the walk would leave the data.
ResultatModele parlerModele(const Voix& voix, const std::vector<int>& codes, const ReglagesModele& reglages);

}  // namespace vocane::voix

#endif
