// Source to checked table: read, lay out, verify.
#pragma once

#include "assembleur.hpp"
#include "formats/inventaire_phonemes.h"
#include "generateur.hpp"
#include "modele.hpp"

namespace vocane::tab {

// Lays the source out and checks the result; throws ErreurSource.
TableAssemblee compiler(const Source& source, const TablesGenerateur& generateur);

}  // namespace vocane::tab
