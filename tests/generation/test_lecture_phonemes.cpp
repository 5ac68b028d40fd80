// The phoneme reader: pauses, repeats, word marks, the end, and the second
// side catching up.
#include "donnees/table_langue.h"
#include "donnees_essai.h"
#include "essai_generateur.h"
#include "generation/generateur.h"
#include "interface/moteur.h"

#include <gtest/gtest.h>

using vocane::Generateur;
using vocane::moteur;

namespace {

class LecturePhonemes : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::TableEssai t = essai::tableSimple();
        t.classes[20] = 12; // a class beyond the 10-column grids
        t.classes[62] = 12;
        t.charger();
    }
    void TearDown() override
    {
        vocane::moteur.table.liberer();
        moteur.reglages.fixerSortieSon(0);
    }

    // Every code one side reads until the end, each read passing the code
    // before it, as choisirListe does.
    std::vector<int> lireTout(vocane::EssaiGenerateur &g, const char *chaine)
    {
        g.chaine = reinterpret_cast<const uint8_t *>(chaine);
        g.indexLecture = 0;
        int32_t position = 0;
        int8_t precedent = 27;
        std::vector<int> codes;
        for (int garde = 0; garde < 100; ++garde) {
            const uint8_t c = g.lirePhoneme(position, precedent);
            codes.push_back(c);
            if (c == 255) break;
            precedent = static_cast<int8_t>(c);
        }
        return codes;
    }
};

struct CasLecture {
    const char *chaine;
    std::vector<int> codes;
    float pause;
};

TEST_F(LecturePhonemes, CodesPausesAndEnd)
{
    const CasLecture cas[] = {
        {"", {255}, 0},               // nothing: the end at once, no silence
        {"]]__", {255}, 500},         // only pauses and marks
        {"A", {0, 27, 255}, 0},       // one phoneme, one silence, the end
        {"AA", {0, 27, 255}, 250},    // a repeat below 10 is a pause
        {"KK", {10, 10, 27, 255}, 0}, // 10 repeats as itself
        {"AKA", {0, 10, 0, 27, 255}, 0},
        {"A\\", {0, 27, 255}, 0}, // a silence at the end: no second one
        {"A\x01"
         "d",
         {0, 35, 27, 255},
         0},                        // a negative code is skipped; 35 is a phoneme
        {"A\x7F", {0, 27, 255}, 0}, // code 62 has class 12: skipped
        {"AU", {0, 27, 255}, 0},    // code 20 has class 12: skipped
    };
    for (const CasLecture &c : cas) {
        Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                   vocane::moteur.partage);
        vocane::EssaiGenerateur g{generateurEssai};
        EXPECT_EQ(lireTout(g, c.chaine), c.codes) << '"' << c.chaine << '"';
        EXPECT_EQ(g.creditPause, c.pause) << '"' << c.chaine << '"';
    }
}

TEST_F(LecturePhonemes, WordMarksCountDownOnlyWithSoundOutput)
{
    for (int16_t son : {0, 1}) {
        moteur.reglages.fixerSortieSon(son);
        moteur.partage.fixerCompteMarques(5);
        Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                   vocane::moteur.partage);
        vocane::EssaiGenerateur g{generateurEssai};
        EXPECT_EQ(lireTout(g, "_A_B_"), (std::vector<int>{0, 1, 27, 255}));
        EXPECT_EQ(moteur.partage.compteMarques(), son ? 2 : 5) << "sortieSon " << son;
    }
    // The counter never falls below 1.
    moteur.reglages.fixerSortieSon(1);
    moteur.partage.fixerCompteMarques(1);
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    lireTout(g, "___");
    EXPECT_EQ(moteur.partage.compteMarques(), 1);
}

TEST_F(LecturePhonemes, SideBehindCatchesUpWithoutReapplying)
{
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    const char chaine[] = "A]B";
    g.chaine = reinterpret_cast<const uint8_t *>(chaine);
    int32_t devant = 0, derriere = 0;
    EXPECT_EQ(g.lirePhoneme(devant, 27), 0);
    EXPECT_EQ(g.lirePhoneme(derriere, 27), 0);
    EXPECT_EQ(g.lirePhoneme(devant, 0), 1); // reads through the pause
    EXPECT_EQ(g.creditPause, 250);
    EXPECT_EQ(g.lirePhoneme(derriere, 0), 1); // receives the same code
    EXPECT_EQ(g.creditPause, 250);
    EXPECT_EQ(derriere, devant);
    EXPECT_EQ(g.indexLecture, 3);
}

} // namespace
