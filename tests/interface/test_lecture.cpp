// The request path: settings carried to the speaking thread, stops, word
// positions, and what happens when no thread can be started.
#include "fichiers.h"

#include "commun/marques_mots.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "interface/vocane.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vocane;

namespace {

class Lecture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demarrerMoteur("/nonexistent"); }
    void TearDown() override { vocStop(); }
};

TEST_F(Lecture, SettingsAreStoredByTheSpeakingThread)
{
    vocTexte("a", 12, 5, 7, 0, 1, 0, 0, 0, nullptr);
    vocStop();
    EXPECT_EQ(moteur.reglages.volume(), 12);
    EXPECT_EQ(moteur.reglages.debit(), 5);
    EXPECT_EQ(moteur.reglages.hauteur(), 7);
    EXPECT_EQ(moteur.reglages.modeBavard(), 1);
    EXPECT_EQ(moteur.reglages.modeCompta(), 0);

    // -1 keeps everything; 65535 is -1 in 16 bits.
    vocTexte("a", -1, 65535, -1, -1, -1, -1, -1, -1, nullptr);
    vocStop();
    EXPECT_EQ(moteur.reglages.volume(), 12);
    EXPECT_EQ(moteur.reglages.debit(), 5);
    EXPECT_EQ(moteur.reglages.modeBavard(), 1);

    vocTexte("a", -3, -7, 20, 0, 0, 1, 0, 0, nullptr);
    vocStop();
    EXPECT_EQ(moteur.reglages.volume(), 0);
    EXPECT_EQ(moteur.reglages.debit(), -2);
    EXPECT_EQ(moteur.reglages.hauteur(), 15);
    vocTexte("a", 10, 4, 6, 0, 0, 1, 0, 0, nullptr);
}

TEST_F(Lecture, StopsAndNullTextLeaveTheEngineIdle)
{
    vocStop(); // nothing playing: returns at once
    EXPECT_EQ(vocIndex(), 0);
    EXPECT_EQ(vocPosLec(), -1);
    vocTexte("un deux trois", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    vocTexte(nullptr, -1, -1, -1, -1, -1, -1, -1, -1, nullptr);
    EXPECT_EQ(vocIndex(), 0);
    // A new text after another: the old worker has ended before it starts.
    vocTexte("premier", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    vocTexte("second texte", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    vocStop();
    EXPECT_EQ(vocIndex(), 0);
}

TEST_F(Lecture, EmptyTextIsOneWord)
{
    vocTexte("", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    const short i = vocIndex();
    EXPECT_TRUE(i == 1 || i == 0) << i; // 1 until the worker ends
    vocStop();
    EXPECT_EQ(vocIndex(), 0);
}

TEST_F(Lecture, PositionOfTheWordBeingHeard)
{
    uint8_t *m = preparerTexte("coucou c'est moi");
    delete[] m;
    const std::pair<int16_t, short> cas[] = {{3, 0}, {2, 6}, {1, 12}, {-1, -1}};
    for (auto [index, position] : cas) {
        moteur.partage.fixerIndexMot(index);
        EXPECT_EQ(vocPosLec(), position) << index;
    }
    // An index above the count (a text being prepared meanwhile) is refused.
    moteur.partage.fixerIndexMot(4);
    EXPECT_EQ(vocPosLec(), -1);
    moteur.partage.fixerIndexMot(-1);
}

TEST_F(Lecture, WaveNameIsCopiedBeforeVocTexteReturns)
{
    const std::string chemin = essai::cheminTemporaire("nom.wav");
    std::remove(chemin.c_str());
    char *nom = strdup(chemin.c_str());
    vocTexte("bonjour", -1, -1, -1, -1, -1, -1, 0, 1, nom);
    std::memset(nom, 'x', std::strlen(nom)); // a host reusing its string at once
    std::free(nom);
    vocStop();
    EXPECT_EQ(essai::lireFichier(chemin).size() >= 44, true);
    vocTexte("a", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
}

TEST_F(Lecture, NoThreadMeansNothingLeaksAndTheIndexIsZero)
{
    simulerEchecTache(true);
    vocTexte("un texte qui ne sera pas dit", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    simulerEchecTache(false);
    EXPECT_EQ(vocIndex(), 0);
    vocStop();
    vocTexte("ensuite", -1, -1, -1, -1, -1, -1, 0, 0, nullptr);
    vocStop();
    EXPECT_EQ(vocIndex(), 0);
}

} // namespace
