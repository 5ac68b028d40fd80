// Joining the WAVE files of several requests into one.
#ifndef VOCANE_OUTIL_FUSION_WAVE_H
#define VOCANE_OUTIL_FUSION_WAVE_H

#include <cstdio>
#include <string>
#include <vector>

namespace vocane::outil {

// Writes to `sortie` one WAVE stream (16-bit mono, 10000 Hz, exact lengths)
// holding the samples of every file of `parties`, in order. Returns false
// with a message in `erreur` when a part cannot be read or the output fails.
bool fusionnerWave(const std::vector<std::string> &parties, std::FILE *sortie, std::string &erreur);

} // namespace vocane::outil

#endif
