// Fuzz target of the generator with the built table and voice: [0] rate
// step, [1] pitch step, [2] volume step (each modulo its range), then the
// phoneme string (any bytes; a NUL ends it). The speech must keep within
// two seconds a phoneme byte, far above what the built voice takes.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 3 || taille > 4000) return 0;
    static const bool pret = [] {
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
        vocane::moteur.voix.chargerSegments(VOCANE_VOIX);
        return vocane::moteur.table.chargee() && vocane::moteur.voix.nombreSegments > 0;
    }();
    fuzz::exiger(pret, "the built files load");
    fuzz::reglagesParDefaut(0, 1);
    vocane::moteur.reglages.fixerDebit(static_cast<int16_t>(donnees[0] % 18 - 2));
    vocane::moteur.reglages.fixerHauteur(static_cast<int16_t>(donnees[1] % 16));
    vocane::moteur.reglages.fixerVolume(static_cast<int16_t>(donnees[2] % 16));
    std::string chaine(reinterpret_cast<const char *>(donnees + 3), taille - 3);
    chaine = chaine.c_str();
    fuzz::dire(reinterpret_cast<const uint8_t *>(chaine.c_str()), (chaine.size() + 1) * 20000);
    return 0;
}
