#include "api.h"

#include "inventaire.h"

#include <cstring>

namespace vocane::outil {

namespace {

const PhonemeInventaire *chercher(int code)
{
    for (const auto &p : inventaire)
        if (p.code == code) return &p;
    return nullptr;
}

constexpr int CODE_MARQUE_MOT = 30;

// A nasal vowel's own IPA, or the vowel with a combining tilde.
std::string nasale(const PhonemeInventaire &voyelle, const std::string &marque)
{
    for (const auto &n : nasales)
        if (std::strcmp(n.voyelle, voyelle.nom) == 0) return n.api;
    return voyelle.api + marque;
}

} // namespace

std::string enApi(const std::string &chaine)
{
    std::string sortie;
    std::string marque; // a marker's IPA, waiting for the next phoneme
    for (unsigned char octet : chaine) {
        const int code = static_cast<signed char>(static_cast<unsigned char>(octet - 65));
        if (code == CODE_MARQUE_MOT) {
            if (!sortie.empty() && sortie.back() != ' ') sortie += ' ';
            continue;
        }
        const PhonemeInventaire *p = chercher(code);
        if (p == nullptr || p->api[0] == 0) continue; // silence, pause, unknown
        if (std::strcmp(p->nature, "marque") == 0) {
            marque = p->api;
            continue;
        }
        sortie += marque.empty() ? std::string(p->api) : nasale(*p, marque);
        marque.clear();
    }
    while (!sortie.empty() && sortie.back() == ' ') sortie.pop_back();
    return sortie;
}

} // namespace vocane::outil
