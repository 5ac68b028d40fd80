/*
 * Turns source text into numbered word lists and converts words strictly, raising ErreurVoix with
 * the file and line on any failure. lireLignes loads a whole file and hands it to decouperTexte.
 * The other parsers then read the resulting LigneSource values word by word through nombre,
 * entier, listeNombres and cleValeur.
 */
#include "texte_source.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace vocane::voix {

void LigneSource::erreur(const std::string& message) const {
    throw ErreurVoix(ou() + ": " + message);
}

std::vector<LigneSource> decouperTexte(const std::string& texte, const std::string& nomFichier) {
    std::vector<LigneSource> lignes;
    std::istringstream flux(texte);
    std::string ligne;
    int numero = 0;
    while (std::getline(flux, ligne)) {
        // The count advances on every physical line, blank or comment, so ou() names the line as
        // it stands in the file.
        ++numero;
        if (auto diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
        std::istringstream mots(ligne);
        LigneSource l{nomFichier, numero, {}};
        for (std::string mot; mots >> mot;) l.mots.push_back(mot);
        if (!l.mots.empty()) lignes.push_back(std::move(l));
    }
    return lignes;
}

std::vector<LigneSource> lireLignes(const std::string& chemin) {
    // Binary mode keeps carriage returns, but splitting on blanks drops them, so CRLF files yield
    // the same words.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurVoix(chemin + ": cannot open");
    std::ostringstream tout;
    tout << f.rdbuf();
    return decouperTexte(tout.str(), chemin);
}

double nombre(const LigneSource& ligne, const std::string& mot) {
    double v = 0;
    const char* fin = mot.data() + mot.size();
    // std::from_chars must consume the whole word: "1.5x", a leading '+' or an empty word all
    // fail.
    auto [p, ec] = std::from_chars(mot.data(), fin, v);
    if (ec != std::errc() || p != fin) ligne.erreur("'" + mot + "' is not a number");
    return v;
}

int entier(const LigneSource& ligne, const std::string& mot) {
    int v = 0;
    const char* fin = mot.data() + mot.size();
    auto [p, ec] = std::from_chars(mot.data(), fin, v);
    if (ec != std::errc() || p != fin) ligne.erreur("'" + mot + "' is not an integer");
    return v;
}

std::vector<double> listeNombres(const LigneSource& ligne, const std::string& mot) {
    std::vector<double> v;
    std::size_t debut = 0;
    // Every comma opens one more field, so "1,,2" or a trailing comma hands an empty word to
    // nombre, which raises an error.
    while (debut <= mot.size()) {
        auto virgule = mot.find(',', debut);
        if (virgule == std::string::npos) virgule = mot.size();
        v.push_back(nombre(ligne, mot.substr(debut, virgule - debut)));
        debut = virgule + 1;
    }
    return v;
}

bool cleValeur(const std::string& mot, std::string& cle, std::string& valeur) {
    auto egal = mot.find('=');
    if (egal == std::string::npos) return false;
    cle = mot.substr(0, egal);
    valeur = mot.substr(egal + 1);
    return true;
}

}  // namespace vocane::voix
