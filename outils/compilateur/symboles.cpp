/*
 * Turns the assembler's symbols into the text of Vocane.sym, one tab-separated line each, in the
 * order given.
 */
#include "symboles.h"

#include <sstream>

namespace vocane::tab {

std::string texteSymboles(const std::vector<Symbole>& symboles) {
    std::ostringstream s;
    s << "# Vocane.sym: offset<TAB>kind<TAB>file:line<TAB>source text\n";
    for (const auto& sym : symboles) {
        std::string texte = sym.ou.texte;
        // Tabs in the source line become spaces so it stays one field.
        for (auto& c : texte)
            if (c == '\t') c = ' ';
        s << sym.offset << '\t' << sym.genre << '\t' << sym.ou.nom() << '\t' << texte << '\n';
    }
    return s.str();
}

}  // namespace vocane::tab
