// The formant synthesizer: voiced periods joined at the same glottal phase,
// noise periods that differ, no DC, peaks within 8 bits.
#include <gtest/gtest.h>

#include <cmath>

#include "filtres.h"
#include "synthese.h"
#include "voix_partagee.h"

using namespace vocane::voix;

namespace {

// The segment as the engine plays it: repeated through the output filter
// (the builder pre-compensates that filter), read from sample L/4 on.
std::vector<double> depuisFermeture(const std::vector<std::int8_t> &s)
{
    const int l = static_cast<int>(s.size());
    std::vector<double> filtre(l);
    double x1 = 0, y1 = 0;
    for (int tour = 0; tour < 8; ++tour)
        for (int k = 0; k < l; ++k) {
            double y = s[k] - x1 + POLE_SORTIE * y1;
            x1 = s[k];
            y1 = y;
            filtre[k] = y;
        }
    std::vector<double> r(l);
    for (int k = 0; k < l; ++k) r[k] = filtre[(k + indiceFermeture(l)) % l];
    return r;
}

double correlation(const std::vector<double> &a, const std::vector<double> &b, int decalage, int n)
{
    double ab = 0, aa = 0, bb = 0;
    for (int k = 8; k < n; ++k) {
        double x = a[k], y = b[k + decalage];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return ab / std::sqrt(aa * bb);
}

} // namespace

TEST(Synthese, PeriodsOfDifferentLengthsStartAtTheSameGlottalPhase)
{
    const Voix &v = voixBaryto();
    for (const char *nom : {"a", "i", "u", "m", "l"}) {
        const Timbre &t = v.timbres.at(nom);
        auto reference = depuisFermeture(rendreSegment(t, 90, 1).echantillons);
        // Jitter and the pitch of the pauses' lists use lengths near the default;
        // far from it the open phase changes the waveform itself (the exact
        // closure position at any length is checked below).
        for (int l : {84, 91, 96, 100}) {
            auto autre = depuisFermeture(rendreSegment(t, l, 1).echantillons);
            // The open phase lasts a share of the period, so the waveforms differ
            // a little before the closure; the best match stays within 2 samples.
            int meilleur = 0;
            for (int d = -8; d <= 8; ++d)
                if (correlation(reference, autre, d, 40) > correlation(reference, autre, meilleur, 40)) meilleur = d;
            EXPECT_LE(std::abs(meilleur), 2)
                << nom << ": period of " << l << " best aligned " << meilleur << " samples off";
            double auPhase = correlation(reference, autre, 0, 40);
            EXPECT_GT(auPhase, 0.8) << nom << " at " << l;
        }
    }
}

TEST(Synthese, TheClosureExcitationFallsOnSampleLOver4)
{
    // A single very wide formant rings for only a few samples: the glottal
    // closure shows as the largest jump between neighbours.
    Timbre t;
    t.nom = "large";
    t.formants = {1500};
    t.largeurs = {3000};
    t.voisement = 1;
    for (int l : {64, 90, 131}) {
        auto s = rendreSegment(t, l, 3).echantillons;
        int plusGrand = 0, ou = -1;
        for (int k = 0; k < l; ++k) {
            int saut = std::abs(s[k] - s[(k + l - 1) % l]);
            if (saut > plusGrand) {
                plusGrand = saut;
                ou = k;
            }
        }
        EXPECT_NEAR(ou, indiceFermeture(l), 2) << "length " << l;
    }
}

TEST(Synthese, NoisePeriodsOfAHeldFricativeAllDiffer)
{
    const Voix &v = voixBaryto();
    for (const char *nom : {"s.tenue", "S.tenue", "f.tenue", "z.tenue"}) {
        const Serie *serie = v.series.trouver(nom);
        ASSERT_NE(serie, nullptr);
        ASSERT_GE(serie->segments.size(), 6u);
        for (std::size_t i = 0; i < serie->segments.size(); ++i)
            for (std::size_t j = i + 1; j < serie->segments.size(); ++j) {
                const auto &a = v.segments[serie->premier + i];
                const auto &b = v.segments[serie->premier + j];
                ASSERT_EQ(a.size(), b.size());
                std::vector<double> x(a.begin(), a.end()), y(b.begin(), b.end());
                // Voiced fricatives share their voicing; the noise must still differ.
                EXPECT_LT(correlation(x, y, 0, static_cast<int>(x.size())), std::string(nom) == "z.tenue" ? 0.97 : 0.5)
                    << nom << " " << i << " and " << j;
                EXPECT_NE(a, b);
            }
    }
}

TEST(Synthese, SegmentsHaveNoDirectCurrentAndStayWithinTheirPeak)
{
    const Voix &v = voixBaryto();
    for (std::size_t n = 0; n < v.segments.size(); ++n) {
        const auto &s = v.segments[n];
        double somme = 0;
        int crete = 0;
        for (auto e : s) {
            somme += e;
            crete = std::max(crete, std::abs(static_cast<int>(e)));
        }
        if (s.empty()) continue;
        EXPECT_LE(std::abs(somme / static_cast<double>(s.size())), 1.0) << "segment " << n;
        EXPECT_LE(crete, static_cast<int>(CRETE_MAX) + 1) << "segment " << n;
    }
}

// A ramped segment keeps the level of the flat one from its closure on, then
// moves over the open phase that precedes the next closure; the louder end
// stays at full level. Read from the closure, the first samples carry the
// closure's level and the last ones the end's.
TEST(Synthese, ARampedSegmentEndsAtItsRatioOfTheLevelAtItsClosure)
{
    const Voix &v = voixBaryto();
    const Timbre &a = v.timbres.at("a");
    auto efficace = [](const std::vector<std::int8_t> &s, int de, int jusque) {
        const int l = static_cast<int>(s.size());
        double e = 0;
        for (int q = de; q < jusque; ++q) e += std::pow(s[(q + indiceFermeture(l)) % l], 2);
        return std::sqrt(e / (jusque - de));
    };
    const auto plat = rendreSegment(a, 90, 1).echantillons;
    const double tete = efficace(plat, 0, 12), fin = efficace(plat, 84, 90);
    struct {
        double rampe, tete, fin; // expected levels against the flat segment's
    } cas[] = {{0.65, 1.0, 0.65}, {2.0, 0.5, 1.0}};
    for (const auto &c : cas) {
        const auto s = rendreSegment(a, 90, 1, 0, c.rampe).echantillons;
        EXPECT_NEAR(efficace(s, 0, 12) / tete, c.tete, 0.06) << "rampe " << c.rampe;
        EXPECT_NEAR(efficace(s, 84, 90) / fin, c.fin, 0.06) << "rampe " << c.rampe;
    }
}

TEST(Synthese, SilenceIsZeroAndTheSameSeedGivesTheSameNoise)
{
    Timbre silence;
    silence.silence = true;
    for (auto e : rendreSegment(silence, 90, 5).echantillons) EXPECT_EQ(e, 0);
    const Voix &v = voixBaryto();
    EXPECT_EQ(rendreSegment(v.timbres.at("s"), 90, 42).echantillons,
              rendreSegment(v.timbres.at("s"), 90, 42).echantillons);
}

namespace {

// Segments rang 0..n-1 of one noisy timbre, concatenated in the order the
// engine plays them: each from sample L/4 on, cyclically.
std::vector<double> bruitEnchaine(const Timbre &t, int longueur, int n)
{
    std::vector<double> x;
    for (int r = 0; r < n; ++r) {
        auto s = rendreSegment(t, longueur, 77, r).echantillons;
        for (int k = 0; k < longueur; ++k) x.push_back(s[(k + indiceFermeture(longueur)) % longueur]);
    }
    return x;
}

Timbre friction(std::vector<Bande> bandes)
{
    Timbre t;
    t.nom = "essai";
    t.friction = 1;
    t.bandes = std::move(bandes);
    return t;
}

// Mean power (dB) of x within +-100 Hz of a frequency, Hann window.
double niveauAutour(const std::vector<double> &x, double frequence)
{
    const double n = static_cast<double>(x.size());
    double somme = 0;
    int bins = 0;
    for (double f = frequence - 100; f <= frequence + 100; f += FREQUENCE_ECHANTILLONNAGE / n) {
        double re = 0, im = 0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            double w = 0.5 - 0.5 * std::cos(2 * M_PI * k / n);
            re += w * x[k] * std::cos(2 * M_PI * f * k / FREQUENCE_ECHANTILLONNAGE);
            im += w * x[k] * std::sin(2 * M_PI * f * k / FREQUENCE_ECHANTILLONNAGE);
        }
        somme += re * re + im * im;
        ++bins;
    }
    return 10 * std::log10(somme / bins);
}

} // namespace

TEST(Synthese, FricationBandsOfEqualGainComeOutEquallyLoudWhateverTheirFrequency)
{
    // A resonator of unity gain at 0 Hz is about 20 dB stronger at 4 kHz
    // than at 1 kHz for the same bandwidth: the gain must be the band's own.
    for (double aigu : {-6.0, 0.0}) {
        auto x = bruitEnchaine(friction({{1000, 200, 0}, {4000, 200, aigu}}), 90, 40);
        EXPECT_NEAR(niveauAutour(x, 4000) - niveauAutour(x, 1000), aigu, 3.0)
            << "band at 4 kHz set to " << aigu << " dB";
    }
}

TEST(Synthese, NoiseRunsOnFromOneSegmentOfASeriesToTheNext)
{
    // A narrow band of noise moves little from one sample to the next; a
    // seam where one segment's noise stops and another's starts jumps.
    auto x = bruitEnchaine(friction({{800, 80, 0}}), 90, 12);
    double dedans = 0, joint = 0;
    for (std::size_t k = 1; k < x.size(); ++k) {
        double saut = std::abs(x[k] - x[k - 1]);
        (k % 90 == 0 ? joint : dedans) = std::max(k % 90 == 0 ? joint : dedans, saut);
    }
    EXPECT_LE(joint, dedans * 1.2) << "largest jump at a seam " << joint << ", inside the segments " << dedans;
}
