// Fuzz target of the whole pipeline from damaged data files: [0] flags
// (bit 0 edit the voice too, bits 1-2 modeBavard), [1] count of edits over
// the built table, [2] count over the built voice, the edits (commun.h),
// then the text. Files the loaders accept speak the text within the bounds.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 3 || taille > 3000) return 0;
    static const std::string cheminTable = fuzz::fichier("Vocane.tab"), cheminVoix = fuzz::fichier("Baryto.seg");
    const uint8_t drapeaux = donnees[0];
    std::size_t lus = 3;
    fuzz::Octets table = fuzz::tableReelle();
    lus += fuzz::appliquerEdits(table, donnees + lus, taille - lus, donnees[1] % 8);
    fuzz::Octets voix = fuzz::voixReelle();
    if ((drapeaux & 1) != 0) lus += fuzz::appliquerEdits(voix, donnees + lus, taille - lus, donnees[2] % 8);
    fuzz::ecrire(cheminTable, table.data(), table.size());
    fuzz::ecrire(cheminVoix, voix.data(), voix.size());
    vocane::tableLangue.chargerTable(cheminTable.c_str());
    vocane::baseSegments.chargerSegments(cheminVoix.c_str());
    if (!vocane::tableLangue.chargee() || vocane::baseSegments.nombreSegments <= 0) return 0;
    fuzz::reglagesParDefaut(static_cast<int16_t>(((drapeaux >> 1) & 3) % 3), 1);
    std::string texte(reinterpret_cast<const char *>(donnees + lus), taille - lus);
    fuzz::traduire(texte.c_str());
    const std::size_t n = std::strlen(reinterpret_cast<const char *>(vocane::tamponPhonemes));
    fuzz::dire(vocane::tamponPhonemes, (n + 1) * fuzz::borneParOctet());
    return 0;
}
