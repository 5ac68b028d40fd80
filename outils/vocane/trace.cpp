#include "trace.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vocane::outil {

namespace {

// The offset field as a number, or false when it does not start with one
// (leading blanks and a sign allowed) or leaves the range of int.
bool lireDecalage(const std::string &champ, int32_t &decalage)
{
    const char *debut = champ.c_str();
    char *fin = nullptr;
    errno = 0;
    const long n = std::strtol(debut, &fin, 10);
    if (fin == debut || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    decalage = static_cast<int32_t>(n);
    return true;
}

} // namespace

bool Trace::chargerSymboles(const std::string &chemin)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(chemin.c_str(), "rb"), std::fclose);
    if (!f) return false;
    std::string contenu;
    char bloc[16384];
    for (std::size_t n; (n = std::fread(bloc, 1, sizeof bloc, f.get())) > 0;) contenu.append(bloc, n);
    for (std::size_t debut = 0; debut < contenu.size();) {
        std::size_t finLigne = contenu.find('\n', debut);
        if (finLigne == std::string::npos) finLigne = contenu.size();
        const std::string ligne = contenu.substr(debut, finLigne - debut);
        debut = finLigne + 1;
        if (ligne.empty() || ligne[0] == '#') continue;
        // OFFSET, KIND and FILE:LINE each need a tab before them and at
        // least one byte after it; TEXT, the rest, may be missing.
        const std::size_t t1 = ligne.find('\t');
        if (t1 == std::string::npos || t1 + 1 == ligne.size()) continue;
        const std::size_t t2 = ligne.find('\t', t1 + 1);
        if (t2 == std::string::npos || t2 + 1 == ligne.size()) continue;
        const std::size_t t3 = ligne.find('\t', t2 + 1);
        const std::string lieu = ligne.substr(t2 + 1, t3 == std::string::npos ? std::string::npos : t3 - t2 - 1);
        const std::string texte = t3 == std::string::npos ? std::string() : ligne.substr(t3 + 1);
        int32_t decalage = 0;
        if (!lireDecalage(ligne.substr(0, t1), decalage)) continue; // a damaged line names nothing
        symboles_[decalage] = lieu + "  " + texte;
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
    case EvenementTrace::regleExacte:
        quoi = "exacte";
        break;
    case EvenementTrace::regleClasse:
        quoi = "classe";
        break;
    case EvenementTrace::regleBavard:
        quoi = "bavard";
        break;
    case EvenementTrace::nombre:
        quoi = "nombre";
        break;
    }
    std::fprintf(t->sortie_, "  %s\t%d\t%s\n", quoi, static_cast<int>(decalage), t->nommer(decalage).c_str());
}

} // namespace vocane::outil
