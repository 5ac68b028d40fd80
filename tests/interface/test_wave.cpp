#include "fichiers.h"

#include "interface/reglages.h"
#include "son/wave.h"

#include <gtest/gtest.h>

using namespace vocane;
using namespace essai;

namespace {

class Wave : public ::testing::Test {
protected:
    void SetUp() override { reglages.fixerSortieWave(1); }
    void TearDown() override
    {
        reglages.fixerSortieWave(0);
        reglages.fixerNomFichierWave(nullptr);
    }
    static void parler(int n)
    {
        ouvrirWave();
        for (int i = 0; i < n; ++i) ecrireEchantillonWave(static_cast<int16_t>(i * 1000 - 20000));
        fermerWave();
    }
};

TEST_F(Wave, LengthsMatchTheSamples)
{
    const std::string chemin = cheminTemporaire("n.wav");
    reglages.fixerNomFichierWave(chemin.c_str());
    for (int n : {0, 1, 37}) {
        parler(n);
        const auto f = lireFichier(chemin);
        ASSERT_EQ(f.size(), 44u + 2u * n);
        EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "RIFF");
        EXPECT_EQ(lire32(f, 4), 2u * n + 36);
        EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(lire32(f, 16), 16u);
        EXPECT_EQ(lire32(f, 24), 10000u);
        EXPECT_EQ(lire32(f, 28), 20000u);
        EXPECT_EQ(std::string(f.begin() + 36, f.begin() + 40), "data");
        EXPECT_EQ(lire32(f, 40), 2u * n);
        if (n > 1) {
            EXPECT_EQ(static_cast<int16_t>(f[46] | (f[47] << 8)), -19000); // little-endian
        }
    }
    // A second close after the same open changes nothing.
    parler(3);
    fermerWave();
    EXPECT_EQ(lireFichier(chemin).size(), 50u);
}

TEST_F(Wave, SwitchOffTouchesNothing)
{
    const std::string chemin = cheminTemporaire("rien.wav");
    std::remove(chemin.c_str());
    reglages.fixerNomFichierWave(chemin.c_str());
    reglages.fixerSortieWave(0);
    ouvrirWave();
    fermerWave();
    EXPECT_TRUE(lireFichier(chemin).empty());
    EXPECT_EQ(fluxWave, nullptr);
}

TEST_F(Wave, AFileThatCannotBeCreatedLeavesTheWriterReady)
{
    reglages.fixerNomFichierWave("/nonexistent/dossier/x.wav");
    parler(10); // nothing written, sought or closed on a failed stream
    EXPECT_EQ(fluxWave, nullptr);
    const std::string chemin = cheminTemporaire("apres.wav");
    reglages.fixerNomFichierWave(chemin.c_str());
    parler(4);
    EXPECT_EQ(lireFichier(chemin).size(), 52u);
}

} // namespace
