// The stop protocol across threads: a speaking thread streams to a simulated
// card whose waits take real time, while a host thread polls the word index
// and then raises the stop flag and waits, as vocStop does.
#include "interface/moteur.h"
#include "peripherique_simule.h"
#include "son/sortie_son.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vocane::essais {
namespace {

TEST(ArretEntreFils, LaParoleSArreteEtLIndexResteCoherent)
{
    moteur.partage.fixerArret(0);
    moteur.partage.fixerCompteMarques(30);
    moteur.partage.fixerIndexMot(1);

    CarteSimulee carte;
    // Each wait lets its frames go by at ten times real speed.
    carte.surAttente = [&carte](int32_t n) {
        std::this_thread::sleep_for(std::chrono::microseconds(n * 10));
        carte.avancer(n);
    };
    std::atomic<bool> refuse{false};
    std::atomic<int> pousses{0};
    std::thread parole([&] {
        SortieSon sortie(vocane::moteur.partage, 10000, 1, 16, peripheriqueSimule(carte));
        ASSERT_TRUE(sortie.estPret());
        sortie.marquerFin(false);
        for (int i = 0; i < 600000; ++i) { // a minute: the stop comes long before
            if (i % 1000 == 999)
                moteur.partage.fixerCompteMarques(static_cast<int16_t>(moteur.partage.compteMarques() - 1));
            if (!sortie.pousserEchantillon(static_cast<int16_t>(i & 0x3FF))) {
                refuse = true;
                break;
            }
            ++pousses;
        }
        sortie.viderSortie(); // the flag is still up: returns at once
    });

    int16_t precedent = 30;
    bool aBouge = false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limite) {
        const int16_t i = moteur.partage.indexMot();
        if (i != 1) {
            EXPECT_LE(i, precedent);
            EXPECT_GE(i, 1);
            precedent = i;
            if (i < 28) {
                aBouge = true;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    moteur.partage.fixerArret(1);
    parole.join();
    moteur.partage.fixerArret(0);
    EXPECT_TRUE(aBouge) << "the index followed the audio";
    EXPECT_TRUE(refuse);
    EXPECT_LT(pousses.load(), 600000);
    EXPECT_FALSE(carte.joue);
}

} // namespace
} // namespace vocane::essais
