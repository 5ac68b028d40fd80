#include "commun/reglages.h"

#include <gtest/gtest.h>

using vocane::Reglages;
using vocane::reglages;

namespace {

struct CasBornes {
    int16_t min;
    int16_t avant, valeur, apres;
};

TEST(Reglages, ClampRuleKeepsMinusOneAndClampsTheRest)
{
    const CasBornes cas[] = {
        {0, 7, 16, 15}, {0, 7, -5, 0}, {0, 7, -1, 7}, {0, 7, 0, 0}, {0, 7, 15, 15},
        {-2, 4, -1, 4}, {-2, 4, -2, -2}, {-2, 4, -3, -2}, {-2, 4, 15, 15}, {-2, 4, 100, 15},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Reglages::regleBornes(c.avant, c.valeur, c.min), c.apres)
            << "min " << c.min << " value " << c.valeur;
}

TEST(Reglages, CounterRuleAddsOneAtZeroAndBelow)
{
    const std::pair<int16_t, int16_t> cas[] = {{5, 5}, {1, 1}, {0, 1}, {-1, 0}, {-2, -1}};
    for (auto [v, attendu] : cas) {
        reglages.fixerIndexMot(v);
        EXPECT_EQ(reglages.indexMot(), attendu) << v;
        reglages.fixerCompteMarques(v);
        EXPECT_EQ(reglages.compteMarques(), attendu) << v;
    }
    // Lowering the mark count from 1 by one leaves it at 1.
    reglages.fixerCompteMarques(1);
    reglages.fixerCompteMarques(static_cast<int16_t>(reglages.compteMarques() - 1));
    EXPECT_EQ(reglages.compteMarques(), 1);
    reglages.fixerIndexMot(-1);
}

TEST(Reglages, SettersApplyTheirRule)
{
    reglages.fixerVolume(10);
    reglages.fixerVolume(-1);
    EXPECT_EQ(reglages.volume(), 10);
    reglages.fixerVolume(-3);
    EXPECT_EQ(reglages.volume(), 0);
    reglages.fixerHauteur(16);
    EXPECT_EQ(reglages.hauteur(), 15);
    reglages.fixerDebit(-7);
    EXPECT_EQ(reglages.debit(), -2);
    reglages.fixerDebit(-1);
    EXPECT_EQ(reglages.debit(), -2);
    // Switches store anything but -1 unaltered.
    reglages.fixerModeBavard(7);
    reglages.fixerModeBavard(-1);
    EXPECT_EQ(reglages.modeBavard(), 7);
    reglages.fixerModeCompta(-2);
    EXPECT_EQ(reglages.modeCompta(), -2);
    reglages.fixerSortieWave(-2);
    reglages.fixerSortieWave(-1);
    EXPECT_EQ(reglages.sortieWave(), -2);
    reglages.fixerModeBavard(0);
    reglages.fixerModeCompta(1);
    reglages.fixerSortieWave(0);
}

TEST(Reglages, WaveNameIsACopyReplacedEachTime)
{
    char nom[] = "un.wav";
    reglages.fixerNomFichierWave(nom);
    nom[0] = 'X'; // the host's string may change afterwards
    EXPECT_STREQ(reglages.nomFichierWave(), "un.wav");
    reglages.fixerNomFichierWave("deux.wav");
    EXPECT_STREQ(reglages.nomFichierWave(), "deux.wav");
    reglages.fixerNomFichierWave(nullptr);
    EXPECT_EQ(reglages.nomFichierWave(), nullptr);
}

} // namespace
