// Pronunciation of the French table, measured with the engine's own
// translator on the built Vocane.tab: every word and phrase of the test set
// (IPA written by hand) is translated and compared, and the word accuracy
// must stay above its threshold. The words that fail are listed, so that a
// change of the rules shows what it broke or mended.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "interface/conversion_utf8.h"
#include "interface/lecture.h"
#include "interface/reglages.h"
#include "phonetique/table_langue.h"
#include "phonetique/tampons.h"

namespace {

struct Entree {
    std::string texte, api, famille;
    int ligne;
};

std::vector<Entree> lire(const std::string& chemin) {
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
        std::getline(s, e.texte, '\t');
        std::getline(s, e.api, '\t');
        std::getline(s, e.famille, '\t');
        r.push_back(e);
    }
    return r;
}

// IPA of each phoneme code, from the inventory.
std::map<int, std::string> inventaire() {
    std::ifstream f(VOCANE_PHONEMES);
    std::map<int, std::string> r;
    std::string l;
    while (std::getline(f, l)) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream s(l);
        int code;
        std::string nom, api;
        if (s >> code >> nom >> api) r[code] = api == "-" ? "" : api;
    }
    return r;
}

// The distinctions the inventory does not make, and no spaces.
std::string plier(const std::string& api) {
    static const std::pair<std::string, std::string> paires[] = {
        {"ɑ", "a"}, {"ɔ", "o"}, {"œ", "ø"}, {"g", "ɡ"}, {" ", ""}, {"r", "ʁ"}};
    std::string s = api;
    for (const auto& [de, vers] : paires)
        for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p)) s.replace(p, de.size(), vers);
    return s;
}

std::string traduire(const std::string& texte, const std::map<int, std::string>& api) {
    uint8_t* marque = vocane::preparerTexte(texte.c_str());
    vocane::traduire(marque);
    delete[] marque;
    std::string r;
    bool nasale = false;
    for (const uint8_t* p = vocane::tamponPhonemes; *p; ++p) {
        const int code = static_cast<uint8_t>(*p - 65);
        if (code == 3) {
            nasale = true;
            continue;
        }
        const auto it = api.find(code);
        if (it == api.end()) continue;  // pause, word mark
        r += it->second;
        if (nasale && !it->second.empty()) {
            r += "\u0303";
            nasale = false;
        }
    }
    return r;
}

struct Bilan {
    int justes = 0, total = 0;
    std::map<std::string, std::pair<int, int>> familles;
};

Bilan mesurer(const std::string& fichier, bool phrase, const std::map<int, std::string>& api) {
    Bilan b;
    for (const auto& e : lire(fichier)) {
        // A word is read alone as a sentence.
        const std::string texte = phrase ? e.texte : e.texte + ".";
        const auto obtenu = plier(traduire(texte, api));
        const bool juste = obtenu == plier(e.api);
        ++b.total;
        b.justes += juste;
        auto& f = b.familles[e.famille];
        f.first += juste;
        ++f.second;
        if (!juste)
            std::cout << "  " << fichier.substr(fichier.rfind('/') + 1) << ":" << e.ligne << "  " << e.texte
                      << "  expected " << plier(e.api) << "  got " << obtenu << "\n";
    }
    return b;
}

void rapport(const char* nom, const Bilan& b) {
    std::cout << nom << ": " << b.justes << "/" << b.total << " right ("
              << (100.0 * b.justes / b.total) << "%)\n";
    for (const auto& [f, jt] : b.familles) std::cout << "    " << f << " " << jt.first << "/" << jt.second << "\n";
}

class Prononciation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vocane::remplirTablesConversion();
        vocane::tableLangue.chargerTable(VOCANE_TABLE);
        vocane::reglages.fixerModePhonetique(0);
        vocane::reglages.fixerModeBavard(0);
        vocane::reglages.fixerModeCompta(1);
    }
};

}  // namespace

TEST_F(Prononciation, MotsAuDessusDuSeuil) {
    ASSERT_TRUE(vocane::tableLangue.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots.tsv", false, inventaire());
    rapport("words", b);
    ASSERT_GE(b.total, 500);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_MOTS);
}

TEST_F(Prononciation, PhrasesAuDessusDuSeuil) {
    ASSERT_TRUE(vocane::tableLangue.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/phrases.tsv", true, inventaire());
    rapport("phrases", b);
    ASSERT_GE(b.total, 80);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_PHRASES);
}

// Words never used to tune the rules: reported, with a lower bar.
TEST_F(Prononciation, MotsInedits) {
    ASSERT_TRUE(vocane::tableLangue.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots-inedits.tsv", false, inventaire());
    rapport("held-out words", b);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_INEDITS);
}

// A second held-out list, of ordinary words written before the rules were
// changed for them: reported, with its own bar.
TEST_F(Prononciation, MotsCourants) {
    ASSERT_TRUE(vocane::tableLangue.chargee()) << VOCANE_TABLE;
    const auto b = mesurer(VOCANE_TESTS "/mots-courants.tsv", false, inventaire());
    rapport("ordinary held-out words", b);
    EXPECT_GE(100.0 * b.justes / b.total, SEUIL_COURANTS);
}
