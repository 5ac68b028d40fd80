/*
 * Turns the annex directives of a table source into the annex bytes. lireAnnexe checks each
 * directive's words against the GENRES table, sets option flags or appends one entry to the
 * source, and refuses a key already given for the same kind. assemblerAnnexe then writes the
 * magic, an options section, one section per kind holding its entries as NUL-terminated key and
 * value pairs, and the lexicon's sections. Every section is a kind byte, a two-byte little-endian
 * length and its content.
 */
#include "annexe.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "formats/annexe_format.h"
#include "lexique.h"

namespace vocane::tab {

namespace {

namespace ax = vocane::annexe;

// Links a directive word to its annex section; valeur decides whether the directive has two words
// after "annexe" or one.
struct Genre {
    const char* nom;
    ax::Section section;
    bool valeur;  // takes a value after its key
};

// The order of this table is the order of the sections in the assembled annex.
constexpr Genre GENRES[] = {
    {"abreviation", ax::ABREVIATIONS, true}, {"titre", ax::TITRES, true},
    {"unite", ax::UNITES, true},             {"monnaie", ax::MONNAIES, true},
    {"lettre", ax::LETTRES, true},           {"mois", ax::MOIS, true},
    {"nombre", ax::NOMBRES, true},           {"ordinal", ax::ORDINAUX, true},
    {"sigle-lu", ax::SIGLES_LUS, false},     {"avant-romain", ax::AVANT_ROMAIN, false},
    {"melodie", ax::MELODIE, true},          {"interrogatif", ax::INTERROGATIFS, false},
    {"symbole", ax::SYMBOLES, true},         {"composant", ax::COMPOSANTS, true},
};

}  // namespace

void lireAnnexe(const std::vector<std::string>& mots, const Emplacement& ou, Source& source) {
    if (mots.empty()) throw ErreurSource(ou, "expected: annexe KIND ...");
    // Options are bit flags ORed into the source, so giving one twice changes nothing.
    if (mots[0] == "option") {
        if (mots.size() != 2) throw ErreurSource(ou, "expected: annexe option fin-de-texte|normalisation");
        if (mots[1] == "fin-de-texte") source.optionsAnnexe |= ax::FIN_TEXTE;
        else if (mots[1] == "normalisation") source.optionsAnnexe |= ax::NORMALISATION;
        else throw ErreurSource(ou, "unknown annex option '" + mots[1] + "' (fin-de-texte, normalisation)");
        return;
    }
    for (const auto& g : GENRES) {
        if (mots[0] != g.nom) continue;
        // "annexe unite cm centimètres" arrives as three words and "annexe sigle-lu SNCF" as two;
        // any other count is an error.
        const size_t attendus = g.valeur ? 3 : 2;
        if (mots.size() != attendus)
            throw ErreurSource(ou, std::string("expected: annexe ") + g.nom + (g.valeur ? " KEY VALUE" : " WORD"));
        const std::string& cle = mots[1];
        // Kinds without a value store an empty string, which still gets its terminating 0 when
        // assembled.
        const std::string valeur = g.valeur ? mots[2] : std::string();
        if (cle.empty()) throw ErreurSource(ou, "an annex key cannot be empty");
        // Entries are stored NUL-terminated, so a 0 inside a string would cut it short in the
        // annex.
        if (cle.find('\0') != std::string::npos || valeur.find('\0') != std::string::npos)
            throw ErreurSource(ou, "an annex string cannot hold the byte 0");
        if (g.section == ax::SYMBOLES) {
            const auto c = static_cast<unsigned char>(cle[0]);
            // The key must be a single byte, so a multi-byte UTF-8 character fails the size test.
            if (cle.size() != 1 || std::isalnum(c) || c <= ' ')
                throw ErreurSource(ou, "a symbol is one character, neither a letter, a digit nor a space");
            if (valeur.empty()) throw ErreurSource(ou, "the symbol '" + cle + "' needs a name");
        }
        // Duplicates are checked only within the same kind; one key may appear under several
        // kinds.
        for (const auto& e : source.annexe)
            if (e.section == g.section && e.cle == cle)
                throw ErreurSource(ou, std::string(g.nom) + " '" + cle + "' is already given at " + e.ou.nom());
        source.annexe.push_back({static_cast<uint8_t>(g.section), cle, valeur, ou});
        return;
    }
    throw ErreurSource(ou, "unknown annex kind '" + mots[0] +
                               "' (option, abreviation, titre, unite, monnaie, lettre, mois, nombre, ordinal, "
                               "sigle-lu, avant-romain, melodie, interrogatif, symbole, composant)");
}

std::vector<uint8_t> assemblerAnnexe(const Source& source) {
    if (source.optionsAnnexe == 0 && source.annexe.empty()) return {};
    std::vector<uint8_t> o(ax::MAGIE_ANNEXE, ax::MAGIE_ANNEXE + ax::TAILLE_MAGIE);
    // The 65535 limit comes from the two-byte length: 300 bytes of content are written as 0x2C
    // then 0x01.
    auto section = [&](uint8_t genre, const std::vector<uint8_t>& contenu, const std::string& nom) {
        if (contenu.size() > 0xFFFF)
            throw ErreurSource("the annex section '" + nom + "' holds " + std::to_string(contenu.size()) +
                               " bytes, more than 65535");
        o.push_back(genre);
        o.push_back(static_cast<uint8_t>(contenu.size() & 0xFF));
        o.push_back(static_cast<uint8_t>(contenu.size() >> 8));
        std::copy(contenu.begin(), contenu.end(), std::back_inserter(o));
    };
    // The options section is always written first, as two little-endian bytes, even when no option
    // is set.
    section(ax::OPTIONS,
            {static_cast<uint8_t>(source.optionsAnnexe & 0xFF), static_cast<uint8_t>(source.optionsAnnexe >> 8)},
            "option");
    // One section per kind, in the order of the kinds; entries in source order.
    for (const auto& g : GENRES) {
        std::vector<uint8_t> contenu;
        for (const auto& e : source.annexe) {
            if (e.section != g.section) continue;
            contenu.insert(contenu.end(), e.cle.begin(), e.cle.end());
            contenu.push_back(0);
            contenu.insert(contenu.end(), e.valeur.begin(), e.valeur.end());
            contenu.push_back(0);
        }
        // A kind with no entries gets no section at all.
        if (!contenu.empty()) section(g.section, contenu, g.nom);
    }
    for (const auto& contenu : sectionsLexique(source)) section(ax::LEXIQUE, contenu, "lexique");
    // The total size is checked only after every section, lexicon included, has been written.
    if (o.size() > ax::TAILLE_MAX_ANNEXE)
        throw ErreurSource("the annex holds " + std::to_string(o.size()) + " bytes, more than " +
                           std::to_string(ax::TAILLE_MAX_ANNEXE));
    return o;
}

}  // namespace vocane::tab
