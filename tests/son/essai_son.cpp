// Plays a synthetic utterance through the real sound output (ALSA's default
// device), the way the speaking thread does, and reports what a host sees:
// how soon the first frame is heard, the word index while it plays, and how
// long a stop takes. The same samples go to a WAVE file, so that a recording
// of the device can be compared with what was written.
//
//   essai_son --wave FICHIER [--mots N] [--arret MS] [--sobre] [--lent US]
//
// The utterance is N "words": chirps of 183 to 223 ms, each followed by 60 ms
// of silence and a word mark. With --arret, a host thread raises the stop
// flag MS milliseconds after the start and waits for the speaking thread, as
// vocStop does. --sobre leaves out the monitor and the polling of the word
// index, to measure the output's own processor time. --lent spends US
// microseconds on every 20 ms block, as a generator does (the synthetic one
// is instant, which hides a device that plays ahead of the writer). Results go to standard output as `name=value`
// lines; the exit status is 0 when the word index counted down as it should and the stop (if any) returned in time, 2
// when the device could not be opened, 1 otherwise.
#include "interface/moteur.h"
#include "son/peripherique_alsa.h"
#include "son/sortie_son.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int FREQUENCE = 10000;
constexpr int32_t ANNEAU = 10000; // the stream's ring, in frames

// The device the stream opens, kept so that a monitor can read its cursor
// (its calls are thread-safe) while the stream lives.
std::atomic<vocane::PeripheriqueAlsa *> peripheriqueSuivi{nullptr};

std::unique_ptr<vocane::PeripheriqueSon> fabriquerSuivi()
{
    auto p = std::make_unique<vocane::PeripheriqueAlsa>();
    peripheriqueSuivi = p.get();
    return p;
}

struct Mot {
    int debut; // first sample
    int fin;   // one past its last sample, silence included
};

std::vector<int16_t> synthetiser(int nombreMots, std::vector<Mot> &mots)
{
    std::vector<int16_t> s;
    for (int k = 0; k < nombreMots; ++k) {
        // Not whole blocks: word marks fall inside blocks, as in speech.
        const int duree = (183 + 20 * (k % 3)) * FREQUENCE / 1000;
        const double f0 = 250.0 + 40.0 * k;
        const double f1 = 3.0 * f0;
        const int debut = static_cast<int>(s.size());
        double phase = 0.0;
        for (int i = 0; i < duree; ++i) {
            const double f = f0 + (f1 - f0) * i / duree;
            phase += 2.0 * M_PI * f / FREQUENCE;
            const int bord = 100; // 10 ms raised-cosine edges
            double enveloppe = 1.0;
            if (i < bord)
                enveloppe = 0.5 - 0.5 * std::cos(M_PI * i / bord);
            else if (i >= duree - bord)
                enveloppe = 0.5 - 0.5 * std::cos(M_PI * (duree - i) / bord);
            s.push_back(static_cast<int16_t>(std::lround(9000.0 * enveloppe * std::sin(phase))));
        }
        s.insert(s.end(), 60 * FREQUENCE / 1000, 0);
        mots.push_back({debut, static_cast<int>(s.size())});
    }
    return s;
}

void ecrire32(std::FILE *f, uint32_t v)
{
    const unsigned char o[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(o, 4, 1, f);
}

void ecrireEntete(std::FILE *f, uint32_t echantillons)
{
    const uint32_t donnees = 2 * echantillons;
    std::fwrite("RIFF", 4, 1, f);
    ecrire32(f, 36 + donnees);
    std::fwrite("WAVEfmt ", 8, 1, f);
    ecrire32(f, 16);
    const unsigned char format[4] = {1, 0, 1, 0}; // PCM, mono
    std::fwrite(format, 4, 1, f);
    ecrire32(f, FREQUENCE);
    ecrire32(f, 2 * FREQUENCE);
    const unsigned char bloc[4] = {2, 0, 16, 0};
    std::fwrite(bloc, 4, 1, f);
    std::fwrite("data", 4, 1, f);
    ecrire32(f, donnees);
}

double ms(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Frames heard since the start, from the device's cursor (unwrapped: it is
// read far more often than once a ring).
struct Ecoute {
    std::mutex verrou;
    std::vector<std::pair<Horloge::time_point, int64_t>> points;
    int64_t total = 0;
    int32_t dernier = 0;

    int64_t entendusA(Horloge::time_point t)
    {
        std::lock_guard<std::mutex> g(verrou);
        int64_t n = 0;
        for (const auto &p : points) {
            if (p.first > t) break;
            n = p.second;
        }
        return n;
    }
    // When the cursor first reached frame `trame`, or the end of time.
    Horloge::time_point quand(int64_t trame)
    {
        std::lock_guard<std::mutex> g(verrou);
        for (const auto &p : points)
            if (p.second >= trame) return p.first;
        return Horloge::time_point::max();
    }
};

} // namespace

int main(int argc, char **argv)
{
    std::string nomWave;
    int nombreMots = 12;
    int arretMs = -1;
    bool sobre = false; // no monitor and no index polling: only the output's own cost
    int lentUs = 0;     // time spent making each block, as a real generator does
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--wave" && i + 1 < argc)
            nomWave = argv[++i];
        else if (a == "--mots" && i + 1 < argc)
            nombreMots = std::atoi(argv[++i]);
        else if (a == "--arret" && i + 1 < argc)
            arretMs = std::atoi(argv[++i]);
        else if (a == "--sobre")
            sobre = true;
        else if (a == "--lent" && i + 1 < argc)
            lentUs = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "essai_son: unknown argument %s\n", a.c_str());
            return 1;
        }
    }
    if (nomWave.empty() || nombreMots < 1 || nombreMots > 1000) {
        std::fprintf(stderr, "usage: essai_son --wave FILE [--mots N] [--arret MS]\n");
        return 1;
    }

    std::vector<Mot> mots;
    const std::vector<int16_t> signal = synthetiser(nombreMots, mots);

    using vocane::moteur;
    vocane::fixerFabriquePeripherique(fabriquerSuivi);
    moteur.partage.fixerArret(0);
    moteur.partage.fixerCompteMarques(static_cast<int16_t>(nombreMots)); // as marquerMots does
    moteur.partage.fixerIndexMot(1);                                     // as the speaking thread does

    std::unique_ptr<vocane::SortieSon> sortie;
    std::atomic<bool> pret{false};
    std::atomic<bool> finParole{false};
    std::atomic<int> ecrits{0};
    const Horloge::time_point debut = Horloge::now();
    Horloge::time_point finPousse{}, finVidange{};

    // The speaking thread: what parler does with a stream.
    std::thread parole([&] {
        {
            std::lock_guard<std::mutex> g(moteur.partage.verrouProgression);
            sortie = std::make_unique<vocane::SortieSon>(vocane::moteur.partage, FREQUENCE, 1, 16);
        }
        pret = sortie->estPret();
        if (pret) {
            sortie->marquerFin(false);
            bool arrete = false;
            size_t mot = 0;
            for (size_t i = 0; i < signal.size() && !arrete; ++i) {
                ++ecrits; // written to the WAVE file, then pushed, as the generator does
                if (lentUs > 0 && i % 200 == 0) std::this_thread::sleep_for(std::chrono::microseconds(lentUs));
                arrete = !sortie->pousserEchantillon(signal[i]);
                if (mot < mots.size() && static_cast<int>(i) + 1 == mots[mot].fin) {
                    moteur.partage.fixerCompteMarques(static_cast<int16_t>(moteur.partage.compteMarques() - 1));
                    ++mot;
                }
            }
            finPousse = Horloge::now();
            if (!arrete) sortie->viderSortie();
        }
        finVidange = Horloge::now();
        finParole = true;
    });

    // The monitor: the frame being heard, every millisecond.
    Ecoute ecoute;
    std::atomic<bool> finEcoute{false};
    std::thread suivi([&] {
        while (!finEcoute && !sobre) {
            vocane::PeripheriqueAlsa *p = peripheriqueSuivi.load();
            uint32_t octets = 0;
            if (p != nullptr && p->lireCurseur(octets) == vocane::ResultatSon::reussi) {
                const int32_t c = static_cast<int32_t>(octets / 2);
                std::lock_guard<std::mutex> g(ecoute.verrou);
                int32_t pas = c - ecoute.dernier;
                if (pas < -ANNEAU / 2) pas += ANNEAU;
                if (pas > 0) {
                    ecoute.total += pas;
                    ecoute.dernier = c;
                    ecoute.points.emplace_back(Horloge::now(), ecoute.total);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    // The host: polls the word index, and stops when asked to.
    std::vector<std::pair<Horloge::time_point, int16_t>> indices;
    double arretDureeMs = -1.0;
    Horloge::time_point tArret{};
    int16_t precedent = moteur.partage.indexMot();
    if (sobre) parole.join();
    while (!finParole) {
        const int16_t i = moteur.partage.indexMot();
        if (i != precedent) {
            indices.emplace_back(Horloge::now(), i);
            precedent = i;
        }
        if (arretMs >= 0 && Horloge::now() - debut >= std::chrono::milliseconds(arretMs)) {
            tArret = Horloge::now();
            moteur.partage.fixerArret(1);
            parole.join();
            arretDureeMs = ms(Horloge::now() - tArret);
            moteur.partage.fixerArret(0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (parole.joinable()) parole.join();
    finEcoute = true;
    suivi.join();
    sortie.reset(); // releases the device
    peripheriqueSuivi = nullptr;
    const Horloge::time_point fin = Horloge::now();

    // The samples handed over before the end or the stop.
    std::FILE *wave = std::fopen(nomWave.c_str(), "wb");
    if (wave == nullptr) {
        std::fprintf(stderr, "essai_son: cannot create %s\n", nomWave.c_str());
        return 1;
    }
    const std::vector<int16_t> ecritsSignal(signal.begin(), signal.begin() + ecrits.load());
    ecrireEntete(wave, static_cast<uint32_t>(ecritsSignal.size()));
    for (int16_t e : ecritsSignal) {
        const uint16_t u = static_cast<uint16_t>(e);
        const unsigned char o[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
        std::fwrite(o, 2, 1, wave);
    }
    std::fclose(wave);

    if (!pret) {
        std::printf("peripherique=indisponible\n");
        return 2;
    }

    if (std::getenv("ESSAI_SON_TRACE") != nullptr)
        for (const auto &p : ecoute.points)
            std::fprintf(stderr, "%.1f %lld\n", ms(p.first - debut), static_cast<long long>(p.second));
    bool succes = true;
    const Horloge::time_point premier = ecoute.quand(1);
    std::printf("echantillons_ecrits=%d\n", ecrits.load());
    std::printf("demarrage_ms=%.1f\n", ms(premier - debut));
    std::printf("duree_ms=%.1f\n", ms(fin - debut));
    std::printf("vidange_ms=%.1f\n", ms(finVidange - finPousse));
    std::printf("liberation_ms=%.1f\n", ms(fin - finVidange));
    const Horloge::time_point finEntendue = ecoute.quand(static_cast<int64_t>(signal.size()));
    if (finEntendue != Horloge::time_point::max()) std::printf("fin_entendue_ms=%.1f\n", ms(finEntendue - debut));

    // The word index must count down from the number of words, one by one,
    // each change coming when that word's first frame is heard (less the
    // silence that ends the previous word, the block grain and the poll).
    int16_t attendu = static_cast<int16_t>(nombreMots);
    double retardMax = 0.0, retardSomme = 0.0;
    int retards = 0;
    for (const auto &[t, valeur] : indices) {
        if (valeur != attendu) {
            std::printf("erreur=index %d where %d was expected\n", valeur, attendu);
            succes = false;
            break;
        }
        const int k = nombreMots - valeur; // word being heard
        const Horloge::time_point entendu = ecoute.quand(k == 0 ? 1 : mots[k - 1].fin);
        if (entendu != Horloge::time_point::max()) {
            const double r = ms(t - entendu);
            retardMax = std::max(retardMax, r);
            retardSomme += r;
            ++retards;
        }
        --attendu;
    }
    if (arretMs < 0 && attendu != 0 && !sobre) {
        std::printf("erreur=the index stopped at %d\n", attendu + 1);
        succes = false;
    }
    std::printf("mots_vus=%d\n", nombreMots - attendu);
    if (retards > 0)
        std::printf("retard_index_moyen_ms=%.1f\nretard_index_max_ms=%.1f\n", retardSomme / retards, retardMax);

    if (arretMs >= 0) {
        std::printf("arret_ms=%.1f\n", arretDureeMs);
        std::printf("entendus_a_l_arret=%lld\n", static_cast<long long>(ecoute.entendusA(tArret)));
        std::printf("entendus_au_total=%lld\n", static_cast<long long>(ecoute.total));
        // Generous bound: a stop that waits for more than a few blocks is a
        // fault, whatever the load of the machine.
        if (arretDureeMs < 0 || arretDureeMs > 200.0) {
            std::printf("erreur=the stop took %.1f ms\n", arretDureeMs);
            succes = false;
        }
    }
    return succes ? 0 : 1;
}
