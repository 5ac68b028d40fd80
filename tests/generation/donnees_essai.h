// Small language tables and voices made by the tests: byte images written
// to temporary files and loaded through the engine's own loaders.
#ifndef VOCANE_ESSAI_DONNEES_H
#define VOCANE_ESSAI_DONNEES_H

#include <cstdint>
#include <string>
#include <vector>

namespace vocane {
struct Melodie;
}

namespace essai {

// A temporary file path unique to this process.
std::string cheminTemporaire(const std::string &nom);
void ecrireFichier(const std::string &chemin, const std::vector<uint8_t> &octets);
std::vector<uint8_t> lireFichier(const std::string &chemin);

// Only what the generator reads: value tables (one value for every step),
// phoneme classes, the three list grids, the base-segment tables and the
// segment lists. Everything else is empty.
struct TableEssai {
    int16_t hauteur = 1000, debit = 1000, volume = 1000; // thousandths
    // Per code: codes 0..63, so that codes of 32 and up (phonemes that
    // skip the transition list) can be placed too.
    uint8_t classes[64] = {};
    uint8_t listesEntree[100] = {};
    uint8_t listesTransition[100] = {};
    uint8_t listesTenue[100] = {};
    uint8_t segmentsEntree[64] = {};
    uint8_t segmentsTenue[64] = {};
    uint8_t segmentsTransition[32 * 32] = {};
    std::vector<std::vector<uint8_t>> listes;

    // Every grid cell to the same list number.
    void toutesListes(uint8_t entree, uint8_t transition, uint8_t tenue);
    std::vector<uint8_t> image() const;
    void charger() const;        // into vocane::moteur.table; throws if refused
    bool essayerCharger() const; // false when the loader refuses it
};

struct VoixEssai {
    std::vector<std::vector<int8_t>> segments;
    std::vector<uint8_t> image() const;
    void charger() const; // into vocane::moteur.voix
};

// A deterministic period of length l with some shape to it.
std::vector<int8_t> periode(int l, int graine);

// The small language most tests speak: every code of class 0; entry list 0
// from segment 0, transition list 1 from segment 2 (with a step), hold list
// 2 from segment 4; eight 100-sample segments; all factors 1.0.
TableEssai tableSimple();
VoixEssai voixSimple();

// The samples the last dire() counted into its WAVE stream.
extern int32_t compteDernierWave;

// Speaks `chaine` with WAVE output on and returns the samples written.
// With `son` on, samples for the sound output go to `pousser`; with a
// `melodie`, the generator follows it.
std::vector<int16_t> dire(const char *chaine, bool (*pousser)(int16_t) = nullptr, int16_t son = 0,
                          const vocane::Melodie *melodie = nullptr);

} // namespace essai

#endif
