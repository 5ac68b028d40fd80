// Fuzz target of the translator with the built French table: [0] flags
// (bits 0-1 modeBavard, bit 2 modeCompta, bit 3 phonetic input), then the
// text. The phoneme string must stay within its bound per text byte.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 1 || taille > 12000) return 0;
    static const bool pret = [] {
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
        return vocane::moteur.table.chargee();
    }();
    fuzz::exiger(pret, "the built table loads");
    const uint8_t drapeaux = donnees[0];
    fuzz::reglagesParDefaut(static_cast<int16_t>((drapeaux & 3) % 3), static_cast<int16_t>((drapeaux >> 2) & 1));
    std::string texte(reinterpret_cast<const char *>(donnees + 1), taille - 1);
    if ((drapeaux & 8) != 0) {
        uint8_t *marque = vocane::preparerTexte(texte.c_str());
        if (marque == nullptr) return 0;
        vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
        p.lirePhonetique(marque, fuzz::tampons().phonemes);
        fuzz::exiger(std::strlen(reinterpret_cast<const char *>(fuzz::tampons().phonemes)) <=
                         std::strlen(reinterpret_cast<const char *>(marque)),
                     "phonetic input: a byte at most per marked byte");
        delete[] marque;
        return 0;
    }
    fuzz::traduire(texte.c_str());
    return 0;
}
