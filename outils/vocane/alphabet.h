// `vocane -x`: phoneme strings written back in Vocane's phonetic alphabet,
// the one `--phonetique` reads.
#ifndef VOCANE_OUTIL_ALPHABET_H
#define VOCANE_OUTIL_ALPHABET_H

#include <array>
#include <cstdint>
#include <string>

namespace vocane::outil {

// codes[c]: the phoneme code the (Windows-1252) character c gives in
// phonetic input, 254 for none. Each code is written with the first
// character that gives it, letters first, then the signs, then the
// punctuation; a word mark is a space. Codes no character gives (none in
// the French table) are left out. The result is UTF-8.
std::string enAlphabet(const std::string &chaine, const std::array<uint8_t, 256> &codes);

} // namespace vocane::outil

#endif
