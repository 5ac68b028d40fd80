// Cutting a long text into requests the engine takes whole.
#ifndef VOCANE_OUTIL_DECOUPAGE_H
#define VOCANE_OUTIL_DECOUPAGE_H

#include <cstddef>
#include <string>
#include <vector>

namespace vocane::outil {

// The engine takes up to 10000 bytes per request.
inline constexpr std::size_t TAILLE_DEMANDE = 10000;

// Splits `texte` into pieces of at most `taille` bytes, preferring the end
// of a line or of a sentence, then the last blank; a single word longer
// than a request is cut, never inside a UTF-8 sequence. Every byte of the
// text is in exactly one piece, in order, a NUL byte turned into a space
// (it would end the request there). Pieces made only of blanks are
// dropped.
std::vector<std::string> decouper(const std::string &texte, std::size_t taille = TAILLE_DEMANDE);

// Where decouper cuts the window [debut, debut + taille) of `texte` (which
// holds at least that much): the index after the cut.
std::size_t pointDeCoupe(const std::string &texte, std::size_t debut, std::size_t taille);

// The index after the last end of a line or of a sentence (followed by a
// blank) in the first `n` bytes of `texte`; 0 when there is none.
std::size_t derniereFin(const std::string &texte, std::size_t n);

// A piece as decouper makes it: NUL bytes read as spaces; false when it
// holds only blanks (nothing to say).
bool nettoyer(std::string &morceau);

} // namespace vocane::outil

#endif
