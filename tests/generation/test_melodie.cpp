// The sentence melody: the plan over a phoneme string (targets of pitch and
// length by sentence kind, group and syllable) and the generator following
// a plan (pitch moves the periods, not the durations; lengths stretch time).
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "donnees_essai.h"
#include "generation/generateur.h"
#include "generation/melodie.h"
#include "interface/moteur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Strings of the small language: A (code 0) a vowel, L (11) a consonant; c,
// d, e, f the pauses of . ? , ! (34..37); _ a word mark.
vocane::ReglagesMelodie reglagesEssai()
{
    vocane::ReglagesMelodie r;
    r.voyelle[0] = true;
    return r;
}

struct Plan {
    std::vector<int> hauteur, duree; // per byte: the targets once it is read
};

Plan planifier(const char *chaine, const uint8_t *interrogatifs = nullptr)
{
    const uint8_t aucun[8] = {};
    vocane::Melodie plan;
    vocane::planifierMelodie(reglagesEssai(), reinterpret_cast<const uint8_t *>(chaine),
                             interrogatifs != nullptr ? interrogatifs : aucun, 8, plan);
    const vocane::Melodie *m = &plan;
    Plan p;
    for (std::size_t i = 0; i < std::strlen(chaine); ++i) {
        p.hauteur.push_back(m->hauteur[i + 1]);
        p.duree.push_back(m->duree[i + 1]);
    }
    return p;
}

TEST(Melodie, CiblesSelonLeGenreDePhrase)
{
    const vocane::ReglagesMelodie r = reglagesEssai();
    const char *syllabes = "LA_LALA_LA";
    const std::size_t derniere = std::strlen(syllabes) - 1;
    struct Cas {
        const char *nom;
        char ponctuation;
        bool interrogatif;
        int debut, fin;
    };
    const Cas cas[] = {
        {"statement", 'c', false, r.declinaison / 2, r.chuteFinale},
        {"end of the string", 0, false, r.declinaison / 2, r.chuteFinale},
        {"yes/no question", 'd', false, 0, r.monteeQuestion},
        {"question word", 'd', true, r.debutInterrogatif, r.chuteInterrogatif},
        {"exclamation", 'f', false, r.debutExclamation, r.chuteExclamation},
    };
    const uint8_t interrogatifs[8] = {1};
    for (const auto &c : cas) {
        std::string chaine = syllabes;
        if (c.ponctuation != 0) chaine += c.ponctuation;
        const Plan p = planifier(chaine.c_str(), c.interrogatif ? interrogatifs : nullptr);
        EXPECT_EQ(p.hauteur[1], c.debut) << c.nom;
        EXPECT_EQ(p.hauteur[derniere], c.fin) << c.nom;
        EXPECT_EQ(p.duree[derniere], r.allongement) << c.nom << ": the last syllable is lengthened";
        EXPECT_EQ(p.duree[1], 100) << c.nom;
    }
    // A question word makes no difference to a statement.
    EXPECT_EQ(planifier("LALAc", interrogatifs).hauteur, planifier("LALAc").hauteur);
}

TEST(Melodie, GroupesEtSyllabes)
{
    const vocane::ReglagesMelodie r = reglagesEssai();
    // The syllable before a comma rises above the line and lasts longer;
    // the pause itself is not lengthened.
    const Plan virgule = planifier("LA_LALAe_LA_LAc");
    EXPECT_GT(virgule.hauteur[6], virgule.hauteur[3] + r.monteeContinuation / 2);
    EXPECT_EQ(virgule.duree[6], r.allongement);
    EXPECT_EQ(virgule.duree[7], 100);
    // A final consonant belongs to the last syllable, whatever follows it.
    const Plan coda = planifier("LALALd");
    EXPECT_EQ(coda.hauteur[4], r.monteeQuestion);
    EXPECT_EQ(coda.hauteur[3], r.monteeQuestion);
    EXPECT_EQ(coda.duree[4], r.allongement);
    // A consonant before a vowel belongs to that vowel's syllable.
    EXPECT_EQ(coda.hauteur[2], coda.hauteur[3]);
    // A long stretch without punctuation is cut into rhythmic groups, each
    // ending on an accent at a word end.
    std::string longue;
    for (int k = 0; k < 10; ++k) longue += "LALA_";
    longue += 'c';
    const Plan groupes = planifier(longue.c_str());
    int accents = 0;
    for (std::size_t i = 0; i + 1 < longue.size(); ++i)
        if (longue[i] == 'A' && groupes.duree[i] == r.allongement) {
            ++accents;
            EXPECT_EQ(longue[i + 1], '_') << "an accent at " << i << " is not at a word end";
        }
    EXPECT_GE(accents, 1 + 20 / (r.syllabesGroupe + 2));
    // Sentences are planned each on its own: the second starts again high.
    const Plan deux = planifier("LALAcLALAc");
    EXPECT_EQ(deux.hauteur[6], deux.hauteur[1]);
}

class MelodieParlee : public ::testing::Test {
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
    // Speaks a string of the small language with a plan of one pitch
    // target and one length everywhere.
    static std::vector<int16_t> dire(const char *chaine, int dixiemes, int duree)
    {
        vocane::Melodie m;
        m.hauteur.assign(64, static_cast<int8_t>(dixiemes));
        m.duree.assign(64, static_cast<uint8_t>(duree));
        m.lissage = 1.0;
        return essai::dire(chaine, nullptr, 0, &m);
    }
};

TEST_F(MelodieParlee, LaHauteurDeplaceLesPeriodesPasLaDuree)
{
    const std::vector<int16_t> neutre = essai::dire("BCD");
    // A plan that leaves everything at 0 speaks exactly as no plan.
    EXPECT_EQ(dire("BCD", 0, 100), neutre);
    // An octave up: periods of 50 samples instead of 100, the same length.
    const std::vector<int16_t> octave = dire("BCD", 120, 100);
    EXPECT_NE(octave, neutre);
    EXPECT_NEAR(static_cast<double>(octave.size()), static_cast<double>(neutre.size()), 0.1 * neutre.size());
    EXPECT_EQ(octave.size() % 50, 0u);
    // Twice the length: about twice the samples.
    const std::vector<int16_t> lent = dire("BCD", 0, 200);
    EXPECT_NEAR(static_cast<double>(lent.size()), 2.0 * neutre.size(), 0.15 * neutre.size());
}

} // namespace
