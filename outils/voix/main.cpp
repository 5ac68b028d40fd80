// vocane-voix: builds the voice Baryto.seg, its symbol map and the
// generator's tables from the readable sources of donnees/voix.
#include <cstring>
#include <iostream>
#include <string>

#include "ecriture.h"
#include "formats/segments_format.h"
#include "voix.h"

using namespace vocane::voix;

int main(int argc, char** argv) {
    std::string sources, phonemes, seg, carteSortie, generateur;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given as the last argument, with no value after it, ends the program with
        // status 2.
        auto valeur = [&](std::string& cible) {
            if (i + 1 >= argc) {
                std::cerr << "vocane-voix: " << a << " needs a value\n";
                std::exit(2);
            }
            cible = argv[++i];
        };
        if (a == "--sources") valeur(sources);
        else if (a == "--phonemes") valeur(phonemes);
        else if (a == "--seg") valeur(seg);
        else if (a == "--carte") valeur(carteSortie);
        else if (a == "--generateur") valeur(generateur);
        else {
            std::cerr << "vocane-voix: unknown argument '" << a << "'\n"
                      << "usage: vocane-voix --sources DIR --phonemes FILE --seg OUT --carte OUT --generateur OUT\n";
            return 2;
        }
    }
    // All five paths are required; any missing one prints the usage and returns 2.
    if (sources.empty() || phonemes.empty() || seg.empty() || carteSortie.empty() || generateur.empty()) {
        std::cerr << "usage: vocane-voix --sources DIR --phonemes FILE --seg OUT --carte OUT --generateur OUT\n";
        return 2;
    }
    try {
        // The voice is built once and feeds all three outputs. An ErreurVoix from building or
        // writing gives status 1, and other exceptions are not caught here.
        Voix v = construireVoix(sources, phonemes);
        auto octets = fichierSegments(v);
        // The bytes are copied into a string because ecrireFichier takes text.
        ecrireFichier(seg, std::string(octets.begin(), octets.end()));
        ecrireFichier(carteSortie, carte(v));
        ecrireFichier(generateur, texteGenerateur(v));
        // The counts are shown against the format's limits, for example segments used out of
        // SEGMENTS_MAX.
        std::cout << "vocane-voix: " << v.segments.size() << "/" << vocane::format_segments::SEGMENTS_MAX
                  << " segments, body " << tailleCorps(v) << "/" << vocane::format_segments::TAILLE_CORPS_MAX
                  << " bytes, " << v.listes.liste.size() << " lists";
        // The number of segments held back by the 8-bit peak is shown only when it is not zero.
        if (v.segmentsLimites) std::cout << ", " << v.segmentsLimites << " segments held below their level by the 8-bit peak";
        std::cout << "\n";
    } catch (const ErreurVoix& e) {
        std::cerr << "vocane-voix: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
