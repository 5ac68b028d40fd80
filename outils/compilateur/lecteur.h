// Reads a rule source (and the files it includes) into a Source.
#ifndef VOCANE_COMPILATEUR_LECTEUR_H
#define VOCANE_COMPILATEUR_LECTEUR_H

#include <string>

#include "formats/inventaire_phonemes.h"
#include "modele.h"

namespace vocane::tab {

// Reads the file at chemin; `inclure` names files relative to the including
// file. Throws ErreurSource naming file:line on the first error.
Source lireSource(const std::string &chemin, const InventairePhonemes &inventaire);

// Same, from text in memory (tests); `inclure` is refused.
Source lireSourceTexte(const std::string &texte, const std::string &nomFichier, const InventairePhonemes &inventaire);

}  // namespace vocane::tab

#endif
