// The one settings block shared by the host's threads, the speaking thread
// and the sound output: voice settings, output switches, the WAVE file name,
// the progress counters and the stop flag, with the engine's three locks.
//
// Every access goes through an accessor that applies the field's store rule:
//   clamp rule   (volume, debit, hauteur): -1 keeps the value, others are
//                clamped to [min, 15] (min -2 for debit, 0 otherwise);
//   counter rule (indexMot, compteMarques): a value >= 1 is stored as is,
//                a value <= 0 is stored plus one (-1 stores 0, 0 stores 1);
//   switch rule  (modes and outputs): -1 keeps the value, others are stored.
//
// Locks: readers of indexMot, compteMarques and arret take verrouReglages
// while their writers take verrouProgression (so a writer holding
// verrouProgression may read them). The three fields are atomics as well,
// since a reader and a writer holding different locks still race in C++.
#ifndef VOCANE_REGLAGES_H
#define VOCANE_REGLAGES_H

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vocane {

class Reglages {
public:
    // Progress fields.
    int16_t indexMot();
    void fixerIndexMot(int16_t v);
    int16_t compteMarques();
    void fixerCompteMarques(int16_t v);
    uint8_t arret();
    void fixerArret(uint8_t v);

    // Voice settings and modes (verrouReglages).
    int16_t volume();
    void fixerVolume(int16_t v);
    int16_t debit();
    void fixerDebit(int16_t v);
    int16_t hauteur();
    void fixerHauteur(int16_t v);
    int16_t modePhonetique();
    void fixerModePhonetique(int16_t v);
    int16_t modeBavard();
    void fixerModeBavard(int16_t v);
    int16_t modeCompta();
    void fixerModeCompta(int16_t v);

    // Output switches and file name: unlocked, written only while no
    // speaking thread runs or by the speaking thread at its start.
    int16_t sortieSon() const { return sortieSon_; }
    void fixerSortieSon(int16_t v) { if (v != -1) sortieSon_ = v; }
    int16_t sortieWave() const { return sortieWave_; }
    void fixerSortieWave(int16_t v) { if (v != -1) sortieWave_ = v; }
    const char *nomFichierWave() const { return nomFichierWave_; }
    // Replaces the stored copy with a copy of nom (nullptr clears it).
    void fixerNomFichierWave(const char *nom);

    std::mutex verrouReglages;
    std::mutex verrouProgression;
    std::mutex verrouSortie;

    // Store rules, shared with the tests.
    static int16_t regleCompteur(int16_t v) { return v >= 1 ? v : static_cast<int16_t>(v + 1); }
    static int16_t regleBornes(int16_t actuel, int16_t v, int16_t min)
    {
        if (v == -1) return actuel;
        if (v < min) return min;
        if (v > 15) return 15;
        return v;
    }

private:
    // Zero at load, as a plain global is: nothing here needs a destructor,
    // so the block outlives every user even during process exit.
    std::atomic<int16_t> indexMot_{0};
    std::atomic<int16_t> compteMarques_{0};
    std::atomic<uint8_t> arret_{0};
    int16_t volume_ = 0;
    int16_t debit_ = 0;
    int16_t hauteur_ = 0;
    int16_t modePhonetique_ = 0;
    int16_t modeBavard_ = 0;
    int16_t modeCompta_ = 0;
    int16_t sortieSon_ = 0;
    int16_t sortieWave_ = 0;
    char *nomFichierWave_ = nullptr;
};

extern Reglages reglages;

} // namespace vocane

#endif
