// The walk: list choice for each step of a phoneme, element bits, hand-over
// to the tail, the end of the string, and the period length.
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "donnees_essai.h"
#include "essai_generateur.h"
#include "generation/generateur.h"
#include "interface/moteur.h"

#include <gtest/gtest.h>

using vocane::Generateur;
using vocane::moteur;

namespace {

class Marche : public ::testing::Test {
protected:
    void SetUp() override { essai::voixSimple().charger(); }
    void TearDown() override
    {
        moteur.table.liberer();
        vocane::moteur.voix.liberer();
    }
    static void commencer(vocane::EssaiGenerateur &g, const char *chaine)
    {
        g.facteurHauteur = 1.0f;
        g.chaine = reinterpret_cast<const uint8_t *>(chaine);
        ASSERT_TRUE(g.demarrerMarche());
    }
};

// What the incoming side plays after one avancer.
struct Element {
    int poids1, segment1, actif1, poids2, segment2, actif2;
    bool operator==(const Element &) const = default;
};
std::ostream &operator<<(std::ostream &o, const Element &e)
{
    return o << "{" << e.poids1 << ", " << e.segment1 << ", " << e.actif1 << ", " << e.poids2 << ", " << e.segment2
             << ", " << e.actif2 << "}";
}

TEST_F(Marche, OnePhonemeFromStartToEnd)
{
    essai::tableSimple().charger();
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    commencer(g, "B");
    // The start has taken the first byte of the entry list as it is.
    EXPECT_EQ(g.poidsVoix1[1], 31);
    EXPECT_EQ(g.segmentVoix1[1], 0);
    const Element attendu[] = {
        {31, 0, 1, 0, 0, 0},  // entry list from the silence's entry segment 0
        {31, 2, 1, 16, 0, 1}, // hand-over: transition list from segment 2; tail on 0
        {31, 3, 1, 8, 0, 0},  // step to 3; last tail element
        {31, 4, 1, 16, 2, 0}, // hold list from 4; one-element tail on its base 2
        {31, 4, 1, 0, 2, 0},
        {31, 4, 1, 0, 2, 0},
        {31, 0, 1, 16, 4, 0}, // the closing silence enters from phoneme 1's
                              // segment 0
        {31, 0, 1, 0, 4, 0},
        {31, 2, 1, 16, 0, 1},
        {31, 3, 1, 8, 0, 0},
        {31, 4, 1, 16, 2, 0},
        {31, 4, 1, 0, 2, 0},
        {31, 4, 1, 0, 2, 0},
        {0, 4, 0, 16, 4, 0}, // the string is over: voice 1 falls silent on
                             // its base
    };
    for (const Element &e : attendu) {
        ASSERT_TRUE(g.avancer(1, false));
        EXPECT_EQ((Element{g.poidsVoix1[1], g.segmentVoix1[1], g.voix1Active[1], g.poidsVoix2[1], g.segmentVoix2[1],
                           g.voix2Active[1]}),
                  e);
    }
    EXPECT_FALSE(g.avancer(1, false));
}

TEST_F(Marche, EntryAbove100SkipsTransition)
{
    essai::TableEssai t = essai::tableSimple();
    t.toutesListes(103, 1, 2);
    t.listes.push_back({31, 0xC0 | 16});
    t.charger();
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    commencer(g, "B");
    EXPECT_EQ(g.listeVoix1[1], moteur.table.listeSegments(3) + 1);
    EXPECT_EQ(g.etape[1], 1);
    ASSERT_TRUE(g.choisirListe(1));
    EXPECT_EQ(g.listeVoix1[1], moteur.table.listeSegments(2));
    EXPECT_EQ(g.baseVoix1[1], 4);
}

TEST_F(Marche, SpecialEntryBaseAfterPhoneme10)
{
    essai::TableEssai t = essai::tableSimple();
    t.segmentsEntree[10] = 6;
    t.segmentsTransition[3 * 32 + 7] = 5;
    t.charger();
    const struct {
        const char *chaine;
        int base;
    } cas[] = {{"KL", 5}, {"KZ", 5}, {"K\\", 6}, {"KA", 6}, {"KK", 6}, {"AL", 0}};
    for (const auto &c : cas) {
        Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                   vocane::moteur.partage);
        vocane::EssaiGenerateur g{generateurEssai};
        commencer(g, c.chaine);
        g.etape[1] = 2; // straight to the second phoneme's entry list
        ASSERT_TRUE(g.choisirListe(1));
        EXPECT_EQ(g.baseVoix1[1], c.base) << c.chaine;
    }
}

TEST_F(Marche, ListStartingWithItsTailAndStepOnFirstElement)
{
    essai::TableEssai t = essai::tableSimple();
    t.listes[1] = {0xC0 | 12};                // a transition list that is only a tail
    t.listes[2] = {0x20 | 31, 31, 0xC0 | 16}; // a hold list stepping on its first element
    t.charger();
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    commencer(g, "B");
    ASSERT_TRUE(g.avancer(1, false));
    ASSERT_TRUE(g.avancer(1, false)); // entry hands over, transition hands over at once
    EXPECT_EQ(g.poidsVoix2[1], 12);   // the entry's tail was dropped for the transition's
    EXPECT_EQ(g.segmentVoix2[1], 2);
    EXPECT_EQ(g.voix2Active[1], 0); // bits 7 and 6 together: a one-element tail
    EXPECT_EQ(g.poidsVoix1[1], 31);
    EXPECT_EQ(g.segmentVoix1[1], 5); // hold base 4, plus 1
    EXPECT_EQ(g.listeVoix1[1], moteur.table.listeSegments(2) + 1);
}

TEST_F(Marche, PeriodLengthIsRoundedWeightedMean)
{
    const struct {
        int l0, w0, l1, w1;
        float hauteur;
        int periode;
    } cas[] = {
        {100, 31, 100, 31, 1.0f, 100}, {100, 31, 100, 31, 1.25f, 80}, {100, 31, 100, 31, 0.8f, 125},
        {80, 16, 100, 16, 1.0f, 90},   {81, 1, 100, 1, 1.0f, 91}, // 90.5 rounds up
        {255, 31, 255, 31, 0.9f, 27},                             // 283.3 keeps its low 8 bits
        {100, 0, 100, 0, 1.0f, 0},                                // no weight at all
    };
    for (const auto &c : cas) {
        Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                   vocane::moteur.partage);
        vocane::EssaiGenerateur g{generateurEssai};
        g.facteurHauteur = c.hauteur;
        g.longueurVoix1[0] = static_cast<uint8_t>(c.l0);
        g.poidsVoix1[0] = static_cast<uint8_t>(c.w0);
        g.longueurVoix1[1] = static_cast<uint8_t>(c.l1);
        g.poidsVoix1[1] = static_cast<uint8_t>(c.w1);
        g.longueurVoix2[0] = g.longueurVoix2[1] = 200; // silent voices do not count
        g.calculerLongueurPeriode();
        EXPECT_EQ(g.longueurPeriode, c.periode) << c.l0 << "/" << c.w0 << " " << c.l1 << "/" << c.w1;
    }
}

TEST_F(Marche, AdvanceWithTimeChargesTheCredit)
{
    essai::tableSimple().charger();
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    commencer(g, "B");
    g.facteurHauteur = 1.25f;
    g.creditTemps = 10.0f;
    ASSERT_TRUE(g.avancer(1, true));
    EXPECT_EQ(g.longueurPeriode, 80);
    EXPECT_EQ(g.creditTemps, -90.0f);
}

} // namespace
