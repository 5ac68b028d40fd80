// How the generator plays each phoneme: classes, the three list grids, the
// base segments and the volume, rate and pitch tables, read from grilles.txt
// and reglages.txt and resolved to numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "inventaire.h"
#include "listes.h"
#include "series.h"
#include "texte_source.h"

namespace vocane::voix {

constexpr int kColonnesTransition = 32;
constexpr int kCodeApresS = 10;        // after this code, consonants 11..26 ...
constexpr int kCelluleApresS = 3 * 32 + 7;  // ... take this transition cell as entry base
constexpr int kSilence = 27;

struct TablesGenerateur {
    std::vector<int> classes;            // per code
    std::vector<int> segmentsEntree;     // per code
    std::vector<int> segmentsTenue;      // per code
    std::array<int, 100> grilleEntree{};
    std::array<int, 100> grilleTransition{};
    std::array<int, 100> grilleTenue{};
    std::vector<int> segmentsTransition; // 32 per row, one row per code 0..31
    std::array<int, 16> volumes{};
    std::array<int, 18> debits{};        // steps -2..15
    std::array<int, 16> hauteurs{};
    std::vector<std::string> nomsClasses;
};

TablesGenerateur lirePlan(const std::vector<LigneSource>& grilles, const std::vector<LigneSource>& reglages,
                          const Inventaire& inventaire, const Series& series, const Listes& listes);

}  // namespace vocane::voix
