// What the host's threads, the speaking thread and the sound output share:
// the word counter behind vocIndex, the running count of word marks, the
// stop flags, the word-offset table behind vocPosLec, the current sound
// output, and the engine's three locks. The engine holds one; the stages
// are handed it.
//
// Counter rule (indexMot, compteMarques): a value >= 1 is stored as is, a
// value <= 0 is stored plus one (-1 stores 0, 0 stores 1).
//
// Locks: readers of indexMot, compteMarques and arret take verrouReglages
// while their writers take verrouProgression (so a writer holding
// verrouProgression may read them); verrouReglages also guards every call
// the sound output makes on the device, verrouProgression the creation of
// the utterance's sound output, verrouSortie its destruction. The one
// nesting is verrouProgression then verrouReglages. The three fields are
// atomics as well, since a reader and a writer holding different locks
// still race in C++.
#ifndef VOCANE_PARTAGE_H
#define VOCANE_PARTAGE_H

#include "marques_mots.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vocane {

class SortieSon;

class Partage {
public:
    int16_t indexMot();
    void fixerIndexMot(int16_t v);
    int16_t compteMarques();
    void fixerCompteMarques(int16_t v);
    uint8_t arret();
    void fixerArret(uint8_t v);

    static int16_t regleCompteur(int16_t v) { return v >= 1 ? v : static_cast<int16_t>(v + 1); }

    std::mutex verrouReglages;
    std::mutex verrouProgression;
    std::mutex verrouSortie;

    // Word k of the text being spoken begins at byte positions.entree(k).
    PositionsMots positions;
    // The sound output of the current utterance, created by the generator
    // (under verrouProgression), destroyed by libererSortie (verrouSortie).
    std::atomic<SortieSon *> sortieCourante{nullptr};
    // A quick stop is under way: the generator ends the utterance after the
    // current period, with sound output on or off.
    std::atomic<bool> arretRapide{false};

private:
    // Zero at load, as the engine object is made at compile time: nothing here
    // needs a destructor, so it outlives every user even during process exit.
    std::atomic<int16_t> indexMot_{0};
    std::atomic<int16_t> compteMarques_{0};
    std::atomic<uint8_t> arret_{0};
};

} // namespace vocane

#endif
