// libvocane3.so starts the engine when a process loads it and stops it when
// the library is unloaded (dlclose or process exit), so that a host that
// only links the library works without calling anything first.
//
// A program that only wants samples (vocane_echantillons.h) defines
// vocaneSansAccueil: the engine then starts without its greeting, and no
// sound device is opened at load. The reference is weak, so a program
// without the name loads the library as ever.
#include "vocane.h"

#include "moteur.h"

extern "C" {
__attribute__((weak)) extern const int vocaneSansAccueil;
}

namespace {

__attribute__((constructor)) void chargement()
{
    if (&vocaneSansAccueil != nullptr && vocaneSansAccueil != 0) {
        vocane::demarrerMoteur();
        vocane::moteur.partage.fixerIndexMot(-1); // idle, as after a greeting
    } else {
        initVocane();
    }
}

// At process exit a speaking thread may still run: quitteVocane raises the
// stop flag and waits for it (at most until the current sample is refused
// with sound on; until the text is generated with sound off).
__attribute__((destructor)) void dechargement()
{
    quitteVocane();
}

} // namespace
