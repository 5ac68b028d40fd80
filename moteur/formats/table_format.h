// The language table Vocane.tab, as a file: the 61-byte header, the control
// bytes of the rules and the layout of the generator's grids and segment
// lists. The compiler writes the table from these definitions, the engine
// reads it from them.
//
// Header: 30 little-endian signed 16-bit words (MotEntete, in file order),
// then the repetition character at byte 60. Every word but the last is the
// file offset of a sub-table (0: the sub-table is absent); the last is the
// size of the body, which follows the header. Offsets count from the first
// byte of the file, header included, so the body starts at TAILLE_ENTETE
// and no offset reaches past TAILLE_CORPS_MAX + TAILLE_ENTETE.
//
// Rule: a first byte (a character, or a class byte 0..8), output codes
// (bytes below 80, read as signed values), a control byte and a 2-byte
// little-endian operand, the file offset of its target:
//   CONTROLE_FIN     the piece of text is finished; the target holds the
//                    pending code, then the next-list table
//   CONTROLE_LISTE   search another list with the same character
//   CONTROLE_SUITE   the following characters must come next (the target
//                    is the follow string, ended by CONTROLE_FIN)
//   CONTROLE_QUEUE   (83 and up, to 127) emission goes on at a shared tail
// A byte below 80 is a code and one from 80 up a control byte, so 80 is
// the first value no phoneme code of a rule may take.
//
// Number word: its codes, CONTROLE_FIN, then the code it leaves pending.
//
// Generator grids: one byte per pair of phoneme classes (previous, current),
// NOMBRE_CLASSES x NOMBRE_CLASSES, row-major, each the number of a segment
// list. In the entry grid a number above SAUT_TRANSITION is the list
// n - SAUT_TRANSITION and the transition list is skipped. The transition
// base segments form a grid of COLONNES_TRANSITION columns indexed by the
// code pair (previous, current).
//
// Segment list: one byte per period, the weight of the segment in the low
// five bits. BIT_PAS: play the segment after the previous one instead of
// the base segment. BIT_QUEUE: the list's head is over and voice 2 plays
// the tail from this byte on; BIT_FIN_QUEUE: the last byte of the tail.
#ifndef VOCANE_TABLE_FORMAT_H
#define VOCANE_TABLE_FORMAT_H

#include <cstdint>

namespace vocane::format_table {

enum MotEntete : int {
    DEBUT_PLIAGE,
    DEBUT_CLASSES,
    DEBUT_LETTRES,
    DEBUT_SIGNES,
    RESERVE_1,
    RESERVE_2,
    DEBUT_CHIFFRES,
    DEBUT_DIZAINES,
    DEBUT_PUISSANCES,
    DEBUT_ZERO,
    DEBUT_UN,
    DEBUT_CENT,
    DEBUT_CENT_MULTIPLE,
    DEBUT_VOLUMES,
    DEBUT_DEBITS,
    DEBUT_HAUTEURS,
    DEBUT_CLASSES_PHONEMES,
    DEBUT_LISTES_ENTREE,
    DEBUT_SEGMENTS_ENTREE,
    DEBUT_LISTES_TRANSITION,
    DEBUT_SEGMENTS_TRANSITION,
    DEBUT_LISTES_TENUE,
    DEBUT_SEGMENTS_TENUE,
    DEBUT_LISTES,
    DEBUT_INDEX_LISTES,
    DEBUT_REGLES,
    DEBUT_REGLES_HUIT,
    DEBUT_REGLES_SIX_DIX,
    DEBUT_REGLES_NOMBRE,
    TAILLE_CORPS,
    NOMBRE_MOTS_ENTETE
};

// The words' names, as the tools print them.
inline constexpr const char *NOMS_MOTS_ENTETE[NOMBRE_MOTS_ENTETE] = {
    "debutPliage",
    "debutClasses",
    "debutLettres",
    "debutSignes",
    "reserve1",
    "reserve2",
    "debutChiffres",
    "debutDizaines",
    "debutPuissances",
    "debutZero",
    "debutUn",
    "debutCent",
    "debutCentMultiple",
    "debutVolumes",
    "debutDebits",
    "debutHauteurs",
    "debutClassesPhonemes",
    "debutListesEntree",
    "debutSegmentsEntree",
    "debutListesTransition",
    "debutSegmentsTransition",
    "debutListesTenue",
    "debutSegmentsTenue",
    "debutListes",
    "debutIndexListes",
    "debutRegles",
    "debutReglesHuit",
    "debutReglesSixDix",
    "debutReglesNombre",
    "tailleCorps",
};

inline constexpr int OCTET_REPETITION = 2 * NOMBRE_MOTS_ENTETE; // 60
inline constexpr int TAILLE_ENTETE = OCTET_REPETITION + 1;      // 61
// The body's size is a signed 16-bit word.
inline constexpr int TAILLE_CORPS_MAX = 32767;

// Control bytes of the rules.
inline constexpr uint8_t CONTROLE_FIN = 80;
inline constexpr uint8_t CONTROLE_LISTE = 81;
inline constexpr uint8_t CONTROLE_SUITE = 82;
inline constexpr uint8_t CONTROLE_QUEUE = 83;
// Bytes 128..255 are codes again: negative ones.
inline constexpr bool estControle(uint8_t octet)
{
    return octet >= CONTROLE_FIN && octet < 128;
}

// Characters 32..255 have a rule list each.
inline constexpr int CARACTERES_REGLES = 224;

// Character tables: folding for the characters 123..255 (one byte each);
// for phonetic input, a code for each letter a..z, then for NOMBRE_SIGNES
// signs, the characters from ECART_PREMIER_SIGNE below the repetition
// character on (CODE_IGNORE: no phoneme).
inline constexpr int PREMIER_CARACTERE_PLIE = 123;
inline constexpr int TAILLE_PLIAGE = 256 - PREMIER_CARACTERE_PLIE;
inline constexpr int NOMBRE_LETTRES = 26;
inline constexpr int NOMBRE_SIGNES = 23;
inline constexpr int ECART_PREMIER_SIGNE = 30;

// Number words (words: file offsets of the words): the numbers 0..16, the
// tens (by their digit 1..9), the powers of a thousand. Value tables (words, in
// thousandths): volume steps 0..15, rate steps -2..15 (the header points at
// step 0), pitch steps 0..15.
inline constexpr int NOMBRE_CHIFFRES = 17;
inline constexpr int NOMBRE_DIZAINES = 9;
inline constexpr int NOMBRE_PUISSANCES = 3;
inline constexpr int NOMBRE_VOLUMES = 16;
inline constexpr int PREMIER_DEBIT = -2, NOMBRE_DEBITS = 18;
inline constexpr int NOMBRE_HAUTEURS = 16;

// Generator tables: the per-code tables (classes, entry and hold segments)
// and the rows and columns of the transition bases serve codes 0..31.
inline constexpr int CODES_GENERATEUR = 32;
inline constexpr int COLONNES_TRANSITION = CODES_GENERATEUR;
inline constexpr int NOMBRE_CLASSES = 10;
inline constexpr int CASES_GRILLE = NOMBRE_CLASSES * NOMBRE_CLASSES;
inline constexpr uint8_t SAUT_TRANSITION = 100;
inline constexpr uint8_t BIT_QUEUE = 0x80;
inline constexpr uint8_t BIT_FIN_QUEUE = 0x40;
inline constexpr uint8_t BIT_PAS = 0x20;

} // namespace vocane::format_table

#endif
