// Reading the voice sources: lines, words, numbers, and errors that name the
// file and line they come from.
#ifndef VOCANE_VOIX_TEXTE_SOURCE_H
#define VOCANE_VOIX_TEXTE_SOURCE_H

#include <stdexcept>
#include <string>
#include <vector>

namespace vocane::voix {

class ErreurVoix : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One meaningful line of a source file: comments (from '#') and blank lines
// removed, the remaining text split on blanks.
struct LigneSource {
    std::string fichier;
    int numero = 0;
    std::vector<std::string> mots;

    std::string ou() const { return fichier + ":" + std::to_string(numero); }
    [[noreturn]] void erreur(const std::string &message) const;
};

std::vector<LigneSource> lireLignes(const std::string &chemin);
std::vector<LigneSource> decouperTexte(const std::string &texte, const std::string &nomFichier);

// Strict conversions: the whole word must be a number.
double nombre(const LigneSource &ligne, const std::string &mot);
int entier(const LigneSource &ligne, const std::string &mot);
// "1,2,3" -> {1,2,3}
std::vector<double> listeNombres(const LigneSource &ligne, const std::string &mot);
// Splits "cle=valeur"; returns false when there is no '='.
bool cleValeur(const std::string &mot, std::string &cle, std::string &valeur);

} // namespace vocane::voix

#endif
