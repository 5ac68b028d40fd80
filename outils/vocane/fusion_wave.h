// Joining the WAVE files of several requests into one.
#ifndef VOCANE_OUTIL_FUSION_WAVE_H
#define VOCANE_OUTIL_FUSION_WAVE_H

#include "son/wave.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vocane::outil {

enum class Fusion {
    reussie,
    tronquee, // the whole would pass 4 GiB: the output is a valid WAVE of what fits
    echec,    // a part could not be read, or the output failed
};

// Writes to `sortie` one WAVE stream (16-bit mono, 10000 Hz, exact lengths)
// holding the samples of every file of `parties`, in order, part by part.
// Anything but reussie comes with a message in `erreur`. `maxOctets` bounds
// the data (the most a 32-bit header can tell, by default).
Fusion fusionnerWave(const std::vector<std::string> &parties, std::FILE *sortie, std::string &erreur,
                     uint64_t maxOctets = 2u * static_cast<uint64_t>(WAVE_MAX_ECHANTILLONS));

// --split: the parts cut into runs, in order, each run closed at the first
// part that brings it to `secondes` of speech or more (the last run may be
// shorter). No parts, no run.
std::vector<std::vector<std::string>> grouperParDuree(const std::vector<std::string> &parties, double secondes);

// The name of the file `numero` (from 1) of a split output `modele`:
// livre.wav gives livre_01.wav, livre_02.wav...
std::string nomDecoupe(const std::string &modele, int numero);

} // namespace vocane::outil

#endif
