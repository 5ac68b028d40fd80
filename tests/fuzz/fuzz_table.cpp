// Fuzz target of the Vocane.tab loader. Input: [0] bit 0 clear, the rest is
// a whole file; bit 0 set, [1] a count of edits and then edits (commun.h)
// over the built table. A table the loader accepts then speaks one sentence
// with the built voice, within the bounds of the translator and generator.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 1) return 0;
    static const std::string chemin = fuzz::fichier("Vocane.tab");
    static const bool voix = [] {
        vocane::moteur.voix.chargerSegments(VOCANE_VOIX);
        return true;
    }();
    (void)voix;
    if (!fuzz::ecrireEntree(chemin, (donnees[0] & 1) == 0, donnees, taille, fuzz::tableReelle())) return 0;
    vocane::moteur.table.chargerTable(chemin.c_str());
    if (!vocane::moteur.table.chargee()) {
        fuzz::exiger(vocane::moteur.table.raisonRefus()[0] != 0, "a refused table says why");
        return 0;
    }
    fuzz::reglagesParDefaut(static_cast<int16_t>((donnees[0] >> 1) % 3), 1);
    fuzz::traduire("Bonjour, il est 17 h 42 ; l'été (déjà) coûte 12,50 € !");
    const std::size_t n = std::strlen(reinterpret_cast<const char *>(fuzz::tampons().phonemes));
    fuzz::dire(fuzz::tampons().phonemes, (n + 1) * fuzz::borneParOctet());
    return 0;
}
