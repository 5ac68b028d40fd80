// The annex of Vocane.tab: the directives that fill it and the bytes that
// follow the body. The format is the engine's own (formats/annexe_format.h).
//
//   annexe option fin-de-texte|normalisation
//   annexe abreviation|titre|unite|monnaie|lettre|mois|nombre|ordinal|melodie CLÉ VALEUR
//   annexe sigle-lu|avant-romain|interrogatif MOT
#ifndef VOCANE_COMPILATEUR_ANNEXE_H
#define VOCANE_COMPILATEUR_ANNEXE_H

#include <cstdint>
#include <string>
#include <vector>

#include "erreur.h"
#include "modele.h"

namespace vocane::tab {

// Reads the words after "annexe" into the source; throws ErreurSource.
void lireAnnexe(const std::vector<std::string>& mots, const Emplacement& ou, Source& source);

// The annex's bytes, empty when the source asks for none; throws when a
// section or the whole annex outgrows the format.
std::vector<uint8_t> assemblerAnnexe(const Source& source);

}  // namespace vocane::tab

#endif
