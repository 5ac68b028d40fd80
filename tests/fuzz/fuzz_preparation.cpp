// Fuzz target of text preparation: any bytes (up to and past the 10000 of a
// request) through the UTF-8 conversion and the word marks. The marked text
// must be NUL-terminated inside its buffer and within its bound.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    fuzz::reglagesParDefaut(0, 1);
    std::string texte(reinterpret_cast<const char *>(donnees), taille);
    texte = texte.c_str(); // a request ends at its first NUL
    uint8_t *marque = vocane::preparerTexte(texte.c_str());
    if (marque == nullptr) return 0;
    std::size_t l = texte.size();
    l = l < 1000 ? 1000 : l > 10000 ? 10000 : l;
    const std::size_t capacite = 2 * l + 10;
    std::size_t n = 0;
    while (n < capacite && marque[n] != 0) ++n;
    fuzz::exiger(n < capacite, "the marked text ends inside its buffer");
    fuzz::exiger(n <= static_cast<std::size_t>(vocane::TEXTE_MARQUE_MAX), "marked text within its bound");
    delete[] marque;
    return 0;
}
