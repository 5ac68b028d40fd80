/*
 * Parses lexicon text into LEXIQUE entries of a Source and packs those entries into byte sections
 * of bounded size. Each line holds a word, its IPA pronunciation, an optional leading apostrophe
 * and an optional "+consonant" liaison. The pronunciation becomes phoneme codes by matching the
 * longest inventory symbol at each position, skipping stress, length and tie marks, and using a
 * merged phoneme where the inventory lacks a symbol. The key is the word in Windows-1252.
 * sectionsLexique only sees entries already added, so it runs after all lexicons are read.
 */
#include "lexique.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cp1252.h"
#include "formats/annexe_format.h"

namespace vocane::tab {

namespace {

namespace ax = vocane::annexe;

// Symbols the inventory may lack, and the phoneme it merges them with.
const std::map<std::string, std::string> REPLIS = {
    {"ɔ", "o"}, {"œ", "ø"}, {"ɑ", "a"}, {"g", "ɡ"}, {"r", "ʁ"}, {"œ̃", "ɛ̃"}, {"ɒ", "o"},
};
// Marks that say nothing a phoneme of ours could: stress, length, ties.
const char *const MUETS[] = {" ", "\t", "ˈ", "ˌ", "ː", ".", "‿", "-"};

// IPA symbol (UTF-8) -> codes, from the inventory.
std::map<std::string, std::vector<uint8_t>> symboles(const InventairePhonemes &inv)
{
    // Only vowels and consonants get a single code, and emplace keeps the first phoneme when two
    // share a symbol.
    std::map<std::string, std::vector<uint8_t>> s;
    for (const auto &p : inv.phonemes())
        if (!p.api.empty() && (p.nature == "voyelle" || p.nature == "consonne"))
            s.emplace(p.api, std::vector<uint8_t>{static_cast<uint8_t>(p.code)});
    // When several phonemes have nature "marque", the last one's code is used.
    int marque = -1;
    for (const auto &p : inv.phonemes())
        if (p.nature == "marque") marque = p.code;
    // A nasal maps to two codes, the mark then its base vowel. Without a mark phoneme, or when the
    // base vowel has no code, nasals get no entry here.
    if (marque >= 0)
        for (const auto &n : inv.nasales()) {
            const auto v = inv.code(n.voyelle);
            if (v) s.emplace(n.api, std::vector<uint8_t>{static_cast<uint8_t>(marque), static_cast<uint8_t>(*v)});
        }
    return s;
}

// Removes spaces, tabs and CR, the last left by Windows line endings read in binary. A blank
// string gives an empty result.
std::string sansBlancs(const std::string &s)
{
    const auto d = s.find_first_not_of(" \t\r");
    if (d == std::string::npos) return {};
    const auto f = s.find_last_not_of(" \t\r");
    return s.substr(d, f - d + 1);
}

// For "les le +z": mot is "les", liaison is "z" and reste is "le". rfind means only the last '+'
// splits the line.
void ajouterEntree(const std::string &ligne, const Emplacement &ou, const InventairePhonemes &inv, Source &source)
{
    std::istringstream mots(ligne);
    std::string mot;
    mots >> mot;
    std::string reste;
    std::getline(mots, reste);
    reste = sansBlancs(reste);
    std::string liaison;
    const auto plus = reste.rfind('+');
    if (plus != std::string::npos) {
        liaison = sansBlancs(reste.substr(plus + 1));
        reste = sansBlancs(reste.substr(0, plus));
        if (liaison.empty()) throw ErreurSource(ou, "'+' must be followed by the liaison consonant");
    }
    if (reste.empty()) throw ErreurSource(ou, "expected: WORD IPA [+CONSONANT]");
    const auto cle = versCp1252(mot);
    if (!cle) throw ErreurSource(ou, "the word '" + mot + "' is not valid UTF-8 or has a character Windows-1252 lacks");
    // Any byte below 33 is refused, space included, since keys are stored 0-terminated.
    for (unsigned char c : *cle)
        if (c < 33) throw ErreurSource(ou, "the word '" + mot + "' holds a control character");

    std::string valeur;
    // A leading apostrophe becomes LEXIQUE_ASPIRE, placed before the codes.
    if (reste[0] == '\'') {
        valeur += static_cast<char>(ax::LEXIQUE_ASPIRE);
        reste = sansBlancs(reste.substr(1));
    }
    const auto codes = codesApi(reste, inv, ou);
    if (codes.empty()) throw ErreurSource(ou, "the word '" + mot + "' has no sound");
    // The limit counts codes, not symbols: a nasal vowel takes two.
    if (codes.size() > static_cast<size_t>(ax::LEXIQUE_CODES_MAX))
        throw ErreurSource(ou, "the word '" + mot + "' takes " + std::to_string(codes.size()) + " codes, more than " +
                                   std::to_string(ax::LEXIQUE_CODES_MAX));
    for (uint8_t c : codes) valeur += static_cast<char>(c + codes::DECALAGE_CODE);
    if (!liaison.empty()) {
        const auto l = codesApi(liaison, inv, ou);
        // Exactly one code at or above PREMIERE_CONSONNE is needed, so a vowel or a two-code nasal
        // is refused.
        if (l.size() != 1 || l[0] < codes::PREMIERE_CONSONNE)
            throw ErreurSource(ou, "the liaison '+" + liaison + "' must be one consonant");
        valeur += static_cast<char>(ax::LEXIQUE_LIAISON);
        valeur += static_cast<char>(l[0] + codes::DECALAGE_CODE);
    }
    // Duplicates are judged on the converted key, by a linear scan over every annexe entry already
    // read.
    for (const auto &e : source.annexe)
        if (e.section == ax::LEXIQUE && e.cle == *cle)
            throw ErreurSource(ou, "the word '" + mot + "' is already in the lexicon at " + e.ou.nom());
    source.annexe.push_back({static_cast<uint8_t>(ax::LEXIQUE), *cle, valeur, ou});
}

} // namespace

// The symbol table is rebuilt on each call. Mute marks are tested before symbols, and sizes are in
// UTF-8 bytes, so a vowel followed by a combining tilde beats the bare vowel.
std::vector<uint8_t> codesApi(const std::string &api, const InventairePhonemes &inv, const Emplacement &ou)
{
    const auto table = symboles(inv);
    std::vector<uint8_t> codes;
    size_t i = 0;
    while (i < api.size()) {
        bool muet = false;
        for (const char *m : MUETS) {
            const std::string s = m;
            if (api.compare(i, s.size(), s) == 0) {
                i += s.size();
                muet = true;
                break;
            }
        }
        if (muet) continue;
        // The longest symbol that starts here: a nasal vowel is a vowel and
        // a combining tilde.
        size_t meilleur = 0;
        const std::vector<uint8_t> *trouve = nullptr;
        auto essayer = [&](const std::string &symbole, const std::vector<uint8_t> &c) {
            // The strict '>' keeps the first match of a given length, so inventory symbols win
            // over fallbacks of equal length.
            if (symbole.size() > meilleur && api.compare(i, symbole.size(), symbole) == 0) {
                meilleur = symbole.size();
                trouve = &c;
            }
        };
        for (const auto &[symbole, c] : table) essayer(symbole, c);
        for (const auto &[symbole, repli] : REPLIS) {
            // A fallback applies only when the inventory lacks the symbol and has its target: with
            // no "r" but a "ʁ", "r" yields ʁ's codes.
            if (table.count(symbole)) continue;
            const auto it = table.find(repli);
            if (it != table.end()) essayer(symbole, it->second);
        }
        if (trouve == nullptr) {
            // Continuation bytes (10xxxxxx) are taken along, so the message shows the whole
            // character.
            size_t n = 1;
            while (i + n < api.size() && (static_cast<unsigned char>(api[i + n]) & 0xC0) == 0x80) ++n;
            throw ErreurSource(ou, "'" + api.substr(i, n) + "' in '" + api + "' is not a phoneme of the inventory");
        }
        codes.insert(codes.end(), trouve->begin(), trouve->end());
        i += meilleur;
    }
    return codes;
}

void lireLexiqueTexte(const std::string &texte, const std::string &nomFichier, const InventairePhonemes &inv,
                      Source &source)
{
    std::istringstream in(texte);
    std::string ligne;
    // Line numbers start at 1 for the Emplacement of each entry.
    int n = 0;
    while (std::getline(in, ligne)) {
        ++n;
        // "#" starts a comment at the start of a line or after a blank, so
        // that a word may hold one ("c#").
        size_t diese = ligne.find('#');
        // In "c# si # note" the first '#' follows 'c' and is skipped; the second follows a blank
        // and cuts the line.
        while (diese != std::string::npos && diese > 0 && ligne[diese - 1] != ' ' && ligne[diese - 1] != '\t')
            diese = ligne.find('#', diese + 1);
        const std::string utile = sansBlancs(diese == std::string::npos ? ligne : ligne.substr(0, diese));
        if (utile.empty()) continue;
        // The location keeps the whole trimmed line, comment included.
        ajouterEntree(utile, Emplacement{nomFichier, n, sansBlancs(ligne)}, inv, source);
    }
}

void lireLexique(const std::string &chemin, const InventairePhonemes &inv, Source &source)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> fichiers;
    std::error_code ec;
    // On a stat error ec is set and the path is treated as a file, so the open below fails and
    // reports it. Only .lex files directly in the directory are read.
    if (fs::is_directory(chemin, ec)) {
        for (const auto &e : fs::directory_iterator(chemin))
            if (e.path().extension() == ".lex") fichiers.push_back(e.path());
        // Sorting makes the reading order, and so which file reports a duplicate, independent of
        // directory iteration order.
        std::sort(fichiers.begin(), fichiers.end());
    } else {
        fichiers.push_back(chemin);
    }
    for (const auto &f : fichiers) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw ErreurSource("cannot read the lexicon " + f.string());
        std::ostringstream tout;
        tout << in.rdbuf();
        lireLexiqueTexte(tout.str(), f.string(), inv, source);
    }
}

std::vector<std::vector<uint8_t>> sectionsLexique(const Source &source)
{
    std::vector<const EntreeAnnexe *> entrees;
    for (const auto &e : source.annexe)
        if (e.section == ax::LEXIQUE) entrees.push_back(&e);
    // Byte order, as the engine searches: unsigned comparison.
    std::sort(entrees.begin(), entrees.end(), [](const EntreeAnnexe *a, const EntreeAnnexe *b) {
        return std::lexicographical_compare(
            a->cle.begin(), a->cle.end(), b->cle.begin(), b->cle.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    });
    std::vector<std::vector<uint8_t>> sections;
    std::vector<uint8_t> courante;
    for (const auto *e : entrees) {
        // Each entry is stored as key, 0, value, 0, hence the two extra bytes.
        const size_t taille = e->cle.size() + e->valeur.size() + 2;
        // Sections take sorted entries in turn, so each one covers a contiguous key range.
        if (courante.size() + taille > ax::TAILLE_MAX_SECTION) {
            sections.push_back(std::move(courante));
            courante.clear();
        }
        courante.insert(courante.end(), e->cle.begin(), e->cle.end());
        courante.push_back(0);
        courante.insert(courante.end(), e->valeur.begin(), e->valeur.end());
        courante.push_back(0);
    }
    if (!courante.empty()) sections.push_back(std::move(courante));
    return sections;
}

} // namespace vocane::tab
