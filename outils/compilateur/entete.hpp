// The 61-byte header of Vocane.tab: 30 little-endian 16-bit words, then the
// repetition character.
#pragma once

#include <array>
#include <cstdint>

namespace vocane::tab {

enum Mot : int {
    DebutPliage, DebutClasses, DebutLettres, DebutSignes, Reserve1, Reserve2,
    DebutChiffres, DebutDizaines, DebutPuissances, DebutZero, DebutUn, DebutCent,
    DebutCentMultiple, DebutVolumes, DebutDebits, DebutHauteurs, DebutClassesPhonemes,
    DebutListesEntree, DebutSegmentsEntree, DebutListesTransition, DebutSegmentsTransition,
    DebutListesTenue, DebutSegmentsTenue, DebutListes, DebutIndexListes, DebutRegles,
    DebutReglesHuit, DebutReglesSixDix, DebutReglesNombre, TailleCorps, NombreMots
};

inline constexpr int kTailleEntete = 61;
inline constexpr int kTailleCorpsMax = 32767;

inline constexpr std::array<const char*, NombreMots> kNomsMots = {
    "debutPliage", "debutClasses", "debutLettres", "debutSignes", "reserve1", "reserve2",
    "debutChiffres", "debutDizaines", "debutPuissances", "debutZero", "debutUn", "debutCent",
    "debutCentMultiple", "debutVolumes", "debutDebits", "debutHauteurs", "debutClassesPhonemes",
    "debutListesEntree", "debutSegmentsEntree", "debutListesTransition", "debutSegmentsTransition",
    "debutListesTenue", "debutSegmentsTenue", "debutListes", "debutIndexListes", "debutRegles",
    "debutReglesHuit", "debutReglesSixDix", "debutReglesNombre", "tailleCorps"};

// Control bytes of the rules.
inline constexpr uint8_t kSuite = 80;   // end of a piece of text, next record follows
inline constexpr uint8_t kVoir = 81;    // search another list
inline constexpr uint8_t kSuivante = 82;  // follow string
inline constexpr uint8_t kQueue = 83;   // shared tail

}  // namespace vocane::tab
