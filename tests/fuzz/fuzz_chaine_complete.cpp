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
    // A file left intact is loaded from the built data, and only when the
    // previous input had damaged it: loading is most of a short input's cost.
    static bool tableIntacte = false, voixIntacte = false;
    const int editsTable = donnees[1] % 8, editsVoix = (drapeaux & 1) != 0 ? donnees[2] % 8 : 0;
    if (editsTable == 0) {
        if (!tableIntacte) vocane::moteur.table.chargerTable(VOCANE_TABLE);
    } else {
        fuzz::Octets table = fuzz::tableReelle();
        lus += fuzz::appliquerEdits(table, donnees + lus, taille - lus, editsTable);
        fuzz::ecrire(cheminTable, table.data(), table.size());
        vocane::moteur.table.chargerTable(cheminTable.c_str());
    }
    tableIntacte = editsTable == 0;
    if (editsVoix == 0) {
        if (!voixIntacte) vocane::moteur.voix.chargerSegments(VOCANE_VOIX);
    } else {
        fuzz::Octets voix = fuzz::voixReelle();
        lus += fuzz::appliquerEdits(voix, donnees + lus, taille - lus, editsVoix);
        fuzz::ecrire(cheminVoix, voix.data(), voix.size());
        vocane::moteur.voix.chargerSegments(cheminVoix.c_str());
    }
    voixIntacte = editsVoix == 0;
    if (!vocane::moteur.table.chargee() || vocane::moteur.voix.nombreSegments <= 0) return 0;
    fuzz::reglagesParDefaut(static_cast<int16_t>(((drapeaux >> 1) & 3) % 3), 1);
    std::string texte(reinterpret_cast<const char *>(donnees + lus), taille - lus);
    fuzz::traduire(texte.c_str());
    const std::size_t n = std::strlen(reinterpret_cast<const char *>(fuzz::tampons().phonemes));
    fuzz::dire(fuzz::tampons().phonemes, (n + 1) * fuzz::borneParOctet());
    return 0;
}
