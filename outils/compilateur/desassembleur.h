// A readable listing of any Vocane.tab: header, character tables, number
// words and every reachable rule list.
#ifndef VOCANE_COMPILATEUR_DESASSEMBLEUR_H
#define VOCANE_COMPILATEUR_DESASSEMBLEUR_H

#include <string>

#include "formats/inventaire_phonemes.h"
#include "image.h"

namespace vocane::tab {

// inventaire may be null: codes are then printed as numbers.
std::string desassembler(const ImageTable &table, const InventairePhonemes *inventaire);

}  // namespace vocane::tab

#endif
