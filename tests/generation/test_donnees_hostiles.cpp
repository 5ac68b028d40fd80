// Damaged or hostile data: refused by the loaders, or else every utterance
// ends and nothing is read outside the loaded files (the sanitizer builds
// check the reads).
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "donnees_essai.h"
#include "interface/moteur.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Speaks with a watchdog: a generator that loops forever fails the run.
std::vector<int16_t> direBorne(const char *chaine, const char *cas)
{
    std::packaged_task<std::vector<int16_t>()> tache([chaine] { return essai::dire(chaine); });
    std::future<std::vector<int16_t>> resultat = tache.get_future();
    std::thread t(std::move(tache));
    if (resultat.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "%s: generation did not end\n", cas);
        std::_Exit(1);
    }
    t.join();
    return resultat.get();
}

struct CasHostile {
    const char *nom;
    std::function<void(essai::TableEssai &, essai::VoixEssai &)> abimer;
};

TEST(DonneesHostiles, EveryUtteranceEnds)
{
    const CasHostile cas[] = {
        {"list without a tail byte at the end of the table",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             t.listes[2] = {31, 31, 31};
         }},
        {"tail without an end byte at the end of the table",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             t.listes[2] = {31, 0x80 | 8, 8, 8};
         }},
        {"every weight 0 after the first element: periods of length 0 in debt",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             // At rate 0.5 the first element leaves the time credit negative
             // when the weights fall to 0; nothing would then move again.
             t.debit = 500;
             t.listes = {{31, 0, 0, 0x80}, {0, 0xC0}, {0, 0, 0xC0}};
         }},
        {"segments of length 0 only",
         [](essai::TableEssai &, essai::VoixEssai &v) {
             for (auto &s : v.segments) s.clear();
         }},
        {"list numbers beyond the list index",
         [](essai::TableEssai &t, essai::VoixEssai &) { t.toutesListes(250, 99, 77); }},
        {"segment numbers beyond the voice",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             for (auto &b : t.segmentsTenue) b = 200;
             for (auto &b : t.segmentsTransition) b = 255;
         }},
        {"stepping past segment 255",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             for (auto &b : t.segmentsTenue) b = 255;
             t.listes[2] = {31, 0x20 | 31, 0x20 | 31, 0xC0 | 16};
         }},
        {"classes beyond the grids",
         [](essai::TableEssai &t, essai::VoixEssai &) {
             for (int c = 0; c < 27; ++c) t.classes[c] = static_cast<uint8_t>(10 + c);
         }},
        {"no usable silence phoneme", [](essai::TableEssai &t, essai::VoixEssai &) { t.classes[27] = 200; }},
        {"pitch factor 0", [](essai::TableEssai &t, essai::VoixEssai &) { t.hauteur = 0; }},
        {"negative rate factor", [](essai::TableEssai &t, essai::VoixEssai &) { t.debit = -1000; }},
        {"tiny pitch factor: every period length overflows",
         [](essai::TableEssai &t, essai::VoixEssai &) { t.hauteur = 1; }},
        {"huge volume", [](essai::TableEssai &t, essai::VoixEssai &) { t.volume = 32767; }},
    };
    for (const CasHostile &c : cas) {
        SCOPED_TRACE(c.nom);
        essai::TableEssai t = essai::tableSimple();
        essai::VoixEssai v = essai::voixSimple();
        c.abimer(t, v);
        // The loaders may refuse the damaged file (and must then say why),
        // which leaves the engine silent; what they accept must end.
        if (!t.essayerCharger()) {
            EXPECT_STRNE(vocane::moteur.table.raisonRefus(), "");
        }
        v.charger();
        // Codes the table cannot place, mixed with ordinary ones.
        const std::vector<int16_t> e = direBorne("B\x01"
                                                 "C\x7f"
                                                 "D]E_F\xff"
                                                 "G",
                                                 c.nom);
        // No hostile data makes an utterance longer than a few seconds here.
        EXPECT_LT(e.size(), 200000u);
    }
    vocane::moteur.table.liberer();
    vocane::moteur.voix.liberer();
}

TEST(DonneesHostiles, NoDataFilesSpeakNothing)
{
    vocane::moteur.table.liberer();
    vocane::moteur.voix.liberer();
    EXPECT_TRUE(direBorne("BCD", "no data files").empty());
}

} // namespace
