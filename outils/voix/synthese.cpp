#include "synthese.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "filtres.h"

namespace vocane::voix {

namespace {

constexpr int PERIODES_REGLAGE = 30; // periods run before the one that is kept
constexpr double BOOST_MAX = 2.5;    // largest low-frequency pre-emphasis

// Deterministic noise: a 32-bit linear congruential generator, four uniform
// draws summed for a roughly Gaussian value.
class Bruit {
public:
    explicit Bruit(std::uint32_t graine) : etat_(graine * 2654435761u + 12345u) {}
    double suivant()
    {
        double s = 0;
        for (int i = 0; i < 4; ++i) {
            etat_ = etat_ * 1664525u + 1013904223u;
            s += static_cast<double>(etat_ >> 8) / 16777216.0 - 0.5;
        }
        return s;
    }

private:
    std::uint32_t etat_;
};

// KLGLOTT88 flow derivative (Klatt & Klatt, JASA 87, 1990): during the open
// phase the flow is a t^2 - b t^3; it closes abruptly at t = Te, the
// excitation that the voice aligns on.
double sourceGlottale(int t, int te)
{
    if (t >= te) return 0.0;
    double x = static_cast<double>(t) / te;
    return 2.0 * x - 3.0 * x * x;
}

double moyenne(const std::vector<double> &v)
{
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

double efficace(const std::vector<double> &v)
{
    double s = 0;
    for (double x : v) s += x * x;
    return v.empty() ? 0 : std::sqrt(s / static_cast<double>(v.size()));
}

void normer(std::vector<double> &v)
{
    double m = moyenne(v);
    for (double &x : v) x -= m;
    double e = efficace(v);
    if (e > 0)
        for (double &x : v) x /= e;
}

// The cascade of the vocal tract: nasal pole and zero, then the formants.
struct Conduit {
    std::vector<Resonateur> formants;
    std::vector<Resonateur> pole;
    std::vector<AntiResonateur> zero;
    explicit Conduit(const Timbre &t)
    {
        if (t.poleNasal > 0) {
            pole.emplace_back(t.poleNasal, 100.0);
            zero.emplace_back(t.zeroNasal, 100.0);
        }
        for (std::size_t i = 0; i < t.formants.size(); ++i) formants.emplace_back(t.formants[i], t.largeurs[i]);
    }
    double filtrer(double x)
    {
        for (auto &z : zero) x = z.filtrer(x);
        for (auto &p : pole) x = p.filtrer(x);
        for (auto &f : formants) x = f.filtrer(x);
        return x;
    }
};

// The engine's output filter lowers the first formant region (-4 dB at
// 300 Hz); undo it, harmonic by harmonic, on an exactly periodic period.
// The gain is capped so that the fundamental is not boosted without limit.
void compenserSortie(std::vector<double> &periode)
{
    const int n = static_cast<int>(periode.size());
    std::vector<std::complex<double>> spectre(n);
    for (int m = 0; m < n; ++m) {
        std::complex<double> s = 0;
        for (int k = 0; k < n; ++k) s += periode[k] * std::polar(1.0, -2.0 * std::numbers::pi * m * k / n);
        spectre[m] = s;
    }
    spectre[0] = 0;
    for (int m = 1; m < n; ++m) {
        double w = 2.0 * std::numbers::pi * m / n;
        std::complex<double> g = 1.0 / reponseSortie(w);
        if (std::abs(g) > BOOST_MAX) g *= BOOST_MAX / std::abs(g);
        spectre[m] *= g;
    }
    for (int k = 0; k < n; ++k) {
        std::complex<double> s = 0;
        for (int m = 0; m < n; ++m) s += spectre[m] * std::polar(1.0, 2.0 * std::numbers::pi * m * k / n);
        periode[k] = s.real() / n;
    }
}

// RMS and peak of the period once repeated through the output filter.
void mesurerSortie(const std::vector<double> &periode, double &efficaceSortie, double &creteSortie)
{
    double xPrec = 0, yPrec = 0;
    efficaceSortie = 0;
    creteSortie = 0;
    const int n = static_cast<int>(periode.size());
    for (int tour = 0; tour < 6; ++tour)
        for (int k = 0; k < n; ++k) {
            double y = periode[k] - xPrec + POLE_SORTIE * yPrec;
            xPrec = periode[k];
            yPrec = y;
            if (tour == 5) {
                efficaceSortie += y * y;
                creteSortie = std::max(creteSortie, std::abs(y));
            }
        }
    efficaceSortie = std::sqrt(efficaceSortie / n);
}

} // namespace

Rendu rendreSegment(const Timbre &t, int longueur, std::uint32_t graine, int rang, double rampe)
{
    const int n = longueur;
    Rendu rendu;
    rendu.echantillons.assign(n, 0);
    if (t.silence || n == 0) return rendu;

    const int te = std::clamp(static_cast<int>(std::lround(t.ouverture * n)), 2, n - 1);
    // Cut so that the closure of the kept period lands on sample L/4; stretch
    // rang starts rang periods later (the voice is periodic, the noise runs on).
    const int debut = (PERIODES_REGLAGE - 1 + rang) * n + te - indiceFermeture(n);
    const int total = debut + 2 * n;
    // Sample k of the segment: from the stretch that the engine plays from
    // sample L/4 on, so samples below L/4 come one period later.
    auto source = [&](int k) { return debut + k + (k < indiceFermeture(n) ? n : 0); };

    std::vector<double> voix(n, 0.0), souffle(n, 0.0), friction(n, 0.0);
    Conduit conduitVoix(t), conduitSouffle(t);
    std::vector<Resonateur> bandes;
    std::vector<double> gains;
    for (const auto &b : t.bandes) {
        bandes.emplace_back(b.frequence, b.largeur);
        // The gain is the band's level at its own frequency.
        gains.push_back(std::pow(10.0, b.gain / 20.0) / bandes.back().gain(b.frequence));
    }
    Bruit bruit(graine);
    double inclinaison = 0;
    std::vector<double> voixLongue(total), souffleLong(total), frictionLong(total);
    for (int i = 0; i < total; ++i) {
        int phase = i % n;
        double g = sourceGlottale(phase, te);
        inclinaison = (1.0 - t.pente) * g + t.pente * inclinaison;
        voixLongue[i] = conduitVoix.filtrer(inclinaison);
        // Noise of a voiced sound is stronger while the glottis is open.
        double b = bruit.suivant() * (t.voisement > 0 && phase >= te ? 0.5 : 1.0);
        souffleLong[i] = conduitSouffle.filtrer(b);
        double f = 0;
        for (std::size_t k = 0; k < bandes.size(); ++k) f += gains[k] * bandes[k].filtrer(b);
        frictionLong[i] = f;
    }
    for (int k = 0; k < n; ++k) {
        voix[k] = voixLongue[source(k)];
        souffle[k] = souffleLong[source(k)];
        friction[k] = frictionLong[source(k)];
    }
    if (t.salve > 0) {
        // A burst starts where the engine starts reading (sample L/4) and decays.
        for (int k = 0; k < n; ++k) {
            int d = (k - indiceFermeture(n) + n) % n;
            double enveloppe = std::exp(-d / (t.salve * FREQUENCE_ECHANTILLONNAGE / 1000.0));
            souffle[k] *= enveloppe;
            friction[k] *= enveloppe;
        }
    }
    normer(voix);
    normer(souffle);
    normer(friction);
    if (t.voisement > 0) compenserSortie(voix);

    std::vector<double> s(n);
    for (int k = 0; k < n; ++k) s[k] = t.voisement * voix[k] + t.aspiration * souffle[k] + t.friction * friction[k];

    double efficaceSortie = 0, creteSortie = 0;
    mesurerSortie(s, efficaceSortie, creteSortie);
    double crete = 0;
    for (double x : s) crete = std::max(crete, std::abs(x));
    if (efficaceSortie <= 0) return rendu;
    double gain = EFFICACE_REFERENCE * std::pow(10.0, t.niveau / 20.0) / efficaceSortie;
    double plafond = CRETE_MAX / std::max(crete, creteSortie);
    if (gain > plafond) {
        gain = plafond;
        rendu.limite = true;
    }
    if (rampe != 1) {
        // In reading order (0 at the closure), level 1 then a raised cosine
        // to rampe over the te samples before the next closure; the louder
        // end at full level.
        const double aFermeture = rampe > 1 ? 1 / rampe : 1, aFin = rampe > 1 ? 1 : rampe;
        for (int k = 0; k < n; ++k) {
            const int q = (k - indiceFermeture(n) + n) % n;
            const double x = std::clamp(static_cast<double>(q - (n - te) + 1) / te, 0.0, 1.0);
            s[k] *= aFermeture + (aFin - aFermeture) * (0.5 - 0.5 * std::cos(std::numbers::pi * x));
        }
        // The ramp leaves a mean: a segment with direct current would step
        // the output whenever its weight changes.
        const double m = moyenne(s);
        for (double &v : s) v -= m;
    }
    for (int k = 0; k < n; ++k) {
        long v = std::lround(s[k] * gain);
        rendu.echantillons[k] = static_cast<std::int8_t>(std::clamp(v, -127L, 127L));
    }
    return rendu;
}

} // namespace vocane::voix
