/*
 * Checks the setting rules of Reglages and the counter rule of moteur.partage through the global
 * moteur. In regleBornes, -1 keeps the previous value, and any other value is clamped to [min,
 * 15]. The word index and the mark count add one to any value at or below zero. Each test puts
 * back the shared values it changed.
 */
#include "interface/moteur.h"

#include <gtest/gtest.h>

using vocane::moteur;
using vocane::Reglages;

namespace {

struct CasBornes {
    int16_t min;
    int16_t avant, valeur, apres;
};

TEST(Reglages, ClampRuleKeepsMinusOneAndClampsTheRest)
{
    // Each row gives the minimum, the previous value, the requested value and the expected result.
    // With min -2 and previous 4: -1 keeps 4 even though -1 is in range, -3 gives -2, and 100
    // gives 15.
    const CasBornes cas[] = {
        {0, 7, 16, 15}, {0, 7, -5, 0},   {0, 7, -1, 7},   {0, 7, 0, 0},    {0, 7, 15, 15},
        {-2, 4, -1, 4}, {-2, 4, -2, -2}, {-2, 4, -3, -2}, {-2, 4, 15, 15}, {-2, 4, 100, 15},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Reglages::regleBornes(c.avant, c.valeur, c.min), c.apres) << "min " << c.min << " value " << c.valeur;
}

TEST(Reglages, CounterRuleAddsOneAtZeroAndBelow)
{
    // A value at or below zero is stored plus one: 0 gives 1, -1 gives 0 and -2 gives -1. Positive
    // values are stored unchanged.
    const std::pair<int16_t, int16_t> cas[] = {{5, 5}, {1, 1}, {0, 1}, {-1, 0}, {-2, -1}};
    for (auto [v, attendu] : cas) {
        moteur.partage.fixerIndexMot(v);
        EXPECT_EQ(moteur.partage.indexMot(), attendu) << v;
        moteur.partage.fixerCompteMarques(v);
        EXPECT_EQ(moteur.partage.compteMarques(), attendu) << v;
    }
    // Lowering the mark count from 1 by one leaves it at 1.
    moteur.partage.fixerCompteMarques(1);
    // 1 - 1 = 0 is stored as 0 + 1, so the count stays at 1.
    moteur.partage.fixerCompteMarques(static_cast<int16_t>(moteur.partage.compteMarques() - 1));
    EXPECT_EQ(moteur.partage.compteMarques(), 1);
    moteur.partage.fixerIndexMot(-1);
}

TEST(Reglages, SettersApplyTheirRule)
{
    moteur.reglages.fixerVolume(10);
    moteur.reglages.fixerVolume(-1);
    EXPECT_EQ(moteur.reglages.volume(), 10);
    moteur.reglages.fixerVolume(-3);
    EXPECT_EQ(moteur.reglages.volume(), 0);
    moteur.reglages.fixerHauteur(16);
    EXPECT_EQ(moteur.reglages.hauteur(), 15);
    // Rate has minimum -2, so -7 is clamped to -2. The later -1 is the keep value, not a rate.
    moteur.reglages.fixerDebit(-7);
    EXPECT_EQ(moteur.reglages.debit(), -2);
    moteur.reglages.fixerDebit(-1);
    EXPECT_EQ(moteur.reglages.debit(), -2);
    // Switches store anything but -1 unaltered.
    moteur.reglages.fixerModeBavard(7);
    moteur.reglages.fixerModeBavard(-1);
    EXPECT_EQ(moteur.reglages.modeBavard(), 7);
    moteur.reglages.fixerModeCompta(-2);
    EXPECT_EQ(moteur.reglages.modeCompta(), -2);
    moteur.reglages.fixerSortieWave(-2);
    moteur.reglages.fixerSortieWave(-1);
    EXPECT_EQ(moteur.reglages.sortieWave(), -2);
    // The switches are put back to values other tests expect from the shared moteur.
    moteur.reglages.fixerModeBavard(0);
    moteur.reglages.fixerModeCompta(1);
    moteur.reglages.fixerSortieWave(0);
}

} // namespace
