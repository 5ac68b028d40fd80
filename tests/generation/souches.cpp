// The generator's sound output side, for the reproducibility builds, which
// compile only the files that make the numbers: the reference utterance has
// sound output off, so no stream is ever opened. The engine object is
// defined here too, without the speaking thread that the library adds.
#include "generation/generateur.h"
#include "interface/moteur.h"

namespace vocane {

constinit Moteur moteur;

bool Generateur::ouvrirSortie()
{
    return avecSon == 0;
}
bool Generateur::pousserSon(int16_t)
{
    return false;
}
void Generateur::viderSon() {}

} // namespace vocane
