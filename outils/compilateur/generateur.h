// The generator's sub-tables of the language table (phoneme classes, list
// grids, base segments, segment lists, volume/rate/pitch steps), as the voice
// builder writes them in generateur.txt, or a neutral placeholder.
#ifndef VOCANE_COMPILATEUR_GENERATEUR_H
#define VOCANE_COMPILATEUR_GENERATEUR_H

#include <cstdint>
#include <string>
#include <vector>

namespace vocane::tab {

struct TablesGenerateur {
    std::vector<uint8_t> classes;             // per phoneme code, 0..9
    std::vector<uint8_t> segmentsEntree;      // per phoneme code
    std::vector<uint8_t> segmentsTenue;       // per phoneme code
    std::vector<uint8_t> grilleEntree;        // 100
    std::vector<uint8_t> grilleTransition;    // 100
    std::vector<uint8_t> grilleTenue;         // 100
    std::vector<uint8_t> segmentsTransition;  // 32 per row
    std::vector<std::vector<uint8_t>> listes; // segment lists 0..M-1
    std::vector<int16_t> volumes;             // 16 steps
    std::vector<int16_t> debits;              // 18 steps, -2..15
    std::vector<int16_t> hauteurs;            // 16 steps

    // A table that lets a language table load and translate without a voice:
    // every class 0, every list number 0, one list holding the byte 0xC0,
    // every segment 0, every step 1000 thousandths.
    static TablesGenerateur neutre(int nombreCodes);
    // Reads and checks generateur.txt; throws ErreurSource naming file:line.
    static TablesGenerateur lire(const std::string& chemin);
    static TablesGenerateur depuisTexte(const std::string& texte, const std::string& nomFichier);
};

}  // namespace vocane::tab

#endif
