// The segments of the voice, in numbering order, grouped in named series:
// a list walks a series from its first segment with the step bit, so each
// series is a run of consecutive segment numbers.
#ifndef VOCANE_VOIX_SERIES_H
#define VOCANE_VOIX_SERIES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "texte_source.h"
#include "timbre.h"

namespace vocane::voix {

struct DescriptionSegment {
    std::string nom;          // for the symbol map: serie[i]
    std::string timbre;       // timbre, or start of a glide
    std::string vers;         // end of a glide ("" if none)
    double fraction = 0;      // how far along the glide
    int longueur = 0;         // samples
    std::uint32_t graine = 0; // noise seed, one per series
    int rang = 0;             // which stretch of the series' noise
    double rampe = 1;         // level at the end of its reading against the level at its closure
};

struct Serie {
    std::string nom;
    int premier = 0; // number of its first segment
    std::vector<DescriptionSegment> segments;
    LigneSource origine;
};

struct Series {
    int longueurDefaut = 90;
    std::vector<Serie> liste;
    std::map<std::string, std::size_t> index;
    int nombreSegments = 0;

    const Serie *trouver(const std::string &nom) const;
};

// Reads segments.txt:
//   longueur 90
//   serie NAME : TIMBRE [L=n|L=+n|L=-n] [rampe=r] [*n] ; TIMBRE>TIMBRE2@0.5 ; ...
//   glissements PREFIX A1,A2,... > B1,B2,... : f1 f2 ... [rampes r1 r2 ...]
// (a glide series PREFIX.A.B for each pair, one segment per fraction).
Series lireSeries(const std::vector<LigneSource> &lignes, const std::map<std::string, Timbre> &timbres);

// The timbre a description stands for.
Timbre timbreDe(const DescriptionSegment &d, const std::map<std::string, Timbre> &timbres);

} // namespace vocane::voix

#endif
