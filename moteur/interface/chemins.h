// Where the data files are found.
#ifndef VOCANE_CHEMINS_H
#define VOCANE_CHEMINS_H

#include <string>

namespace vocane {

// The path to open for the data file `nom`: inside `dossier` when one is
// given; otherwise the bare name when it opens from the current directory,
// then the file next to the engine's own module (libvocane3.so, or the
// program that links the engine), then (not on Windows) the data directory
// at its install place relative to that module's folder, whatever the
// prefix, then the configured installed data directory. When none opens,
// the bare name (whose loading then fails).
std::string cheminDonnee(const char *nom, const char *dossier = nullptr);

} // namespace vocane

#endif
