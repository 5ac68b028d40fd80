// Normalisation, phonetic input and the translator's primitives.
#include "table_essai.h"

#include "interface/moteur.h"
#include "phonetique/phonetiseur.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace essai;
using vocane::Phonetiseur;

namespace vocane {
// The translator's seam for the tests of its two primitives: the input, the
// output and the pending code set by hand, the state read back.
struct EssaiPhonetiseur {
    Phonetiseur &p;
    void preparer(const uint8_t *entree, uint8_t *sortie, int32_t limite, int8_t enAttente = 0)
    {
        p.entree = entree;
        p.sortie = sortie;
        p.limite = limite;
        p.codeEnAttente = enAttente;
    }
    void emettreCode(int8_t code) { p.emettreCode(code); }
    uint8_t caractereSuivant() { return p.caractereSuivant(); }
    int32_t longueur() const { return p.longueur; }
    int8_t codeEnAttente() const { return p.codeEnAttente; }
    uint8_t classe() const { return p.classe; }
    int32_t position() const { return p.position; }
};
} // namespace vocane

namespace {

const std::string R(1, static_cast<char>(REPETITION));

class Normalisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableEssai t;
        t.pliage[0xE9 - 123] = 'E'; // é folds to E
        t.pliage[174 - 123] = 174;
        t.charger();
    }

    std::string normaliser(const std::string &texte, int32_t capacite = 4096)
    {
        const std::vector<uint8_t> entree = octetsDe(texte);
        std::vector<uint8_t> sortie(static_cast<std::size_t>(capacite), 0xCC);
        Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
        p.normaliser(entree.data(), sortie.data(), capacite);
        return reinterpret_cast<const char *>(sortie.data());
    }

    std::vector<int> phonetique(const std::string &texte)
    {
        const std::vector<uint8_t> entree = octetsDe(texte);
        std::vector<uint8_t> sortie(256, 0xCC);
        Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
        p.lirePhonetique(entree.data(), sortie.data(), 256);
        return {sortie.begin(),
                sortie.begin() + static_cast<long>(std::strlen(reinterpret_cast<char *>(sortie.data())))};
    }
};

TEST_F(Normalisation, FoldsCopiesAndCollapsesRuns)
{
    const struct {
        std::string texte, attendu;
    } cas[] = {
        {"", ""},
        {"Bonjour", "BONJOUR"},
        {"a\tb\nc", "A B C"},
        {"2024", "2024"},
        {"aaa", "3" + R + "A "},
        {"Brrrr", "B4" + R + "R "},
        {"aa", "AA"},
        {"............", "12" + R + ". "},
        {"aAa", "AAA"},          // raw bytes differ: no run
        {"111", "111"},          // digits never collapse
        {"   ", "   "},          // nor spaces
        {"\xE9\xE9\xE9", "EEE"}, // nor bytes above 127
        {"ab" + MARQUE + " c", "AB" + MARQUE + " C"},
        {"xx" + MARQUE + "x", "XX" + MARQUE + "X"}, // a run never spans a mark
    };
    for (const auto &c : cas) EXPECT_EQ(normaliser(c.texte), c.attendu) << c.texte;
}

TEST_F(Normalisation, LimitsKeepRoomForMarksRunsAndTheEndBeforeTheBufferEnds)
{
    // With a 10000-byte buffer: a word mark needs two bytes below 9999, a
    // collapsed run is only started below 9992 bytes, the NUL lands at 9999
    // at the latest.
    const struct {
        int avant;           // bytes already written (alternating A and B)
        std::string suite;   // what comes after them
        std::string attendu; // what the output ends with
    } cas[] = {
        {9997, MARQUE, MARQUE},
        {9998, MARQUE, "AB"},          // dropped
        {9991, "xxx", "3" + R + "X "}, // collapsed up to index 9994
        {9992, "xxx", "XXX"},          // copied one by one
        {9998, "xxx", "X"},            // while room remains
        {9999, "y", "BA"},             // the y finds no room
    };
    for (const auto &c : cas) {
        std::string prefixe;
        for (int i = 0; i < c.avant; ++i) prefixe += (i % 2 != 0) ? 'B' : 'A';
        const std::string r = normaliser(prefixe + c.suite, 10000);
        EXPECT_LE(r.size(), 9999u);
        EXPECT_EQ(r.substr(r.size() - c.attendu.size()), c.attendu) << c.avant << " " << c.suite;
    }
}

TEST_F(Normalisation, PhoneticInputGivesOneCodePerSign)
{
    const int A = 1 + 65, B = 2 + 65; // the letter table gives A code 1
    EXPECT_EQ(phonetique(""), std::vector<int>{});
    EXPECT_EQ(phonetique("a b"), (std::vector<int>{A, B}));
    EXPECT_EQ(phonetique("Ab"), (std::vector<int>{A, B}));
    EXPECT_EQ(phonetique(",:"), (std::vector<int>{92, 93}));
    EXPECT_EQ(phonetique("a" + MARQUE + "b"), (std::vector<int>{A, 95, B}));
    EXPECT_EQ(phonetique("0 9!?"), std::vector<int>{});                  // digits, space, punctuation dropped
    EXPECT_EQ(phonetique("\xE9"), std::vector<int>{'E' - 'A' + 1 + 65}); // folded, then the letter's code
    EXPECT_EQ(phonetique("\xAE"), std::vector<int>{67});                 // 174 is code 2
    // Signs are the 23 characters from R - 30; the test table gives them 100 + k.
    EXPECT_EQ(phonetique(std::string(1, static_cast<char>(REPETITION - 30))), std::vector<int>{(100 + 65) % 256});
}

TEST(Primitives, PendingCodeIsWrittenOnlyAcrossTheBoundaryBetween9And10)
{
    const struct {
        int enAttente, code;
        std::vector<uint8_t> attendu;
    } cas[] = {
        {3, 15, {68, 80}},
        {3, 5, {70}},
        {12, 5, {77, 70}},
        {12, 15, {80}},
        {0, 15, {80}},
        {-1, 5, {70}},
        {12, -56, {77, 9}}, // a code from 128 up is negative, so below 10; 200 + 65
                            // wraps to 9
        {3, -56, {9}},
    };
    for (const auto &c : cas) {
        uint8_t sortie[8] = {};
        Phonetiseur phonetiseur(vocane::moteur.table, vocane::moteur.reglages);
        vocane::EssaiPhonetiseur p{phonetiseur};
        p.preparer(nullptr, sortie, 7, static_cast<int8_t>(c.enAttente));
        p.emettreCode(static_cast<int8_t>(c.code));
        EXPECT_EQ(std::vector<uint8_t>(sortie, sortie + p.longueur()), c.attendu) << c.enAttente << " " << c.code;
        EXPECT_EQ(p.codeEnAttente(), 0);
    }
}

TEST_F(Normalisation, ReadingPassesWordMarksToTheOutput)
{
    const std::vector<uint8_t> entree = octetsDe(MARQUE + MARQUE + "A");
    uint8_t sortie[8] = {};
    Phonetiseur phonetiseur(vocane::moteur.table, vocane::moteur.reglages);
    vocane::EssaiPhonetiseur p{phonetiseur};
    p.preparer(entree.data(), sortie, 7);
    EXPECT_EQ(p.caractereSuivant(), 'A');
    EXPECT_EQ(p.classe(), 1);
    EXPECT_EQ(p.longueur(), 2);
    EXPECT_EQ(sortie[0], 95);
    EXPECT_EQ(sortie[1], 95);
    // At the end the position stays and 0 keeps coming, with class 6.
    EXPECT_EQ(p.caractereSuivant(), 0);
    EXPECT_EQ(p.caractereSuivant(), 0);
    EXPECT_EQ(p.classe(), 6);
    EXPECT_EQ(p.position(), 5);
}

} // namespace
