// `vocane -x --trace`: which rules of Vocane.tab fired, named by the source
// lines of the symbol file Vocane.sym that the table compiler writes.
#ifndef VOCANE_OUTIL_TRACE_H
#define VOCANE_OUTIL_TRACE_H

#include "phonetique/phonetiseur.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace vocane::outil {

class Trace {
public:
    // Reads the symbol file (lines "OFFSET<TAB>KIND<TAB>FILE:LINE<TAB>TEXT");
    // without one, rules are shown by offset only.
    bool chargerSymboles(const std::string &chemin);
    // One line per event, written to `sortie`.
    void suivre(std::FILE *sortie) { sortie_ = sortie; }
    static void observateur(void *contexte, EvenementTrace evenement, int32_t decalage);
    // "FILE:LINE  TEXT" of the rule at `decalage` (or the one holding it).
    std::string nommer(int32_t decalage) const;

private:
    std::map<int32_t, std::string> symboles_;
    std::FILE *sortie_ = nullptr;
};

} // namespace vocane::outil

#endif
