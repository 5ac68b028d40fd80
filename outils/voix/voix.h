// The whole voice, built from the source folder: rendered segments, lists and
// the generator's tables.
#ifndef VOCANE_VOIX_VOIX_H
#define VOCANE_VOIX_VOIX_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/inventaire_phonemes.h"
#include "listes.h"
#include "plan.h"
#include "series.h"
#include "timbre.h"

namespace vocane::voix {

struct Voix {
    InventairePhonemes inventaire;
    std::map<std::string, Timbre> timbres;
    Series series;
    Listes listes;
    TablesGenerateur tables;
    std::vector<std::vector<std::int8_t>> segments; // by segment number
    int segmentsLimites = 0;                        // level lowered to fit 8 bits
};

// Reads timbres.txt, segments.txt, listes.txt, grilles.txt and reglages.txt
// from the folder, renders the segments and checks the result; throws
// ErreurVoix naming the file and line, or listing what cannot be played.
Voix construireVoix(const std::string &dossierSources, const std::string &fichierPhonemes);

// Size of the body of the voice file: one length byte and L samples per segment.
int tailleCorps(const Voix &v);

} // namespace vocane::voix

#endif
