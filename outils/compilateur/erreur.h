// Where a piece of source comes from, and the error that names it.
#ifndef VOCANE_COMPILATEUR_ERREUR_H
#define VOCANE_COMPILATEUR_ERREUR_H

#include <stdexcept>
#include <string>

namespace vocane::tab {

// A line of a source file, kept with the objects it produced so that every
// error and every symbol can name it.
struct Emplacement {
    std::string fichier;
    int ligne = 0;
    std::string texte;  // the line as written, trimmed

    std::string nom() const { return fichier + ":" + std::to_string(ligne); }
};

// Any error of the compiler. The message already starts with "file:line: "
// when a source line is known.
class ErreurSource : public std::runtime_error {
public:
    explicit ErreurSource(const std::string& message) : std::runtime_error(message) {}
    ErreurSource(const Emplacement& ou, const std::string& message)
        : std::runtime_error(ou.nom() + ": " + message) {}
};

}  // namespace vocane::tab

#endif
