// The generator's sound output side, for the reproducibility builds, which
// compile only the files that make the numbers: the reference utterance has
// sound output off, so no stream is ever opened.
#include "generation/generateur.h"

namespace vocane {

bool Generateur::ouvrirSortie() { return avecSon == 0; }
bool Generateur::pousserSon(int16_t) { return false; }
void Generateur::viderSon() {}

} // namespace vocane
