// Fuzz target of the two loaders alone, for throughput: the deeper targets
// (fuzz_table, fuzz_voix, fuzz_chaine_complete) speak with what they load,
// which costs a thousand times more per input. Input: [0] bit 0 the voice
// (else the table), bit 1 a whole file (else edits over the built file, with
// [1] their count). A refused file must say why; an accepted table must
// translate a word within the translator's bound, and every segment number
// of an accepted voice must give a segment that lies whole inside its body
// (or the empty one). A count above 256 is sound: entries past 255 are
// loaded and never reached.
#include "commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 2) return 0;
    const bool voix = (donnees[0] & 1) != 0;
    static const std::string cheminTable = fuzz::fichier("Vocane.tab"), cheminVoix = fuzz::fichier("Baryto.seg");
    const std::string &chemin = voix ? cheminVoix : cheminTable;
    fuzz::ecrireEntree(chemin, (donnees[0] & 2) != 0, donnees, taille, voix ? fuzz::voixReelle() : fuzz::tableReelle());
    if (voix) {
        vocane::moteur.voix.chargerSegments(chemin.c_str());
        const vocane::BaseSegments &b = vocane::moteur.voix;
        if (b.nombreSegments <= 0) {
            fuzz::exiger(b.raisonRefus()[0] != 0, "a refused voice says why");
            return 0;
        }
        for (int n = 0; n < 256; ++n) {
            const uint8_t *s = b.segment(static_cast<uint8_t>(n));
            const bool dedans = s >= b.corps && s + 1 + s[0] <= b.corps + b.tailleCorps;
            fuzz::exiger(dedans || (n >= b.nombreSegments && s[0] == 0), "a segment inside the body");
        }
        return 0;
    }
    vocane::moteur.table.chargerTable(chemin.c_str());
    if (!vocane::moteur.table.chargee()) {
        fuzz::exiger(vocane::moteur.table.raisonRefus()[0] != 0, "a refused table says why");
        return 0;
    }
    fuzz::reglagesParDefaut(static_cast<int16_t>((donnees[0] >> 2) % 3), 1);
    fuzz::traduire("L'été, 12 chats.");
    return 0;
}
