// Messages of the command line for system errors and WAVE output failures.
#ifndef VOCANE_OUTIL_ERREURS_H
#define VOCANE_OUTIL_ERREURS_H

#include "son/wave.h"

#include <string>

namespace vocane::outil {

// The reason behind a system error number, in French.
std::string raisonSysteme(int numero);

// What to tell of a failed WAVE output written to `cible` (a file name, or
// empty for standard output), whose unfinished file was `supprime`; empty
// when nothing failed.
std::string messageEchecWave(EchecWave echec, int numero, const std::string &cible, bool supprime);

} // namespace vocane::outil

#endif
