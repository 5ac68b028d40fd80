// The pronouncing lexicon, from its readable source to the phonemes: the
// compiler turns IPA into codes and refuses what the engine could not say;
// the loader refuses a lexicon out of order or with codes it must not emit;
// the engine says a listed word as listed, with the liaisons around it, and
// keeps every word mark; the host cannot forge a pronunciation.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commun/tampons.h"
#include "donnees/annexe_langue.h"
#include "erreur.h"
#include "formats/annexe_format.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "lexique.h"
#include "modele.h"
#include "texte/conversion_utf8.h"

namespace ax = vocane::annexe;
using vocane::InventairePhonemes;
using namespace vocane::tab;

namespace {

const InventairePhonemes &inventaire()
{
    static const InventairePhonemes inv = InventairePhonemes::depuisTexte(
        "0 a a voyelle x\n1 E ɛ voyelle x\n2 @ ə voyelle x\n3 ~ - marque x\n4 o o voyelle x\n5 u u voyelle x\n"
        "9 2 ø voyelle x\n10 s s consonne x\n12 b b consonne x\n14 g ɡ consonne x\n17 z z consonne x\n18 t t consonne "
        "x\n19 k k consonne "
        "x\n"
        "25 l l consonne x\n26 R ʁ consonne x\n27 _ - silence x\n#nasale a ɑ̃\n",
        "phonemes.txt");
    return inv;
}

Source lire(const std::string &texte)
{
    Source s;
    lireLexiqueTexte(texte, "essai.lex", inventaire(), s);
    return s;
}

std::string erreurDe(const std::string &texte)
{
    try {
        lire(texte);
    } catch (const ErreurSource &e) {
        return e.what();
    }
    return "(no error)";
}

// The value of the single entry of a one-line lexicon, as codes + 65.
std::string valeur(const std::string &ligne)
{
    const Source s = lire(ligne);
    return s.annexe.size() == 1 ? s.annexe[0].valeur : "(none)";
}

// The annex of a source: magic, options, then its lexicon sections.
std::string annexeDe(const Source &s, uint16_t options)
{
    std::string a(ax::MAGIE_ANNEXE, ax::TAILLE_MAGIE);
    a += std::string{static_cast<char>(ax::OPTIONS), 2, 0, static_cast<char>(options & 0xFF),
                     static_cast<char>(options >> 8)};
    for (const auto &c : sectionsLexique(s)) {
        a += static_cast<char>(ax::LEXIQUE);
        a += static_cast<char>(c.size() & 0xFF);
        a += static_cast<char>(c.size() >> 8);
        a.append(c.begin(), c.end());
    }
    return a;
}

bool charger(vocane::AnnexeLangue &a, const std::string &octets)
{
    return a.charger(reinterpret_cast<const uint8_t *>(octets.data()), octets.size());
}

} // namespace

TEST(LexiqueSource, ApiEnCodes)
{
    struct Cas {
        const char *ligne, *attendu;
    };
    const Cas cas[] = {
        {"gala ɡala", "OAZA"},     // 14 0 25 0
        {"gala gala", "OAZA"},     // g is ɡ
        {"sol sɔl", "KEZ"},        // ɔ merged with o
        {"seul sœl", "KJZ"},       // œ with ø
        {"sang sɑ̃", "KDA"},        // the nasal marker, then its vowel
        {"kaa ka.ˈa ː", "TAA"},    // stress, length and syllable dots say nothing
        {"hasard 'azaʁ", "'ARA["}, // h aspiré
        {"sol sɔl +z", "KEZ+R"},   // liaison consonant
    };
    for (const auto &c : cas) EXPECT_EQ(valeur(c.ligne), c.attendu) << c.ligne;
    EXPECT_EQ(lire("# rien\n\n  \t# encore\n").annexe.size(), 0u);
    EXPECT_EQ(lire("Élan ɛlɑ̃\n").annexe[0].cle, "\xC9lan") << "keys are stored in Windows-1252";
}

TEST(LexiqueSource, RefuseCeQueLeMoteurNeDiraitPas)
{
    struct Cas {
        const char *texte, *message;
    };
    const Cas cas[] = {
        {"the ðə\n", "essai.lex:1: 'ð' in 'ðə' is not a phoneme of the inventory"},
        {"gala\n", "essai.lex:1: expected: WORD IPA"},
        {"gala ɡala\n\ngala ɡalɑ\n", "essai.lex:3: the word 'gala' is already in the lexicon at essai.lex:1"},
        {"gala ɡala +a\n", "the liaison '+a' must be one consonant"},
        {"gala ɡala +\n", "'+' must be followed by the liaison consonant"},
        {"中 a\n", "Windows-1252 lacks"},
        {"long aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", "takes 33 codes, more than 32"},
    };
    for (const auto &c : cas) {
        const auto e = erreurDe(c.texte);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.texte << e;
    }
}

TEST(LexiqueAnnexe, TrieCoupeEtRetrouveChaqueMot)
{
    // Enough entries for several sections of at most 65535 bytes, written
    // out of order: the compiler sorts them, the loader finds each.
    std::string texte;
    std::vector<std::string> mots;
    for (int i = 12000; i > 0; --i) {
        std::string m = "m" + std::to_string(i * 7919 % 100003);
        if (i % 3 == 0) m[0] = 'M';
        if (i % 5 == 0) m += "\xC3\xA9"; // é, above every ASCII byte
        mots.push_back(m);
        texte += m + " sala\n";
    }
    const Source s = lire(texte);
    const auto sections = sectionsLexique(s);
    ASSERT_GE(sections.size(), 2u);
    for (const auto &c : sections) EXPECT_LE(c.size(), ax::TAILLE_MAX_SECTION);

    vocane::AnnexeLangue a;
    ASSERT_TRUE(charger(a, annexeDe(s, ax::NORMALISATION)));
    EXPECT_TRUE(a.lexiqueActif());
    for (const auto &e : s.annexe) {
        const char *v = a.prononciation(e.cle.data(), e.cle.size());
        ASSERT_NE(v, nullptr) << e.cle;
        EXPECT_STREQ(v, "KAZA");
    }
    EXPECT_EQ(a.prononciation("m", 1), nullptr);
    EXPECT_EQ(a.prononciation("zzzzzz", 6), nullptr);
    a.liberer();
}

TEST(LexiqueAnnexe, RefuseLesClesEnDesordreEtNeDitPasUnePrononciationFausse)
{
    auto annexe = [](const std::string &contenu) {
        std::string a(ax::MAGIE_ANNEXE, ax::TAILLE_MAGIE);
        a += std::string{static_cast<char>(ax::LEXIQUE), static_cast<char>(contenu.size() & 0xFF),
                         static_cast<char>(contenu.size() >> 8)};
        return a + contenu;
    };
    vocane::AnnexeLangue a;
    ASSERT_TRUE(charger(a, annexe(std::string("ab\0AB\0ac\0'AB+R\0", 15))));
    EXPECT_TRUE(a.lexique());
    EXPECT_FALSE(a.lexiqueActif()) << "without normalisation the stage never writes it";
    struct Cas {
        const char *nom;
        std::string contenu;
    };
    // The order and the ends of the keys and values are checked at load: an
    // annex that breaks them is refused.
    const Cas desordres[] = {
        {"keys out of order", std::string("ac\0AB\0ab\0AB\0", 12)},
        {"the same key twice", std::string("ab\0AB\0ab\0AB\0", 12)},
        {"an empty key", std::string("\0AB\0", 4)},
        {"a value without its end", std::string("ab\0AB", 5)},
        {"a key without its value", std::string("ab\0AB\0ac", 9)},
    };
    for (const auto &c : desordres) EXPECT_FALSE(charger(a, annexe(c.contenu))) << c.nom;
    EXPECT_FALSE(a.presente());
    // A pronunciation is checked when its word is found: one that is not
    // sound is never said.
    const Cas fautes[] = {
        {"no sound", std::string("ab\0\0", 4)},
        {"the h aspiré alone", std::string("ab\0'\0", 5)},
        {"the word mark", std::string("ab\0A_B\0", 7)},
        {"a code of 64", std::string("ab\0A\x81\0", 6)},
        {"a liaison without its code", std::string("ab\0AB+\0", 7)},
        {"something after the liaison", std::string("ab\0AB+RA\0", 9)},
        {"33 codes", "ab" + std::string(1, '\0') + std::string(33, 'A') + std::string(1, '\0')},
    };
    for (const auto &c : fautes) {
        ASSERT_TRUE(charger(a, annexe(c.contenu + std::string("ac\0AB\0", 6)))) << c.nom;
        EXPECT_EQ(a.prononciation("ab", 2), nullptr) << c.nom;
        EXPECT_STREQ(a.prononciation("ac", 2), "AB") << c.nom;
    }
    a.liberer();
    EXPECT_FALSE(a.presente());
}

namespace {

vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}

// The French table's body with an annex of our own: the normalisation
// stage and a lexicon of made-up words, so that what is checked is the
// engine's, not the French lexicon's content.
class LexiqueMoteur : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream f(VOCANE_TABLE, std::ios::binary);
        std::string octets(std::istreambuf_iterator<char>(f), {});
        ASSERT_GT(octets.size(), 61u);
        const int corps = static_cast<uint8_t>(octets[58]) | (static_cast<uint8_t>(octets[59]) << 8);
        octets.resize(61 + static_cast<size_t>(corps));
        const Source s = lire("zorglub zɔʁɡlub\n"
                              "hurzle 'uʁzl\n"
                              "ouzzo uzo +z\n"
                              "zorgant zɔʁɡɑ̃ +t\n"
                              "ZAK uzo\n");
        std::ofstream o(chemin(), std::ios::binary | std::ios::trunc);
        o << octets << annexeDe(s, ax::NORMALISATION);
    }
    static void TearDownTestSuite()
    {
        std::remove(chemin().c_str());
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
    }
    void SetUp() override
    {
        vocane::moteur.table.chargerTable(chemin().c_str());
        ASSERT_TRUE(vocane::moteur.table.annexe.lexiqueActif());
        vocane::moteur.reglages.fixerModePhonetique(0);
        vocane::moteur.reglages.fixerModeBavard(0);
    }
    static std::string chemin() { return ::testing::TempDir() + "lexique_essai.tab"; }

    // Phonemes by their names (65 + code), words apart, pauses and
    // silences left out; and the number of word marks.
    static std::string dire(const std::string &texte, int *marques = nullptr)
    {
        uint8_t *marque = vocane::preparerTexte(texte.c_str());
        vocane::traduire(marque, vocane::moteur.reglages, tampons());
        delete[] marque;
        std::string r;
        int n = 0;
        for (const uint8_t *p = tampons().phonemes; *p; ++p) {
            const int code = *p - 65;
            if (code == 30) {
                ++n;
                if (!r.empty() && r.back() != ' ') r += ' ';
            } else if (code != 27 && code != 28 && (code < 34 || code > 37)) {
                r += static_cast<char>(*p);
            }
        }
        while (!r.empty() && r.back() == ' ') r.pop_back();
        if (marques != nullptr) *marques = n;
        return r;
    }
};

} // namespace

TEST_F(LexiqueMoteur, DitLesMotsDuLexiqueAvecLeursLiaisons)
{
    // Codes + 65: a A, o E, u F, i H, e I, p L, b M, ɡ O, v Q, z R, ʒ V, l Z, ʁ [, the nasal D.
    const std::string zorglub = "RE[OZFM";
    struct Cas {
        const char *texte;
        std::string attendu;
    };
    const Cas cas[] = {
        {"zorglub", zorglub},
        {"Zorglub", zorglub},
        {"ZORGLUB", zorglub},
        {"zorglubs", zorglub}, // a plural says the same
        {"Zorglub, zorglub.", zorglub + " " + zorglub},
        {"les ouzzo", "ZI RFRE"},      // liaison of les before its vowel
        {"les hurzle", "ZI F[RZ"},     // none before h aspiré
        {"ouzzo arrive", "FRE RA[HQ"}, // its own liaison
        {"ouzzo part", "FRE LA["},
        {"l'ouzzo", "ZFRE"},               // elision
        {"Jean-Zorglub", "VDA" + zorglub}, // a part of a compound
        {"zorgante", "RE[ODAS"},           // the feminine says the liaison consonant
        {"Zorgantes", "RE[ODAS"},
        {"zorgant ami", "RE[ODA SAWH"},
        {"zorgants amis", "RE[ODA AWH"}, // a plural without it
        {"ZAK", "FRE"},                  // a key with capitals: that spelling
    };
    for (const auto &c : cas) EXPECT_EQ(dire(c.texte), c.attendu) << c.texte;
    EXPECT_NE(dire("zak"), "FRE") << "only that spelling";
}

TEST_F(LexiqueMoteur, GardeLesMarquesEtNeCroitPasLHote)
{
    int marques = 0;
    dire("le zorglub, zorglub et l'ouzzo partent", &marques);
    EXPECT_EQ(marques, 6);
    // The bytes that carry a pronunciation are the stage's: written by the
    // host they are spaces, and "\x1C" "A" "\x1F" is not the vowel a.
    EXPECT_EQ(dire("\x1C"
                   "A\x1F"),
              dire(" A "));
    EXPECT_EQ(dire("\x1D"
                   "Z_Z\x1F"),
              dire(" Z_Z "));
}
