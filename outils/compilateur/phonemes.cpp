/*
 * Loads the phoneme inventory from text, one phoneme a line as code, name, IPA and nature, and
 * answers lookups by name or by code. lire only reads the whole file and hands it to depuisTexte,
 * which does all parsing and checking, so tests can pass text directly. The two maps are filled
 * together, so a name found in noms_ always has its Phoneme in codes_.
 */
#include "phonemes.hpp"

#include <fstream>
#include <sstream>

#include "erreur.hpp"

namespace vocane::tab {

Inventaire Inventaire::lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurSource(chemin + ": cannot open the phoneme inventory");
    std::stringstream tout;
    tout << f.rdbuf();
    return depuisTexte(tout.str(), chemin);
}

Inventaire Inventaire::depuisTexte(const std::string& texte, const std::string& nomFichier) {
    Inventaire inv;
    std::istringstream lignes(texte);
    std::string ligne;
    int numero = 0;
    while (std::getline(lignes, ligne)) {
        ++numero;
        const Emplacement ou{nomFichier, numero, ligne};
        // Everything from '#' on is dropped, so a blank or comment-only line yields no first word
        // and is skipped.
        if (const auto diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
        std::istringstream mots(ligne);
        std::string codeTexte;
        if (!(mots >> codeTexte)) continue;
        Phoneme p;
        std::string api;
        // The other three fields are read before the code is converted, so a short line is
        // reported as short even when its code is also bad.
        if (!(mots >> p.nom >> api >> p.nature))
            throw ErreurSource(ou, "expected: code name ipa nature");
        try {
            size_t fin = 0;
            // stoi accepts a numeric prefix such as "12x"; comparing fin with the length rejects
            // the trailing text through the same handler as stoi's own errors.
            p.code = std::stoi(codeTexte, &fin);
            if (fin != codeTexte.size()) throw std::invalid_argument("code");
        } catch (const std::exception&) {
            throw ErreurSource(ou, "phoneme code '" + codeTexte + "' is not a number");
        }
        if (p.code < 0 || p.code > 127) throw ErreurSource(ou, "phoneme code out of 0..127");
        if (p.code == 28 || p.code == 30)
            throw ErreurSource(ou, "codes 28 (pause) and 30 (word mark) are not phonemes");
        // "-" in the IPA column stands for a phoneme printed as nothing, kept as an empty string.
        p.api = api == "-" ? "" : api;
        // Both duplicate checks come before either map is written, so a refused line never leaves
        // one map updated without the other.
        if (inv.noms_.count(p.nom)) throw ErreurSource(ou, "phoneme name '" + p.nom + "' given twice");
        if (inv.codes_.count(p.code))
            throw ErreurSource(ou, "phoneme code " + std::to_string(p.code) + " given twice");
        inv.noms_[p.nom] = p.code;
        inv.codes_[p.code] = p;
    }
    return inv;
}

std::optional<int> Inventaire::code(const std::string& nom) const {
    const auto it = noms_.find(nom);
    if (it == noms_.end()) return std::nullopt;
    return it->second;
}

const Phoneme* Inventaire::parCode(int code) const {
    const auto it = codes_.find(code);
    return it == codes_.end() ? nullptr : &it->second;
}

}  // namespace vocane::tab
