// The phoneme codes that the engine itself gives a meaning to. Every other
// code is a phoneme of the inventory (donnees/phonemes.txt), which names
// them for the rule and voice sources; the ones below are fixed here
// because the engine's code tests for them, so the inventory, the rules
// and the voice must follow them, never the other way round.
//
// A phoneme string holds one byte per code: the code plus DECALAGE_CODE,
// modulo 256, and a NUL at the end. With the offset of 'A', codes 0..25
// read as the letters A..Z in a dump of the string.
#ifndef VOCANE_CODES_PHONEMES_H
#define VOCANE_CODES_PHONEMES_H

#include <cstdint>

namespace vocane::codes {

inline constexpr int DECALAGE_CODE = 65; // 'A'

// The silence that starts and ends every utterance, and the phoneme
// punctuation is spoken as. It follows the 27 phoneme codes 0..26 and
// stays below 32, where every code has a row of transition bases.
inline constexpr int8_t CODE_SILENCE = 27;
// A pause, not a phoneme: the reader of the string turns it into 250 ms
// of silence ("pause" in the rule sources). A code below 10 that repeats
// the one before it is read as this pause too.
inline constexpr int8_t CODE_PAUSE = 28;
// A word mark, not a phoneme: the translator writes one for every word
// end it passes, the generator counts them for the host's word index and
// the melody ends its groups on them.
inline constexpr int8_t CODE_MARQUE_MOT = 30;
inline constexpr uint8_t OCTET_MARQUE_MOT = CODE_MARQUE_MOT + DECALAGE_CODE; // 95, '_'

// What the string reader answers once the string is over. Phoneme codes
// are 0..127, so no code read from a string is ever 255.
inline constexpr uint8_t FIN_CHAINE = 255;
// In the language table's letter and sign tables (phonetic input): the
// character stands for no phoneme and is skipped. Above every code.
inline constexpr uint8_t CODE_IGNORE = 254;

// Liaison: a pending code (the z of "les") is written only before a code
// on the other side of this boundary, so the codes a word can begin with
// that take a liaison (the oral vowels, the nasal marker) are 0..9 and the
// consonants 10 and up.
inline constexpr int8_t PREMIERE_CONSONNE = 10;

// After /s/ (code 10), a consonant 11..26 enters from the transition base
// of the pair (3, 7), the nasal marker before /i/, which French never
// makes: that cell of the grid is free to hold the segment after /s/.
inline constexpr int8_t CODE_BASE_SPECIALE = 10;
inline constexpr int8_t BASE_SPECIALE_LIGNE = 3, BASE_SPECIALE_COLONNE = 7;

// Codes the number reader writes itself, with the phonemes they must be.
inline constexpr int8_t CODE_ET = 8;             // /e/, "et" of "vingt et un"
inline constexpr int8_t CODE_LIAISON_VINGT = 18; // /t/ of "vingt-deux"
inline constexpr int8_t CODE_APRES_CINQ = 19;    // /k/ of "cinq"

} // namespace vocane::codes

#endif
