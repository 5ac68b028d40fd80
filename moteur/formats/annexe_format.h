// The annex of Vocane.tab: optional data placed after the body, which the
// rule engine never reads. The header's tailleCorps says where the body
// ends; a table without an annex ends there and is read exactly as before.
//
// Layout, from the first byte after the body:
//
//   8 bytes    MAGIE_ANNEXE ("VOCANEX" and the format version 1)
//   sections, to the end of the file, each:
//     1 byte   the kind of the section (Section)
//     2 bytes  n, the length of what follows, little-endian, unsigned
//     n bytes  the content
//
// Contents:
//   OPTIONS      2 bytes, little-endian: a set of Option bits
//   every other  pairs of NUL-terminated Windows-1252 strings, key then
//                value, laid end to end (the value may be empty)
//
// The pronouncing lexicon (LEXIQUE) may take several sections, one after
// the other, since one holds at most 65535 bytes. Its keys are words as
// written (a key in small letters stands for the word in any case), in
// strictly increasing byte order across all its sections, so that the
// engine finds a word by halving. Its values are pronunciations:
//
//   [LEXIQUE_ASPIRE] code+65 ... [LEXIQUE_LIAISON code+65]
//
//   LEXIQUE_ASPIRE   the word starts as a consonant does whatever its first
//                    sound: no liaison or elision before it (h aspiré)
//   code+65          one to LEXIQUE_CODES_MAX phoneme codes, each below
//                    LEXIQUE_CODE_LIMITE and none of them the word mark
//   LEXIQUE_LIAISON  the consonant said before a word that starts with a
//                    vowel, as the rules' pending code
//
// A pronunciation that breaks these rules is never said: its word reads as
// one the lexicon does not list.
//
// A kind the engine does not know is skipped. The whole annex is at most
// TAILLE_MAX_ANNEXE bytes; an annex that breaks any of these rules is
// ignored as a whole (the table is then read as one without an annex).
// This header is the one definition of the format: the compiler writes it
// from it and the engine reads it from it.
#ifndef VOCANE_ANNEXE_FORMAT_H
#define VOCANE_ANNEXE_FORMAT_H

#include "codes_phonemes.h"

#include <cstdint>

namespace vocane::annexe {

inline constexpr char MAGIE_ANNEXE[8] = {'V', 'O', 'C', 'A', 'N', 'E', 'X', 1};
inline constexpr int TAILLE_MAGIE = 8;
inline constexpr int TAILLE_ENTETE_SECTION = 3;
// 1 MiB: the French lexicon of a few thousand words takes about 100 kB.
inline constexpr uint32_t TAILLE_MAX_ANNEXE = 1u << 20;
inline constexpr uint32_t TAILLE_MAX_SECTION = 0xFFFF;

enum Section : uint8_t {
    OPTIONS = 1,
    ABREVIATIONS = 2,   // "etc." -> "et cetera": said in place of the word
    TITRES = 3,         // "M." -> "monsieur": before a name, the full stop is not a sentence end
    UNITES = 4,         // "km" -> "kilomètre|kilomètres": after a number (singular|plural)
    LETTRES = 5,        // "B" -> "bé": names of the letters, to spell a word
    SIGLES_LUS = 6,     // "OTAN" -> "": a word of capitals read as a word, not spelled
    AVANT_ROMAIN = 7,   // "chapitre", "Louis" -> "": a roman numeral after it is a number
    MOIS = 8,           // "12" -> "décembre"
    NOMBRES = 9,        // "17" is never a key; "0".."16", "20".."60", "80", "100", "1000", ... -> words
    ORDINAUX = 10,      // "1" -> "premier", "cinq" -> "cinquième": forms the general rule misses
    MONNAIES = 11,      // "€" -> "euro|euros": like UNITES, and "12,50 €" is "12 euros 50"
    MELODIE = 12,       // "chute-finale" -> "-50": the sentence melody (its keys: generation/melodie.h)
    INTERROGATIFS = 13, // "quand" -> "": a question that starts with it has the melody of a question word
    LEXIQUE = 14,       // "google" -> the codes of /ɡuɡøl/: said instead of what the rules would say
    SYMBOLES = 15,      // "@" -> "arobase": a sign named inside an address, a path, a command option or a code
    COMPOSANTS = 16,    // "com" -> "comme", "conf" -> "": a part of an address or a file name said so ("" as written)
    DERNIERE_SECTION = COMPOSANTS,
};

// Pronunciations of the lexicon (see above).
inline constexpr uint8_t LEXIQUE_ASPIRE = '\'';
inline constexpr uint8_t LEXIQUE_LIAISON = '+';
inline constexpr int LEXIQUE_CODES_MAX = 32;
// Codes 0..63 are those of the phoneme inventory (below 64, as 65 + code
// stays in ASCII); 30 is the word mark, which only the text may place.
inline constexpr int LEXIQUE_CODE_LIMITE = 64;
inline constexpr int LEXIQUE_CODE_INTERDIT = codes::CODE_MARQUE_MOT;
// Whether code is one that a pronunciation of the lexicon may hold.
constexpr bool codeLexique(int code)
{
    return code >= 0 && code < LEXIQUE_CODE_LIMITE && code != LEXIQUE_CODE_INTERDIT;
}

enum Option : uint16_t {
    // The end of the text ends a sentence: a text without final
    // punctuation is closed with a full stop (with a space where
    // punctuation is read aloud) before the rules read it.
    FIN_TEXTE = 1 << 0,
    // The text goes through the normalisation stage (numbers with
    // suffixes, roman numerals, units, times, dates, acronyms...) driven by
    // the sections above.
    NORMALISATION = 1 << 1,
};

} // namespace vocane::annexe

#endif
