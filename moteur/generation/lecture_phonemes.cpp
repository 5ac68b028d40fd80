// Reading the phoneme string, shared by the two sides: pauses, repeats,
// word marks and the end. Each side keeps its own position; a side that is
// behind the reader catches up and receives the code already read, so no
// pause or word mark is applied twice.
#include "arithmetique.h"
#include "formats/codes_phonemes.h"
#include "generateur.h"

namespace vocane {

namespace {

using namespace codes;
constexpr float DUREE_PAUSE = 250.0f;
// Codes below this are read as a pause when they repeat the previous code.
constexpr int8_t LIMITE_REPETITION = 10;

} // namespace

bool Generateur::phonemePlacable(int8_t code) const
{
    return code >= 0 && table_.classePhoneme(static_cast<uint16_t>(code)) < 10;
}

uint8_t Generateur::lirePhoneme(int32_t &position, int8_t precedent)
{
    if (position < indexLecture) {
        position = indexLecture;
        return dernierCode;
    }
    for (;;) {
        const uint8_t octet = chaine[indexLecture];
        if (octet == 0) {
            dernierCode = FIN_CHAINE; // indexLecture stays on the terminator
            break;
        }
        int8_t code = signe8(octet - DECALAGE_CODE);
        ++indexLecture;
        if (code < LIMITE_REPETITION && code == precedent) code = CODE_PAUSE;
        if (code == CODE_PAUSE) {
            creditPause = creditPause + DUREE_PAUSE;
            continue;
        }
        if (code == CODE_MARQUE_MOT) {
            // Tells the sound output that a word has gone by; the counter
            // rule of the setter keeps it at 1 or above.
            if (reglages_.sortieSon() != 0 || recepteur != nullptr)
                partage_.fixerCompteMarques(static_cast<int16_t>(partage_.compteMarques() - 1));
            if (recepteur != nullptr) recepteur->marque();
            continue;
        }
        if (!phonemePlacable(code)) continue; // hostile string or table: skip it
        dernierCode = static_cast<uint8_t>(code);
        break;
    }
    position = indexLecture;
    // The end yields one silence before it yields the end itself.
    if (dernierCode == FIN_CHAINE && precedent != CODE_SILENCE) dernierCode = CODE_SILENCE;
    return dernierCode;
}

} // namespace vocane
