// Pronunciation of the French table, measured with the engine's own
// translator on the built Vocane.tab: every word and phrase of the test set
// (IPA written by hand) is translated and compared, and the word accuracy
// must stay above its threshold. The words that fail are listed, so that a
// change of the rules shows what it broke or mended.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commun/tampons.h"
#include "donnees/table_langue.h"
#include "formats/inventaire_phonemes.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "texte/conversion_utf8.h"

namespace {
// The work buffers of the utterances this file translates.
vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}
} // namespace

namespace {

struct Entree {
    std::string texte, api, famille;
    int ligne;
    std::string fichier; // its name, for the messages
};

std::vector<Entree> lire(const std::string &chemin)
{
    std::ifstream f(chemin);
    std::vector<Entree> r;
    std::string l;
    int n = 0;
    while (std::getline(f, l)) {
        ++n;
        if (l.empty() || l[0] == '#') continue;
        std::istringstream s(l);
        Entree e;
        e.ligne = n;
        e.fichier = chemin.substr(chemin.rfind('/') + 1);
        std::getline(s, e.texte, '\t');
        std::getline(s, e.api, '\t');
        std::getline(s, e.famille, '\t');
        r.push_back(e);
    }
    return r;
}

// IPA of each phoneme code, from the inventory.
std::map<int, std::string> inventaire()
{
    std::map<int, std::string> r;
    const auto inv = vocane::InventairePhonemes::lire(VOCANE_PHONEMES);
    for (const auto &p : inv.phonemes()) r[p.code] = p.api;
    return r;
}

// The distinctions the inventory does not make, and no spaces.
std::string plier(const std::string &api)
{
    static const std::pair<std::string, std::string> paires[] = {{"ɑ", "a"}, {"ɔ", "o"}, {"œ", "ø"},
                                                                 {"g", "ɡ"}, {" ", ""},  {"r", "ʁ"}};
    std::string s = api;
    for (const auto &[de, vers] : paires)
        for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p)) s.replace(p, de.size(), vers);
    return s;
}

std::string traduire(const std::string &texte, const std::map<int, std::string> &api)
{
    uint8_t *marque = vocane::preparerTexte(texte.c_str());
    vocane::traduire(marque, vocane::moteur.reglages, tampons());
    delete[] marque;
    std::string r;
    bool nasale = false;
    for (const uint8_t *p = tampons().phonemes; *p; ++p) {
        const int code = static_cast<uint8_t>(*p - 65);
        if (code == 3) {
            nasale = true;
            continue;
        }
        const auto it = api.find(code);
        if (it == api.end()) continue; // pause, word mark
        r += it->second;
        if (nasale && !it->second.empty()) {
            r += "\u0303";
            nasale = false;
        }
    }
    return r;
}

// The carrier sentence of familles.tsv: the colon and the comma keep any
// liaison or elision away from the item.
constexpr const char *AVANT = "Il a dit : ";
constexpr const char *APRES = ", voilà.";
const std::string AVANT_API = "iladi", APRES_API = "vwala";

struct Bilan {
    int justes = 0, total = 0;
    std::map<std::string, std::pair<int, int>> familles;
};

Bilan mesurer(const std::string &fichier, bool phrase, const std::map<int, std::string> &api)
{
    Bilan b;
    for (const auto &e : lire(fichier)) {
        // A word is read alone as a sentence.
        const std::string texte = phrase ? e.texte : e.texte + ".";
        const auto obtenu = plier(traduire(texte, api));
        const bool juste = obtenu == plier(e.api);
        ++b.total;
        b.justes += juste;
        auto &f = b.familles[e.famille];
        f.first += juste;
        ++f.second;
        if (!juste)
            std::cout << "  " << fichier.substr(fichier.rfind('/') + 1) << ":" << e.ligne << "  " << e.texte
                      << "  expected " << plier(e.api) << "  got " << obtenu << "\n";
    }
    return b;
}

void rapport(const char *nom, const Bilan &b)
{
    std::cout << nom << ": " << b.justes << "/" << b.total << " right (" << (100.0 * b.justes / b.total) << "%)\n";
    for (const auto &[f, jt] : b.familles) std::cout << "    " << f << " " << jt.first << "/" << jt.second << "\n";
}

class Prononciation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
        vocane::moteur.reglages.fixerModePhonetique(0);
        vocane::moteur.reglages.fixerModeBavard(0);
        vocane::moteur.reglages.fixerModeCompta(1);
    }
};

} // namespace

TEST_F(Prononciation, MotsAuDessusDuSeuil)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots.tsv", false, inventaire());
    rapport("words", b);
    ASSERT_GE(b.total, 500);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_MOTS);
}

TEST_F(Prononciation, PhrasesAuDessusDuSeuil)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/phrases.tsv", true, inventaire());
    rapport("phrases", b);
    ASSERT_GE(b.total, 80);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_PHRASES);
}

// Words never used to tune the rules: reported, with a lower bar.
TEST_F(Prononciation, MotsInedits)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots-inedits.tsv", false, inventaire());
    rapport("held-out words", b);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_INEDITS);
}

// A second held-out list, of ordinary words written before the rules were
// changed for them: reported, with its own bar.
TEST_F(Prononciation, MotsCourants)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots-courants.tsv", false, inventaire());
    rapport("ordinary held-out words", b);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_COURANTS);
}

// The test sets by family (familles.tsv, familles-regles.tsv for the
// letter-rule and homograph families, familles-lexique.tsv for the lexicon,
// familles-adresses.tsv for addresses and codes): every item read alone,
// exactly as written, and inside the carrier sentence. The accuracy of each family in
// each reading must not fall below the figures of this table, a little
// under what the table gave when they were set: raise them as the rules
// improve. Every family of the file must be in the table.
namespace {

struct SeuilFamille {
    const char *famille;
    double seul, phrase; // percent of items right
};

constexpr SeuilFamille SEUILS_FAMILLES[] = {
    {"abreviations", 96.6, 96.6},
    {"c-g", 94.8, 94.8},
    {"consonnes-finales", 95.0, 95.0},
    {"dizaines", 99.9, 99.9},
    {"e-muet", 93.8, 93.8},
    {"emprunts-et-divers", 97.5, 97.5},
    {"grands-nombres", 99.9, 99.9},
    {"h-aspire", 99.9, 99.9},
    {"heures-dates", 99.9, 99.9},
    {"i-voyelle", 93.4, 93.4},
    {"ill-l", 96.9, 96.9},
    {"inversions-imperatifs", 97.4, 97.4},
    {"liaison-nombres", 97.3, 97.3},
    {"liaisons", 99.9, 99.9},
    {"mots-courants", 99.9, 99.9},
    {"nasales", 92.8, 92.8},
    {"oi-y", 97.4, 97.4},
    {"ordinaux-romains", 97.1, 97.1},
    {"s-z", 97.0, 97.0},
    {"sigles-lettres", 99.9, 99.9},
    {"trait-union-chiffres", 99.9, 99.9},
    {"unites-symboles", 99.9, 99.9},
    {"verbes-ent", 99.9, 99.9},
    {"voyelles", 99.9, 99.9},
    {"x-w", 91.6, 91.6},
    // familles-regles.tsv
    {"cet-ck-sc", 99.9, 99.9},
    {"debuts-de-mot", 99.9, 99.9},
    {"ient", 99.9, 99.9},
    {"ill-il", 99.9, 99.9},
    {"liaisons-regles", 99.9, 99.9},
    {"tiret-t", 99.9, 99.9},
    {"ent-adjectifs", 99.9, 99.9},
    {"h-aspire-finales", 99.9, 99.9},
    {"homographes", 99.9, 99.9},
    {"s-final", 99.9, 99.9},
    {"t-s", 99.9, 99.9},
    {"x-ks-gz", 99.9, 99.9},
    // familles-lexique.tsv
    {"emprunts-noms", 99.9, 99.9},
    {"logiciels-libres", 99.9, 99.9},
    {"sigles-mots", 99.9, 99.9},
    // familles-adresses.tsv
    {"adresses", 95.0, 95.0},
    {"codes-versions", 95.0, 95.0},
};

struct Lecture {
    Entree entree;
    std::string seul, phrase, attendu;
};

std::vector<Lecture> lireFamilles(const std::map<int, std::string> &api)
{
    std::vector<Lecture> r;
    for (const char *fichier : {VOCANE_TESTS "/familles.tsv", VOCANE_TESTS "/familles-regles.tsv",
                                VOCANE_TESTS "/familles-lexique.tsv", VOCANE_TESTS "/familles-adresses.tsv"})
        for (const auto &e : lire(fichier))
            r.push_back({e, plier(traduire(e.texte, api)), plier(traduire(std::string(AVANT) + e.texte + APRES, api)),
                         plier(e.api)});
    return r;
}

} // namespace

TEST_F(Prononciation, FamillesAuDessusDeLeurSeuil)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    const auto lectures = lireFamilles(inventaire());
    ASSERT_GE(lectures.size(), 650u);
    std::map<std::string, std::array<int, 3>> familles; // alone right, in sentence right, items
    for (const auto &l : lectures) {
        auto &f = familles[l.entree.famille];
        const bool seul = l.seul == l.attendu, phrase = l.phrase == AVANT_API + l.attendu + APRES_API;
        f[0] += seul;
        f[1] += phrase;
        ++f[2];
        if (!seul || !phrase)
            std::cout << "  " << l.entree.fichier << ":" << l.entree.ligne << "  " << l.entree.famille << "  "
                      << l.entree.texte << "  expected " << l.attendu << "  alone " << (seul ? "=" : l.seul)
                      << "  in sentence " << (phrase ? "=" : l.phrase) << "\n";
    }
    std::map<std::string, SeuilFamille> seuils;
    for (const auto &s : SEUILS_FAMILLES) seuils[s.famille] = s;
    for (const auto &[nom, f] : familles) {
        const double seul = 100.0 * f[0] / f[2], phrase = 100.0 * f[1] / f[2];
        std::cout << "    " << nom << "  alone " << f[0] << "/" << f[2] << " (" << seul << "%)  in sentence " << f[1]
                  << "/" << f[2] << " (" << phrase << "%)\n";
        const auto it = seuils.find(nom);
        if (it == seuils.end()) {
            ADD_FAILURE() << "family " << nom << " has no threshold";
            continue;
        }
        EXPECT_GE(seul, it->second.seul) << nom << ", alone";
        EXPECT_GE(phrase, it->second.phrase) << nom << ", in the sentence";
    }
    for (const auto &s : SEUILS_FAMILLES) EXPECT_TRUE(familles.count(s.famille)) << s.famille << " is in no file";
}

// A word alone is said as inside a sentence: the sentence gives the carrier's
// sounds around exactly the item's sounds alone.
TEST_F(Prononciation, FamillesSeulesCommeEnPhrase)
{
    ASSERT_TRUE(vocane::moteur.table.chargee()) << VOCANE_TABLE;
    int ecarts = 0;
    for (const auto &l : lireFamilles(inventaire())) {
        if (l.phrase == AVANT_API + l.seul + APRES_API) continue;
        ++ecarts;
        ADD_FAILURE() << l.entree.fichier << ":" << l.entree.ligne << "  " << l.entree.famille << "  " << l.entree.texte
                      << ": alone " << l.seul << ", in sentence " << l.phrase;
    }
    std::cout << ecarts << " items read differently alone and in the sentence\n";
}
