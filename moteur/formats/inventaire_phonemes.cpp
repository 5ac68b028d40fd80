/*
 * Reads the phoneme inventory text into an InventairePhonemes. lire loads the whole file and
 * passes the text to depuisTexte, which parses it line by line. A line is either a "#nasale"
 * declaration or, once any comment is removed, a code, a name, an IPA string and a nature. A
 * malformed line, a code outside 0..127, code 28 or 30, or a duplicate name or code throws
 * ErreurInventaire tagged with file:line. phonemes_ keeps file order, noms_ maps a name to its
 * code, and codes_ maps a code to its index in phonemes_.
 */
#include "inventaire_phonemes.h"

#include "codes_phonemes.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace vocane {

InventairePhonemes InventairePhonemes::lire(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurInventaire(chemin + ": cannot open the phoneme inventory");
    std::stringstream tout;
    tout << f.rdbuf();
    return depuisTexte(tout.str(), chemin);
}

InventairePhonemes InventairePhonemes::depuisTexte(const std::string &texte, const std::string &nomFichier)
{
    InventairePhonemes inv;
    std::istringstream lignes(texte);
    std::string ligne;
    int numero = 0;
    while (std::getline(lignes, ligne)) {
        ++numero;
        const auto erreur = [&](const std::string &message) {
            return ErreurInventaire(nomFichier + ":" + std::to_string(numero) + ": " + message);
        };
        // This is tested before comments are stripped, because the line starts with '#' and would
        // otherwise be erased. The keyword needs a space or tab and then two words, else the line
        // is skipped: "#nasales" is an ordinary comment.
        if (ligne.rfind("#nasale", 0) == 0) {
            std::istringstream mots(ligne.substr(7));
            NasaleLue n;
            if (ligne.size() > 7 && (ligne[7] == ' ' || ligne[7] == '\t') && mots >> n.voyelle >> n.api)
                inv.nasales_.push_back(n);
            continue;
        }
        if (const auto diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
        std::istringstream mots(ligne);
        std::string codeTexte;
        if (!(mots >> codeTexte)) continue;
        PhonemeLu p;
        std::string api;
        if (!(mots >> p.nom >> api >> p.nature)) throw erreur("expected: code name ipa nature");
        const char *fin = codeTexte.data() + codeTexte.size();
        const auto [lu, ec] = std::from_chars(codeTexte.data(), fin, p.code);
        // The whole token must be a number: "12a" stops at 'a' and is refused, and an overflowing
        // value sets ec.
        if (ec != std::errc() || lu != fin) throw erreur("phoneme code '" + codeTexte + "' is not a number");
        if (p.code < 0 || p.code > 127) throw erreur("phoneme code out of 0..127");
        if (p.code == codes::CODE_PAUSE || p.code == codes::CODE_MARQUE_MOT)
            throw erreur("codes 28 (pause) and 30 (word mark) are not phonemes");
        // "-" in the file stands for an empty IPA string.
        p.api = api == "-" ? "" : api;
        if (inv.noms_.count(p.nom)) throw erreur("phoneme name '" + p.nom + "' given twice");
        if (inv.codes_.count(p.code)) throw erreur("phoneme code " + std::to_string(p.code) + " given twice");
        inv.noms_[p.nom] = p.code;
        // The index is taken before push_back, so it is the position the phoneme is about to get.
        inv.codes_[p.code] = inv.phonemes_.size();
        inv.phonemes_.push_back(std::move(p));
    }
    // A file holding only comments or blank lines is refused here as well.
    if (inv.phonemes_.empty()) throw ErreurInventaire(nomFichier + ": the phoneme inventory is empty");
    return inv;
}

std::optional<int> InventairePhonemes::code(const std::string &nom) const
{
    const auto it = noms_.find(nom);
    if (it == noms_.end()) return std::nullopt;
    return it->second;
}

const PhonemeLu *InventairePhonemes::parCode(int code) const
{
    const auto it = codes_.find(code);
    // The pointer stays valid only while this inventory lives and phonemes_ is not changed.
    return it == codes_.end() ? nullptr : &phonemes_[it->second];
}

} // namespace vocane
