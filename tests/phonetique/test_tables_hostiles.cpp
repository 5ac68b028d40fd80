// Damaged or hostile tables: the translation ends cleanly with what it has
// produced, reads nothing outside the body and never runs without end.
#include "table_essai.h"

#include "interface/moteur.h"
#include "phonetique/phonetiseur.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

// Without a loaded table, each of the three entry points must still end its output with a zero in
// the first byte.
TEST(TablesHostiles, NoTableGivesEmptyStrings)
{
    // A path that cannot exist leaves the global table unloaded for the rest of this test.
    vocane::moteur.table.chargerTable("/nonexistent/Vocane.tab");
    ASSERT_FALSE(vocane::moteur.table.chargee());
    const std::vector<uint8_t> entree = octetsDe("Bonjour 12" + MARQUE);
    uint8_t sortie[64];
    vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
    for (int i = 0; i < 3; ++i) {
        // Refilled with 0xCC before each call, so a zero in the first byte can only have been
        // written by that call.
        std::fill(std::begin(sortie), std::end(sortie), 0xCC);
        if (i == 0) p.lirePhonetique(entree.data(), sortie, 64);
        if (i == 1) p.normaliser(entree.data(), sortie, 64);
        if (i == 2) p.appliquerRegles(entree.data(), sortie, 64);
        EXPECT_EQ(sortie[0], 0) << i;
    }
}

// Cases on the standard table in which one list (or word) is replaced by
// broken data; each gives the output produced before the fault.
TEST(TablesHostiles, BrokenRuleDataEndsTheTranslation)
{
    // Each case damages the table through casser before charger, then checks that the translation
    // stops with the output made up to the fault.
    const struct {
        const char *nom;
        std::function<void(TableEssai &)> casser;
        std::string texte, attendu;
    } cas[] = {
        {"list without a matching rule, at the end of the body",
         [](TableEssai &t) {
             // C's list is laid at the very end of the body with one rule, for Q, so the search
             // for C in ABCD passes that rule and reaches the end of the body.
             t.aLaFin([&t](Assembleur &a) {
                 a.placer(*t.listes['C']);
                 a.regle('Q', {}, FIN, t.suite);
             });
             // The callback reads listes['C'] only when it runs, so it places this fresh label.
             t.listes['C'] = t.a.etiquette();
         },
         "ABCD", "a b"},
        {"rule operand outside the body",
         [](TableEssai &t) {
             t.listePour('C');
             // regleBrute writes the operand unchecked; the 7 is emitted before the LISTE target
             // beyond the body is followed, so it stays in the output.
             t.a.regleBrute(8, {7}, LISTE, 0x7FFF);
         },
         "ABCD", "a b (7)"},
        {"rule operand inside the header",
         [](TableEssai &t) {
             t.listePour('C');
             // Offset 10 points into the header, not into rule data.
             t.a.regleBrute(8, {7}, QUEUE, 10);
         },
         "ABCD", "a b (7)"},
        {"negative rule operand",
         [](TableEssai &t) {
             t.listePour('C');
             // A negative offset points before the body.
             t.a.regleBrute(8, {7}, FIN, -2);
         },
         "ABCD", "a b (7)"},
        {"record whose next-list table lies outside the body",
         [](TableEssai &t) {
             const auto r = t.a.etiquette();
             t.listePour('C');
             t.a.regle(8, {7}, FIN, r);
             t.a.placer(r);
             // A record byte of 0, then a next-list table offset far past the body.
             t.a.octet(0).mot(0x7F00);
         },
         "ABCD", "a b (7)"},
        {"operand cut by the end of the body",
         [](TableEssai &t) {
             t.aLaFin([&t](Assembleur &a) {
                 a.placer(*t.listes['C']);
                 // The body ends one byte into FIN's operand.
                 a.octets({8, 7, FIN, 0x10});
             });
             t.listes['C'] = t.a.etiquette();
         },
         "ABCD", "a b (7)"},
        {"number word without its 80 at the end of the body",
         [](TableEssai &t) {
             t.aLaFin([](Assembleur &a) {
                 // The hundred word is pointed at bytes with no FIN after them, so its codes run
                 // up to the end of the body.
                 a.entete(Champ::cent, a.marque());
                 a.octets({59, 59});
             });
         },
         "A 123", "a H1 H1"},
        {"number word whose 80 is the last byte",
         [](TableEssai &t) {
             t.aLaFin([](Assembleur &a) {
                 a.entete(Champ::cent, a.marque());
                 a.octets({59, FIN});
             });
         },
         "A 123", "a H1"},
    };
    // A fresh TableEssai for each case, so no damage carries over to the next one.
    for (const auto &c : cas) {
        TableEssai t;
        c.casser(t);
        t.charger();
        EXPECT_EQ(traduire(c.texte), c.attendu) << c.nom;
    }

    // A header offset outside the body is refused at load: the table stays
    // empty and the translation gives nothing.
    TableEssai t;
    // 0x7000 lies past the body, so charger refuses the table and raisonRefus names the zero-table
    // field.
    t.aLaFin([](Assembleur &a) { a.enteteValeur(Champ::zero, 0x7000); });
    t.charger();
    EXPECT_FALSE(vocane::moteur.table.chargee());
    EXPECT_NE(std::string(vocane::moteur.table.raisonRefus()).find("table zéro (octet 18"), std::string::npos)
        << vocane::moteur.table.raisonRefus();
    EXPECT_EQ(traduire("A 007"), "");
}

TEST(TablesHostiles, EndlessLoopsAreCutByTheStepBudget)
{
    const struct {
        const char *nom;
        std::function<void(TableEssai &)> casser;
    } cas[] = {
        {"a follow string that backtracks forever",
         [](TableEssai &t) {
             // C matches exactly, then the follow string Q fails on the next C and backtracks to
             // the LISTE rule, which searches B's list again.
             const auto liste = t.listePour('B');
             const auto chaine = t.a.etiquette();
             t.a.regle('C', {}, SUITE, chaine);
             t.a.regle(8, {}, LISTE, liste);
             t.a.placer(chaine);
             t.a.suite("Q", {9}, FIN, t.suite);
         }},
        {"a list that sends the search back to itself",
         [](TableEssai &t) {
             const auto liste = t.listePour('B');
             // The class-8 rule sends B's search back to the start of B's own list.
             t.a.regle(8, {}, LISTE, liste);
         }},
        {"a tail that continues into itself",
         [](TableEssai &t) {
             const auto queue = t.a.etiquette();
             t.listePour('B');
             t.a.regle(8, {}, QUEUE, queue);
             t.a.placer(queue);
             // The tail emits 9 and then continues at itself.
             t.a.octets({9, QUEUE}).adresse(queue);
         }},
    };
    for (const auto &c : cas) {
        TableEssai t;
        c.casser(t);
        t.charger();
        const std::string texte = "AB" + std::string(2000, 'C');
        const std::vector<uint8_t> entree = octetsDe(texte);
        std::vector<uint8_t> sortie(512, 0xCC);
        vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
        p.appliquerRegles(entree.data(), sortie.data(), 512);
        EXPECT_TRUE(p.interrompue()) << c.nom;
        // At most 511 of the 512 bytes hold codes, leaving room for the terminating zero checked
        // next.
        EXPECT_LE(p.longueurEcrite(), 511) << c.nom;
        EXPECT_EQ(sortie[static_cast<std::size_t>(p.longueurEcrite())], 0) << c.nom;
        // A is emitted as its letter code before B enters the loop.
        EXPECT_EQ(sortie[0], 65 + CODE_LETTRE) << c.nom; // what came before the loop is kept
    }
}

// Class 8 makes K pass for a digit, so the number-word lookups take it as one.
TEST(TablesHostiles, ClassEightOnALetterIsReadAsADigitWithinBounds)
{
    TableEssai t;
    t.classes['K'] = 8;
    t.charger();
    // 'K' is stored as a digit: its word lookups land on other bytes of the
    // body or outside it, and are then refused (run under the sanitizers).
    const std::string r = traduire("K1K2K");
    EXPECT_LT(r.size(), 4096u);
}

} // namespace
