// Fuzz target of the Baryto.seg loader. Input: [0] bit 0 clear, the rest is
// a whole file; bit 0 set, [1] a count of edits and then edits (commun.h)
// over the built voice. A voice the loader accepts then speaks one sentence
// with the built table; the sanitizers check that every segment read stays
// inside the loaded body.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 1) return 0;
    static const std::string chemin = fuzz::fichier("Baryto.seg");
    static const std::string chaine = [] {
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
        fuzz::reglagesParDefaut(0, 1);
        fuzz::traduire("Bonjour, quelle heure est-il ? Les enfants chantent.");
        return std::string(reinterpret_cast<const char *>(fuzz::tampons().phonemes));
    }();
    if (!fuzz::ecrireEntree(chemin, (donnees[0] & 1) == 0, donnees, taille, fuzz::voixReelle())) return 0;
    vocane::moteur.voix.chargerSegments(chemin.c_str());
    if (vocane::moteur.voix.nombreSegments <= 0) {
        fuzz::exiger(vocane::moteur.voix.raisonRefus()[0] != 0, "a refused voice says why");
        return 0;
    }
    fuzz::reglagesParDefaut(0, 1);
    fuzz::dire(reinterpret_cast<const uint8_t *>(chaine.c_str()), (chaine.size() + 1) * fuzz::borneParOctet());
    return 0;
}
