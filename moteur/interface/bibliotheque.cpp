// libvocane3.so starts the engine when a process loads it and stops it when
// the library is unloaded (dlclose or process exit), so that a host that
// only links the library works without calling anything first.
#include "vocane.h"

namespace {

__attribute__((constructor)) void chargement() { initVocane(); }

// At process exit a speaking thread may still run: quitteVocane raises the
// stop flag and waits for it (at most until the current sample is refused
// with sound on; until the text is generated with sound off).
__attribute__((destructor)) void dechargement() { quitteVocane(); }

} // namespace
