// Checks what the engine trusts a table to respect: offsets inside the body,
// class roles, rule lists that always match, follow strings that can
// backtrack safely, and no path that loops without reaching an 80 control.
#ifndef VOCANE_COMPILATEUR_VERIFICATION_H
#define VOCANE_COMPILATEUR_VERIFICATION_H

#include <vector>

#include "assembleur.h"
#include "image.h"

namespace vocane::tab {

// Throws ErreurSource on the first fault, naming the source line through the
// symbols when they are given (else the file offset).
void verifier(const ImageTable& table, const std::vector<Symbole>& symboles);

}  // namespace vocane::tab

#endif
