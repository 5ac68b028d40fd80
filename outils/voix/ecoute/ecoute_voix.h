// A voice heard through the engine's own generator, before the data files
// are installed: the segments laid out as Baryto.seg, the generator's tables
// compiled with the language's rules into a table, both loaded as the engine
// loads them, then phoneme codes spoken period by period. Used by
// vocane-voix-essai and the voice's tests.
#ifndef VOCANE_ECOUTE_ECOUTE_VOIX_H
#define VOCANE_ECOUTE_ECOUTE_VOIX_H

#include <cstdint>
#include <string>
#include <vector>

#include "commun/partage.h"
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "voix.h"

namespace vocane::voix {

struct ReglagesEcoute {
    int hauteur = 6;
    int debit = 4;
    int volume = 10;
};

struct PeriodeEcoute {
    int debut = 0; // index of its first sample
    int longueur = 0;
};

struct ResultatEcoute {
    std::vector<std::int16_t> echantillons;
    std::vector<PeriodeEcoute> periodes;
    int periodesNulles = 0; // periods of length 0 (every weight 0, or a mean below half the pitch factor)
};

class EcouteVoix {
public:
    // Throws ErreurVoix when the table cannot be compiled or a file is not
    // loaded (with the loader's reason).
    EcouteVoix(const Voix &voix, const std::string &fichierPhonemes, const std::string &fichierRegles);
    ~EcouteVoix();
    EcouteVoix(const EcouteVoix &) = delete;
    EcouteVoix &operator=(const EcouteVoix &) = delete;

    // codes: phoneme codes (not yet offset by 65).
    ResultatEcoute parler(const std::vector<int> &codes, const ReglagesEcoute &reglages);

private:
    TableLangue table_;
    BaseSegments segments_;
    Partage partage_;
};

} // namespace vocane::voix

#endif
