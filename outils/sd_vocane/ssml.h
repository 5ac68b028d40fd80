// What sd_vocane does to the messages of speech-dispatcher before speaking
// them: SSML read into plain text and marks, spelling, key names.
#ifndef VOCANE_SD_SSML_H
#define VOCANE_SD_SSML_H

#include <cstddef>
#include <string>
#include <vector>

namespace vocane::sd {

// An index mark: reached when the word at byte `position` of the plain
// text begins (or at the end of the text).
struct Marque {
    std::size_t position;
    std::string nom;
};

// The text of an SSML message without its tags, entities decoded (UTF-8),
// and its <mark name="..."/>s in order. A tag that is not a mark becomes a
// space, so that words on either side stay apart. Text that is not SSML
// passes through unchanged.
void lireSsml(const std::string &ssml, std::string &texte, std::vector<Marque> &marques);

// The text character by character (UTF-8 sequences kept whole), spaces
// between them, a space itself said as "espace".
std::string epeler(const std::string &texte);

// Whether a character said alone is a capital letter (ASCII, or the
// accented capitals of Latin-1 in UTF-8).
bool majuscule(const std::string &caractere);

// A key name of speech-dispatcher ("a", "shift_a", "control_c", "space",
// "enter"...) as words Vocane can say.
std::string nomTouche(const std::string &touche);

} // namespace vocane::sd

#endif
