// The pronouncing lexicon: readable sources of words and their IPA,
// compiled into the LEXIQUE sections of the table's annex.
//
//   lexique DOSSIER-OU-FICHIER     in a rule source: reads FICHIER, or every
//                                  *.lex of DOSSIER in name order
//
// A lexicon source, in UTF-8, holds one entry a line ("#" at the start of a
// line or after a blank starts a comment):
//
//   mot  ipa...  [+c]
//
//   mot   the word as written, no space, every character one that
//         Windows-1252 writes; in small letters it stands for the word in
//         any case, with a capital only for that very spelling
//   ipa   broad IPA, blanks ignored, "'" first for a word that starts as a
//         consonant does (h aspiré); each symbol is a phoneme of the
//         inventory, or one that it merges (ɔ o, œ ø, ɑ a, œ̃ ɛ̃ when the
//         inventory lacks them), "g" and "r" for ɡ and ʁ
//   +c    the word's liaison consonant, in IPA
#ifndef VOCANE_COMPILATEUR_LEXIQUE_H
#define VOCANE_COMPILATEUR_LEXIQUE_H

#include <cstdint>
#include <string>
#include <vector>

#include "erreur.h"
#include "formats/inventaire_phonemes.h"
#include "modele.h"

namespace vocane::tab {

// Reads a lexicon file, or the *.lex of a folder, into the source; throws
// ErreurSource naming file:line.
void lireLexique(const std::string &chemin, const InventairePhonemes &inventaire, Source &source);
// The same from text (tests).
void lireLexiqueTexte(const std::string &texte, const std::string &nomFichier, const InventairePhonemes &inventaire,
                      Source &source);

// The codes of an IPA string; throws ErreurSource (at ou) on a symbol that
// the inventory cannot say.
std::vector<uint8_t> codesApi(const std::string &api, const InventairePhonemes &inventaire, const Emplacement &ou);

// The LEXIQUE sections of the annex: entries in byte order of their keys,
// cut into sections of at most 65535 bytes.
std::vector<std::vector<uint8_t>> sectionsLexique(const Source &source);

} // namespace vocane::tab

#endif
