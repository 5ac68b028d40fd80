// The symbol file Vocane.sym: which source line each rule of the table came
// from, so that a trace of rule offsets can name them.
//
// Format: UTF-8 text, one symbol per line, sorted by offset, fields separated
// by a tab:
//   OFFSET  KIND  FILE:LINE  SOURCE-TEXT
// OFFSET is the decimal file offset of the symbol's first byte in Vocane.tab;
// KIND is "regle" (a rule of a list, offset of its first byte), "suivante"
// (the follow record of a rule) or "queue" (a shared tail). A rule offset
// reported by the engine is found by exact match; any other offset inside a
// rule's bytes belongs to the symbol with the greatest offset not above it.
// Lines starting with '#' are comments.
#ifndef VOCANE_COMPILATEUR_SYMBOLES_H
#define VOCANE_COMPILATEUR_SYMBOLES_H

#include <string>
#include <vector>

#include "assembleur.h"

namespace vocane::tab {

std::string texteSymboles(const std::vector<Symbole>& symboles);

}  // namespace vocane::tab

#endif
