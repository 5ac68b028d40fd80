#include "trace.h"

#include <fstream>
#include <sstream>

namespace vocane::outil {

bool Trace::chargerSymboles(const std::string &chemin)
{
    std::ifstream f(chemin);
    if (!f) return false;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream champs(ligne);
        std::string decalage, nature, lieu, texte;
        if (!std::getline(champs, decalage, '\t') || !std::getline(champs, nature, '\t') ||
            !std::getline(champs, lieu, '\t'))
            continue;
        std::getline(champs, texte);
        try {
            symboles_[std::stoi(decalage)] = lieu + "  " + texte;
        } catch (const std::exception &) {
            continue; // a damaged line names nothing
        }
    }
    return true;
}

std::string Trace::nommer(int32_t decalage) const
{
    auto it = symboles_.upper_bound(decalage);
    if (it == symboles_.begin()) return {};
    --it;
    return it->second;
}

void Trace::observateur(void *contexte, EvenementTrace evenement, int32_t decalage)
{
    const auto *t = static_cast<const Trace *>(contexte);
    if (t->sortie_ == nullptr) return;
    const char *quoi = "";
    switch (evenement) {
    case EvenementTrace::regleExacte: quoi = "exacte"; break;
    case EvenementTrace::regleClasse: quoi = "classe"; break;
    case EvenementTrace::regleBavard: quoi = "bavard"; break;
    case EvenementTrace::nombre: quoi = "nombre"; break;
    }
    std::fprintf(t->sortie_, "  %s\t%d\t%s\n", quoi, static_cast<int>(decalage), t->nommer(decalage).c_str());
}

} // namespace vocane::outil
