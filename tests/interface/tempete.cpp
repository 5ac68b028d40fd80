// A storm through the public interface: four host threads call vocTexte,
// vocStop, vocIndex and vocPosLec at random, with the real data files, for a
// bounded time. Nothing may abort or deadlock, the index and the position
// stay in range, and every stop returns.
//
//   VOCANE_TEMPETE_SECONDES   how long the storm lasts (default 3)
//   VOCANE_TEMPETE_SON        1: sound output on (needs a sound device)
//
// Prints the calls made and the greatest stop time.
#include "fichiers.h"

#include "commun/marques_mots.h"
#include "interface/moteur.h"
#include "interface/vocane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// Reads an integer setting from the environment. An unset or empty variable gives the default, and
// text that atoi cannot parse gives 0.
int variable(const char *nom, int defaut)
{
    const char *v = std::getenv(nom);
    return v != nullptr && v[0] != 0 ? std::atoi(v) : defaut;
}

// Texts of every kind the engine meets, the longest a few hundred words.
std::vector<std::string> textes()
{
    std::vector<std::string> t = {
        "",
        "Bonjour.",
        "coucou c'est moi",
        "nversionvoc",
        "Il est 17 h 42, le 3 mars 2024 ; 1 000 000 € à 12,5 %.",
        "Le petit chat dort sur le canapé, et la pluie tombe doucement sur les toits de la ville.",
        "Bonjour, je m'appelle Vocane. Quelle heure est-il ?",
        "\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage", // UTF-8
        "bãojqr",
    };
    std::string long_;
    // Forty sentences, each carrying its loop number, make the long text of a few hundred words.
    // It uses single bytes rather than UTF-8 sequences, so both encodings are sent.
    for (int i = 0; i < 40; ++i) long_ += "Le train num\xE9ro " + std::to_string(i) + " partira \xE0 l'heure. ";
    t.push_back(long_);
    return t;
}

// Totals shared by the four hosts and read after they are joined. The atomics are updated from
// every thread. Each duration list is written only by the thread whose number indexes it, so the
// vectors need no lock.
struct Bilan {
    std::atomic<long> appels{0};
    std::atomic<long> arrets{0};
    std::atomic<long> arretMaxUs{0};
    std::atomic<long> texteMaxUs{0};
    std::vector<long> dureesArret[4]; // microseconds, one list per thread
};

// Keeps the greatest value without a lock. A failed compare_exchange_weak reloads m, and the loop
// goes on only while v is still greater. With m = 500, v = 700 stores 700, while v = 300 leaves
// 500; a larger value stored meanwhile by another thread ends the loop.
void retenirMax(std::atomic<long> &max, long v)
{
    long m = max.load();
    while (v > m && !max.compare_exchange_weak(m, v)) {
    }
}

TEST(Tempete, QuatreFilsAppellentLInterfaceAuHasard)
{
    const int secondes = variable("VOCANE_TEMPETE_SECONDES", 3);
    const int son = variable("VOCANE_TEMPETE_SON", 0) != 0 ? 1 : 0;
    // The engine is started before any host thread calls the interface, and arreterMoteur at the
    // end pairs with it.
    vocane::demarrerMoteur(); // the data files next to the program
    const std::vector<std::string> corpus = textes();
    Bilan bilan;
    std::atomic<bool> fin{false};

    auto hote = [&](int numero) {
        // Each host seeds its own generator with 1234 plus its number, so each thread's sequence
        // of draws repeats from run to run; the interleaving between threads does not.
        std::mt19937 alea(1234u + static_cast<unsigned>(numero));
        const std::string wave = essai::cheminTemporaire("tempete-" + std::to_string(numero) + ".wav");
        while (!fin.load()) {
            // Of the eight outcomes, two speak, one stops, three read the index and two read the
            // position.
            switch (alea() % 8) {
            case 0:
            case 1: {
                const std::string &t = corpus[alea() % corpus.size()];
                // One text in three is written to this thread's own wave file, so two hosts never
                // write the same file.
                const bool versWave = alea() % 3 == 0;
                auto reglage = [&](int bas, int haut) {
                    // One time in three this gives -1, which keeps the current setting. Otherwise
                    // it draws uniformly in [bas, haut]: for reglage(-3, 20) the span is 24,
                    // giving -3 to 20, so out-of-range values also reach the clamping.
                    return alea() % 3 == 0 ? -1 : bas + static_cast<int>(alea() % static_cast<unsigned>(haut - bas + 1));
                };
                const auto debut = Horloge::now();
                vocTexte(t.c_str(), reglage(-3, 20), reglage(-2, 15), reglage(0, 15), alea() % 10 == 0 ? 1 : 0,
                         reglage(0, 2), reglage(0, 1), son, versWave ? 1 : 0, versWave ? wave.c_str() : nullptr);
                retenirMax(bilan.texteMaxUs, static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                                   Horloge::now() - debut).count()));
                break;
            }
            case 2: {
                const auto debut = Horloge::now();
                vocStop();
                const long us = static_cast<long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(Horloge::now() - debut).count());
                retenirMax(bilan.arretMaxUs, us);
                bilan.dureesArret[numero].push_back(us);
                ++bilan.arrets;
                break;
            }
            case 3:
            case 4:
            case 5: {
                const short i = vocIndex();
                EXPECT_GE(i, 0);
                // The upper bound is inclusive: the index may equal MAX_MARQUES.
                EXPECT_LE(i, vocane::MAX_MARQUES);
                break;
            }
            default: {
                const short p = vocPosLec();
                EXPECT_TRUE(p == -1 || (p >= 0 && p <= vocane::MAX_SOURCE_MARQUEE)) << p;
                break;
            }
            }
            ++bilan.appels;
            // One pass in four sleeps up to 3 ms, so calls land at varied moments of a speaking
            // run.
            if (alea() % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(alea() % 3000));
        }
        std::remove(wave.c_str());
    };

    std::vector<std::thread> fils;
    for (int k = 0; k < 4; ++k) fils.emplace_back(hote, k);

    // A watchdog: the calls must keep returning until every thread is done
    // (a deadlock stops them).
    std::atomic<bool> termine{false};
    // Every 50 ms the watchdog compares the call count with the last one seen. If the count stays
    // unchanged for over 60 s, it aborts the process, so a deadlock fails the run instead of
    // hanging it.
    std::thread garde([&] {
        long vus = -1;
        auto dernierProgres = Horloge::now();
        while (!termine.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long n = bilan.appels.load();
            if (n != vus) {
                vus = n;
                dernierProgres = Horloge::now();
            } else if (Horloge::now() - dernierProgres > std::chrono::seconds(60)) {
                std::fprintf(stderr, "no call has returned for 60 s: deadlock\n");
                std::abort();
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(secondes));
    fin = true;
    for (auto &f : fils) f.join();
    // termine is set only after the hosts are joined, so the watchdog also covers the joins.
    termine = true;
    garde.join();

    // After the storm, one more stop must leave the engine idle: index 0 and no position.
    vocStop();
    EXPECT_EQ(vocIndex(), 0);
    EXPECT_EQ(vocPosLec(), -1);
    EXPECT_GT(bilan.arrets.load(), 0);
    std::vector<long> arrets;
    for (const auto &d : bilan.dureesArret) arrets.insert(arrets.end(), d.begin(), d.end());
    std::sort(arrets.begin(), arrets.end());
    // This is a lower nearest-rank percentile on the sorted list, taking element (size - 1) * c /
    // 100. With 201 stops, the median is element 100 and the 99th percentile is element 198,
    // converted from microseconds to milliseconds. With no stops it gives 0.
    auto centile = [&](std::size_t c) { return arrets.empty() ? 0.0 : arrets[(arrets.size() - 1) * c / 100] / 1000.0; };
    std::printf("tempete: %d s, son %s, %ld appels, %ld arrets ; vocStop median %.1f ms, 99e centile %.1f ms, "
                "le plus long %.1f ms ; vocTexte le plus long %.1f ms\n",
                secondes, son ? "oui" : "non", bilan.appels.load(), bilan.arrets.load(), centile(50), centile(99),
                bilan.arretMaxUs.load() / 1000.0, bilan.texteMaxUs.load() / 1000.0);
    vocane::arreterMoteur();
}

} // namespace
