// The period arithmetic: cross-fade readings, windows, volume rounding, the
// output filter and clipping.
#include "donnees_essai.h"
#include "essai_generateur.h"
#include "generation/fenetres.h"
#include "generation/filtre.h"
#include "generation/generateur.h"
#include "interface/moteur.h"

#include <cmath>
#include <gtest/gtest.h>

using vocane::Generateur;

namespace {

// The readings as the arithmetic defines them, with the cosine called
// directly: tables, indexes and rounding of the engine must agree.
int16_t reference(bool entrant, int j, const std::vector<int8_t> &seg, int p, int w)
{
    const int l = static_cast<int>(seg.size());
    int i = entrant ? l / 4 - p + l + j : l / 4 + j;
    if (i >= l) i -= l;
    double x;
    if (p <= l) {
        x = static_cast<float>(static_cast<double>(j) / p);
    } else if (!entrant) {
        if (j >= l) return 0;
        x = static_cast<float>(static_cast<double>(j) / l);
    } else {
        if (j < p - l) return 0;
        x = static_cast<float>(static_cast<double>(j - (p - l)) / l);
    }
    const double c = std::cos(x * 3.14159);
    const double f = entrant ? (1.0 - c) * 0.5 : (c + 1.0) * 0.5;
    return static_cast<int16_t>(static_cast<int32_t>(f * seg[static_cast<std::size_t>(i)] * w));
}

TEST(Periode, EqualPeriodAndSegmentReproduceTheSegmentFromAQuarter)
{
    const std::vector<int8_t> seg = essai::periode(100, 3);
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    g.longueurPeriode = 100;
    for (int16_t j = 0; j < 100; ++j) {
        const int somme = g.echantillonSortant(j, seg.data(), 100, 31) + g.echantillonEntrant(j, seg.data(), 100, 31);
        // Up to the truncation of each of the two contributions.
        EXPECT_NEAR(somme, seg[static_cast<std::size_t>((25 + j) % 100)] * 31, 1) << "j " << j;
    }
}

TEST(Periode, ReadingsMatchTheirDefinitionAtEveryPeriodLength)
{
    // 80 and 125 are the periods of a 100-sample segment at pitch 1.25 and
    // 0.8; 230 leaves a gap between the readings; 37 an odd segment.
    const std::vector<int8_t> seg = essai::periode(100, 5);
    const std::vector<int8_t> court = essai::periode(37, 2);
    for (const auto *s : {&seg, &court}) {
        for (int p : {1, 37, 80, 100, 125, 230, 255}) {
            Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                       vocane::moteur.partage);
            vocane::EssaiGenerateur g{generateurEssai};
            g.longueurPeriode = static_cast<uint8_t>(p);
            const auto l = static_cast<uint8_t>(s->size());
            for (int16_t j = 0; j < p; ++j) {
                ASSERT_EQ(g.echantillonSortant(j, s->data(), l, 29), reference(false, j, *s, p, 29)) << p << " " << j;
                ASSERT_EQ(g.echantillonEntrant(j, s->data(), l, 29), reference(true, j, *s, p, 29)) << p << " " << j;
            }
        }
    }
    // At 125: the outgoing reading fills samples 0..99, the incoming 25..124
    // and ends on sample 24 of the segment.
    Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                               vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    g.longueurPeriode = 125;
    EXPECT_EQ(g.echantillonSortant(100, seg.data(), 100, 31), 0);
    EXPECT_NE(g.echantillonSortant(50, seg.data(), 100, 31), 0);
    EXPECT_EQ(g.echantillonEntrant(24, seg.data(), 100, 31), 0);
    EXPECT_EQ(g.echantillonEntrant(124, seg.data(), 100, 1),
              static_cast<int>(vocane::fenetreMontante(vocane::fractionFenetre(99, 100)) * seg[24]));
    // Weight 0 reads nothing, even from no samples at all.
    EXPECT_EQ(g.echantillonSortant(3, nullptr, 100, 0), 0);
}

std::vector<int16_t> sortis;
bool recevoir(int16_t e)
{
    sortis.push_back(e);
    return true;
}

TEST(Periode, PeriodIsTheSumOfTheFourReadingsThroughVolumeAndFilter)
{
    // Four voices of different lengths and weights, at periods shorter and
    // longer than the segments, on both sides of the 16-bit wrap of the sum.
    const std::vector<int8_t> a = essai::periode(100, 1), b = essai::periode(61, 4), c = essai::periode(120, 6),
                              d = essai::periode(37, 9);
    for (int p : {30, 61, 100, 125, 200}) {
        for (float volume : {1.0f, 0.37f}) {
            for (uint8_t w : {uint8_t{31}, uint8_t{95}, uint8_t{255}}) {
                Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                           vocane::moteur.partage);
                vocane::EssaiGenerateur g{generateurEssai};
                g.longueurPeriode = static_cast<uint8_t>(p);
                g.facteurVolume = volume;
                g.facteurDebit = 1.0f;
                g.creditTemps = -1000.0f;  // no element is taken
                g.positionPhoneme[1] = -1; // the outgoing side is not moved
                g.avecSon = 1;
                g.pousserRemplacant = recevoir;
                g.echantillonsVoix1[0] = a.data(), g.longueurVoix1[0] = 100, g.poidsVoix1[0] = w;
                g.echantillonsVoix2[0] = b.data(), g.longueurVoix2[0] = 61, g.poidsVoix2[0] = 7;
                g.echantillonsVoix1[1] = c.data(), g.longueurVoix1[1] = 120, g.poidsVoix1[1] = w;
                g.echantillonsVoix2[1] = d.data(), g.longueurVoix2[1] = 37, g.poidsVoix2[1] = 0;
                sortis.clear();
                g.filtre = vocane::EtatFiltre{};
                ASSERT_TRUE(g.genererPeriode());
                ASSERT_EQ(sortis.size(), static_cast<std::size_t>(p));
                vocane::EtatFiltre filtre;
                for (int16_t j = 0; j < p; ++j) {
                    const auto s = static_cast<int16_t>(
                        g.echantillonSortant(j, b.data(), 61, 7) + g.echantillonSortant(j, a.data(), 100, w) +
                        g.echantillonEntrant(j, d.data(), 37, 0) + g.echantillonEntrant(j, c.data(), 120, w));
                    const int16_t e = vocane::ecreter(filtre.filtrer(vocane::appliquerVolume(s, volume)));
                    ASSERT_EQ(sortis[static_cast<std::size_t>(j)], e) << "period " << p << " sample " << j;
                }
            }
        }
    }
}

TEST(Periode, WindowsClampAndComplement)
{
    EXPECT_EQ(vocane::fenetreMontante(-0.5f), 0.0);
    EXPECT_EQ(vocane::fenetreMontante(NAN), 0.0);
    EXPECT_EQ(vocane::fenetreDescendante(NAN), 1.0);
    EXPECT_EQ(vocane::fenetreMontante(2.0f), vocane::fenetreMontante(1.0f));
    // 3.14159 falls short of pi: the windows do not quite reach 1 and 0.
    EXPECT_LT(vocane::fenetreMontante(1.0f), 1.0);
    EXPECT_GT(vocane::fenetreDescendante(1.0f), 0.0);
    for (int d : {1, 7, 100, 255}) {
        const vocane::LigneFenetres ligne = vocane::ligneFenetres(static_cast<uint8_t>(d));
        for (int k = 0; k < d; ++k) {
            const float x = vocane::fractionFenetre(k, d);
            ASSERT_EQ(ligne.montante[k], vocane::fenetreMontante(x));
            ASSERT_EQ(ligne.descendante[k], vocane::fenetreDescendante(x));
        }
    }
}

TEST(Sortie, VolumeRoundsHalvesUpward)
{
    const struct {
        int16_t s;
        float volume;
        int32_t x;
    } cas[] = {
        {-1, 0.0625f, 32768},                                           // -0.5
        {5, 0.0625f, 32771},                                            // 2.5
        {0, 1.0f, 32768},           {-3, 0.0625f, 32767},               // -1.5
        {1000, 1.0f, 32768 + 8000}, {-32768, 32.767f, 32768 - 8589671}, // the largest magnitude a table allows
    };
    for (const auto &c : cas) EXPECT_EQ(vocane::appliquerVolume(c.s, c.volume), c.x) << c.s << " " << c.volume;
}

TEST(Sortie, FilterStartsSilentAndDecaysAfterSteps)
{
    vocane::EtatFiltre neuf;
    EXPECT_EQ(vocane::ecreter(neuf.filtrer(32768)), 0);

    // After a step the output jumps by the step and decays: to 0 upward; to
    // -1, -2 or -3 downward, since truncating a positive value rounds down.
    const struct {
        int marche;
        int repos;
    } cas[] = {{1000, 0}, {5, 0}, {1, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {-4, -3}, {-1000, -3}};
    for (const auto &c : cas) {
        vocane::EtatFiltre filtre;
        const int premier = vocane::ecreter(filtre.filtrer(32768 + c.marche));
        EXPECT_EQ(premier, c.marche);
        int e = premier;
        for (int n = 0; n < 300; ++n) e = vocane::ecreter(filtre.filtrer(32768 + c.marche));
        EXPECT_EQ(e, c.repos) << "step " << c.marche;
    }
}

TEST(Sortie, ClippingAtPlusAndMinus32766KeepsTheFilterUnclipped)
{
    const struct {
        int32_t y;
        int16_t e;
    } cas[] = {{32768 + 32766, 32766},  {32768 + 32767, 32766},  {32768 + 100000, 32766}, {32768 - 32766, -32766},
               {32768 - 32767, -32766}, {32768 - 32768, -32766}, {-100000, -32766}};
    for (const auto &c : cas) EXPECT_EQ(vocane::ecreter(c.y), c.e) << c.y;

    vocane::EtatFiltre filtre;
    const int32_t y = filtre.filtrer(32768 + 50000);
    EXPECT_EQ(vocane::ecreter(y), 32766);
    EXPECT_EQ(filtre.sortiePrecedente, 32768 + 50000);
}

} // namespace
