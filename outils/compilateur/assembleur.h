// Lays a Source out as the bytes of Vocane.tab, resolving every name to a
// file offset.
#ifndef VOCANE_COMPILATEUR_ASSEMBLEUR_H
#define VOCANE_COMPILATEUR_ASSEMBLEUR_H

#include <cstdint>
#include <string>
#include <vector>

#include "erreur.h"
#include "generateur.h"
#include "modele.h"

namespace vocane::tab {

// A piece of the body that came from one source line: a rule, a follow
// record, a shared tail.
struct Symbole {
    int offset = 0;  // file offset of its first byte
    std::string genre;  // "regle", "suivante", "queue"
    std::string liste;  // the list a rule belongs to
    Emplacement ou;
};

struct TableAssemblee {
    std::vector<uint8_t> octets;      // the whole file
    std::vector<Symbole> symboles;    // in offset order
};

// Throws ErreurSource naming file:line for unknown names, missing pieces and
// a body over 32767 bytes.
TableAssemblee assembler(const Source& source, const TablesGenerateur& generateur);

}  // namespace vocane::tab

#endif
