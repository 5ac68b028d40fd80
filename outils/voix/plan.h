// How the generator plays each phoneme: classes, the three list grids, the
// base segments and the volume, rate and pitch tables, read from grilles.txt
// and reglages.txt and resolved to numbers.
#ifndef VOCANE_VOIX_PLAN_H
#define VOCANE_VOIX_PLAN_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/codes_phonemes.h"
#include "formats/inventaire_phonemes.h"
#include "formats/table_format.h"
#include "listes.h"
#include "series.h"
#include "texte_source.h"

namespace vocane::voix {

// The grids and the codes the generator treats apart, as the engine reads them.
constexpr int COLONNES_TRANSITION = format_table::COLONNES_TRANSITION;
constexpr int CODE_APRES_S = codes::CODE_BASE_SPECIALE; // after this code, consonants 11..26 ...
constexpr int CELLULE_APRES_S =                         // ... take this transition cell as entry base
    COLONNES_TRANSITION * codes::BASE_SPECIALE_LIGNE + codes::BASE_SPECIALE_COLONNE;
constexpr int SILENCE = codes::CODE_SILENCE;

struct TablesGenerateur {
    std::vector<int> classes;        // per code
    std::vector<int> segmentsEntree; // per code
    std::vector<int> segmentsTenue;  // per code
    std::array<int, format_table::CASES_GRILLE> grilleEntree{};
    std::array<int, format_table::CASES_GRILLE> grilleTransition{};
    std::array<int, format_table::CASES_GRILLE> grilleTenue{};
    std::vector<int> segmentsTransition; // 32 per row, one row per code 0..31
    std::array<int, 16> volumes{};
    std::array<int, 18> debits{}; // steps -2..15
    std::array<int, 16> hauteurs{};
    std::vector<std::string> nomsClasses;
};

TablesGenerateur lirePlan(const std::vector<LigneSource> &grilles, const std::vector<LigneSource> &reglages,
                          const InventairePhonemes &inventaire, const Series &series, const Listes &listes);

} // namespace vocane::voix

#endif
