// Whole utterances on the small language: lengths, pauses, the stop, the
// WAVE file when the sound device is missing.
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "donnees_essai.h"
#include "interface/moteur.h"
#include "son/wave.h"

#include <gtest/gtest.h>

using vocane::moteur;

namespace {

class Parler : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::tableSimple().charger();
        essai::voixSimple().charger();
    }
    void TearDown() override
    {
        vocane::moteur.table.liberer();
        vocane::moteur.voix.liberer();
    }
};

TEST_F(Parler, NothingToSayMakesNoSample)
{
    EXPECT_TRUE(essai::dire("").empty());
    EXPECT_TRUE(essai::dire("]_]_").empty());
    EXPECT_EQ(essai::compteDernierWave, 0);
}

TEST_F(Parler, FactorOneMakesWholePeriodsOfTheSegmentLength)
{
    const std::vector<int16_t> e = essai::dire("BC");
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.size() % 100, 0u);
    EXPECT_EQ(static_cast<std::size_t>(essai::compteDernierWave), e.size());
    // Speaking again gives the same samples: the filter is reset each time.
    EXPECT_EQ(essai::dire("BC"), e);
}

TEST_F(Parler, PausesHoldTheSoundForAbout250Samples)
{
    // A pause code adds 250 to the pause credit, which periods of 100 spend
    // while it is positive. The credit starts at minus the first time credit
    // (-50 here), so the first pause holds 2 periods and leaves 0; the next
    // one holds 3 and leaves -50.
    const std::size_t sans = essai::dire("BCD").size();
    EXPECT_EQ(essai::dire("B]CD").size(), sans + 200);
    EXPECT_EQ(essai::dire("BBCD").size(), sans + 200); // a repeat is a pause
    EXPECT_EQ(essai::dire("B]C]D").size(), sans + 500);
    EXPECT_EQ(essai::dire("B]]CD").size(), sans + 500);
    // Before the first phoneme a pause counts for nothing.
    EXPECT_EQ(essai::dire("]]BCD"), essai::dire("BCD"));
}

std::vector<int16_t> recus;
int16_t refusAu = -1;
bool pousserEssai(int16_t e)
{
    recus.push_back(e);
    return static_cast<int>(recus.size()) != refusAu;
}

TEST_F(Parler, StopKeepsEverySampleUpToTheRefusedOneInTheWave)
{
    const std::vector<int16_t> entier = essai::dire("BC");
    ASSERT_GT(entier.size(), 250u);

    recus.clear();
    refusAu = -1;
    EXPECT_EQ(essai::dire("BC", pousserEssai, 1), entier); // sound output sees what the file gets
    EXPECT_EQ(recus, entier);

    recus.clear();
    refusAu = 250;
    const std::vector<int16_t> arrete = essai::dire("BC", pousserEssai, 1);
    EXPECT_EQ(arrete, std::vector<int16_t>(entier.begin(), entier.begin() + 250));
    EXPECT_EQ(recus.size(), 250u);
}

TEST_F(Parler, WaveIsWrittenWhenTheSoundDeviceIsMissing)
{
    // With sound output on and no stand-in, the engine's own sound output is
    // used; whether or not a device opens, the WAVE file gets the utterance.
    EXPECT_EQ(essai::dire("B", nullptr, 1), essai::dire("B"));
}

} // namespace
