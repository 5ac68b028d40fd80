// The voice settings and reading modes of an utterance, as a plain value:
// the engine keeps the host's current ones, each request applies its own
// arguments to them, and the speaking thread hands a copy down the stages.
//
// Every setter applies the field's store rule:
//   clamp rule   (volume, debit, hauteur): -1 keeps the value, others are
//                clamped to [min, 15] (min -2 for debit, 0 otherwise);
//   switch rule  (modes and outputs): -1 keeps the value, others are stored.
#ifndef VOCANE_REGLAGES_H
#define VOCANE_REGLAGES_H

#include <cstdint>

namespace vocane {

class Reglages {
public:
    int16_t volume() const { return volume_; }
    void fixerVolume(int16_t v) { volume_ = regleBornes(volume_, v, 0); }
    int16_t debit() const { return debit_; }
    void fixerDebit(int16_t v) { debit_ = regleBornes(debit_, v, -2); }
    int16_t hauteur() const { return hauteur_; }
    void fixerHauteur(int16_t v) { hauteur_ = regleBornes(hauteur_, v, 0); }
    int16_t modePhonetique() const { return modePhonetique_; }
    void fixerModePhonetique(int16_t v) { regleInterrupteur(modePhonetique_, v); }
    int16_t modeBavard() const { return modeBavard_; }
    void fixerModeBavard(int16_t v) { regleInterrupteur(modeBavard_, v); }
    int16_t modeCompta() const { return modeCompta_; }
    void fixerModeCompta(int16_t v) { regleInterrupteur(modeCompta_, v); }
    int16_t sortieSon() const { return sortieSon_; }
    void fixerSortieSon(int16_t v) { regleInterrupteur(sortieSon_, v); }
    int16_t sortieWave() const { return sortieWave_; }
    void fixerSortieWave(int16_t v) { regleInterrupteur(sortieWave_, v); }

    // Store rules, shared with the tests.
    static int16_t regleBornes(int16_t actuel, int16_t v, int16_t min)
    {
        if (v == -1) return actuel;
        if (v < min) return min;
        if (v > 15) return 15;
        return v;
    }
    static void regleInterrupteur(int16_t &champ, int16_t v)
    {
        if (v != -1) champ = v;
    }

private:
    int16_t volume_ = 0;
    int16_t debit_ = 0;
    int16_t hauteur_ = 0;
    int16_t modePhonetique_ = 0;
    int16_t modeBavard_ = 0;
    int16_t modeCompta_ = 0;
    int16_t sortieSon_ = 0;
    int16_t sortieWave_ = 0;
};

} // namespace vocane

#endif
