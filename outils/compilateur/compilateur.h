// Source to checked table: read, lay out, verify.
#ifndef VOCANE_COMPILATEUR_COMPILATEUR_H
#define VOCANE_COMPILATEUR_COMPILATEUR_H

#include "assembleur.h"
#include "formats/inventaire_phonemes.h"
#include "generateur.h"
#include "modele.h"

namespace vocane::tab {

// Lays the source out and checks the result; throws ErreurSource.
TableAssemblee compiler(const Source& source, const TablesGenerateur& generateur);

}  // namespace vocane::tab

#endif
