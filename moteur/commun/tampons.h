// The work buffers of one utterance: the rewritten text, the normalised
// text and the phoneme string, sized so that no text the engine accepts is
// cut on its way to the phoneme string, and the question words that the
// normalisation finds for the melody.
//
// Worst case of an accepted text, stage by stage:
//
//   host text       at most TEXTE_ACCEPTE = 10000 bytes.
//   marked text     every word mark (2 bytes) but the last sits between a
//                   word byte and the separator after it, so there is at
//                   most one per two text bytes, and one more at the end:
//                   2 × 10000 + 2 = 20002 bytes, then the NUL. (Host-placed
//                   marks are part of the 10000 bytes.)
//   rewritten text  the normalisation stage (when the table asks for it)
//                   writes into a buffer of the marked text's size and
//                   keeps words as they stand once it is full: 20002 bytes
//                   at most, so every bound below holds with or without it.
//   normalised text a plain byte gives one byte and a word mark two; a run
//                   of n ≥ 3 identical bytes gives the digits of n, the
//                   repetition mark, the letter and a space, which is n + 1
//                   bytes for n = 3 and at most n bytes beyond. So at most
//                   one extra byte per three marked bytes:
//                   20002 + 20002 / 3 = 20002 + 6667 = 26669 bytes, then the
//                   NUL: 26670.
//   phoneme string  phonetic input gives at most one byte per marked byte.
//                   The rules give what the language table says: we allow
//                   16 bytes per normalised byte (8 codes, each with the
//                   pending code it may bring), twice what a French table
//                   needs for its longest spelled-out sign or for a number
//                   (fewer than 9 codes a digit): 16 × 26669 = 426704
//                   bytes, then the NUL: 426705. A table that emits more is
//                   cut at the end of the buffer, never beyond.
//
// Every writer stops at capacity − 1 bytes and then stores the NUL.
#ifndef VOCANE_TAMPONS_H
#define VOCANE_TAMPONS_H

#include "marques_mots.h"

#include <cstdint>
#include <memory>

namespace vocane {

inline constexpr int32_t TEXTE_ACCEPTE = 10000;
inline constexpr int32_t TEXTE_MARQUE_MAX = 2 * TEXTE_ACCEPTE + 2;                      // 20002
inline constexpr int32_t TEXTE_NORMALISE_MAX = TEXTE_MARQUE_MAX + TEXTE_MARQUE_MAX / 3; // 26669
inline constexpr int32_t OCTETS_PAR_CARACTERE_MAX = 16;
inline constexpr int32_t PHONEMES_MAX = OCTETS_PAR_CARACTERE_MAX * TEXTE_NORMALISE_MAX; // 426704

inline constexpr int32_t TAILLE_TAMPON_PRETRAITEMENT = TEXTE_MARQUE_MAX + 1; // 20003
inline constexpr int32_t TAILLE_TAMPON_TEXTE = TEXTE_NORMALISE_MAX + 1;      // 26670
inline constexpr int32_t TAILLE_TAMPON_PHONEMES = PHONEMES_MAX + 1;          // 426705

static_assert(TAILLE_TAMPON_TEXTE == 26670 && TAILLE_TAMPON_PHONEMES == 426705);
static_assert(TAILLE_TAMPON_PHONEMES > TEXTE_MARQUE_MAX, "phonetic input fits as well");

// About 470 KB, taken from the heap for each utterance: zeroed pages that
// the system maps as they are first written, so a short text costs a few
// pages of memory, not the whole of it.
struct Tampons {
    uint8_t pretraitement[TAILLE_TAMPON_PRETRAITEMENT]; // the rewritten text
    uint8_t texte[TAILLE_TAMPON_TEXTE];                 // the normalised text
    uint8_t phonemes[TAILLE_TAMPON_PHONEMES];           // the phoneme string
    uint8_t motsInterrogatifs[MAX_MARQUES + 1];         // per word: a question word
};

struct LibererTampons {
    void operator()(Tampons *t) const;
};
using TamponsEnonce = std::unique_ptr<Tampons, LibererTampons>;

// A zeroed set of buffers, or null when memory is short.
TamponsEnonce allouerTampons();

} // namespace vocane

#endif
