// The voice through the engine's generator: every phoneme pair plays,
// periods stay within 1..255 at every pitch step, and rate and pitch move
// duration and period length the right way.
#include <gtest/gtest.h>

#include <algorithm>

#include "ecoute_voix.h"
#include "voix_partagee.h"

using namespace vocane::voix;

namespace {

std::vector<int> codes(const Voix &v, std::initializer_list<const char *> noms)
{
    std::vector<int> c;
    for (const char *n : noms) c.push_back(*v.inventaire.code(n));
    return c;
}

EcouteVoix &ecoute()
{
    static EcouteVoix e(voixBaryto(), VOCANE_DONNEES "/phonemes.txt", VOCANE_DONNEES "/langue/francais.regles");
    return e;
}

double periodeMediane(const ResultatEcoute &r)
{
    std::vector<int> l;
    for (auto p : r.periodes) l.push_back(p.longueur);
    std::sort(l.begin(), l.end());
    return l[l.size() / 2];
}

} // namespace

TEST(Ecoute, EveryPairOfPhonemesPlaysWithPeriodsOfOneTo255)
{
    const Voix &v = voixBaryto();
    for (const auto &a : v.inventaire.phonemes())
        for (const auto &b : v.inventaire.phonemes()) {
            for (ReglagesEcoute r : {ReglagesEcoute{0, -2, 10}, ReglagesEcoute{15, 15, 10}}) {
                const ResultatEcoute res = ecoute().parler({a.code, b.code, *v.inventaire.code("a")}, r);
                EXPECT_EQ(res.periodesNulles, 0) << a.nom << " " << b.nom;
                ASSERT_FALSE(res.periodes.empty());
            }
        }
}

TEST(Ecoute, DurationFallsAsTheRateRises)
{
    const Voix &v = voixBaryto();
    auto phrase = codes(
        v, {"b", "~", "o", "Z", "u", "R", "_,", "Z", "@", "m", "a", "p", "E", "l", "v", "o", "k", "a", "n", "_."});
    std::size_t precedente = SIZE_MAX;
    for (int debit = -2; debit <= 15; ++debit) {
        if (debit == -1) continue; // to the engine, -1 leaves the rate as it is
        auto n = ecoute().parler(phrase, {6, debit, 10}).echantillons.size();
        EXPECT_LT(n, precedente) << "rate step " << debit;
        precedente = n;
    }
}

TEST(Ecoute, PeriodsShortenAsThePitchRisesAndStayAbout111HzByDefault)
{
    const Voix &v = voixBaryto();
    auto voyelle = codes(v, {"a", "l", "a"});
    double precedente = 1e9;
    for (int h = 0; h <= 15; ++h) {
        double p = periodeMediane(ecoute().parler(voyelle, {h, 4, 10}));
        EXPECT_LT(p, precedente) << "pitch step " << h;
        if (h == 6) {
            EXPECT_NEAR(10000.0 / p, 111.0, 11.0);
        }
        precedente = p;
    }
}

TEST(Ecoute, AStatementFallsAndAQuestionRisesAtTheEnd)
{
    const Voix &v = voixBaryto();
    auto finale = [&](const char *ponctuation) {
        auto r = ecoute().parler(codes(v, {"l", "a", ponctuation}), {6, 4, 10});
        // Period lengths of the last voiced periods: the largest change from the held vowel.
        return r;
    };
    auto extreme = [](const ResultatEcoute &r, bool plusLong) {
        int e = plusLong ? 0 : 255;
        // The pause is made of long silent periods; look at the periods of the vowel's ending only.
        for (std::size_t i = 8; i < r.periodes.size(); ++i) {
            int l = r.periodes[i].longueur;
            if (l == 160) break;
            e = plusLong ? std::max(e, l) : std::min(e, l);
        }
        return e;
    };
    EXPECT_GT(extreme(finale("_."), true), 110);
    EXPECT_LT(extreme(finale("_?"), false), 75);
}
