// Messages of the command line for system errors and WAVE output failures.
#ifndef VOCANE_OUTIL_ERREURS_H
#define VOCANE_OUTIL_ERREURS_H

#include "son/wave.h"

#include <cstdio>
#include <string>

namespace vocane::outil {

// The reason behind a system error number, in French.
std::string raisonSysteme(int numero);

// What to tell of a failed WAVE output written to `cible` (a file name, or
// empty for standard output), whose unfinished file was `supprime`; empty
// when nothing failed.
std::string messageEchecWave(EchecWave echec, int numero, const std::string &cible, bool supprime);

// Writes `texte` as it is to `flux`. The command line writes through C's
// streams only: iostreams would set up their objects and locale at every
// start, for a few messages.
void ecrire(std::FILE *flux, const std::string &texte);
// "vocane : MESSAGE" and a new line, on standard error.
void signaler(const std::string &message);

} // namespace vocane::outil

#endif
