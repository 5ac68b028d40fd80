// Segment lists written by name: "liste NAME : B28 S28*3 BS30*4 | B20 S12".
//   Bw   one element on the list's base segment, weight w (0..31)
//   Sw   one element on the next segment (step bit)
//   X*n  the element n times; BSw*n: Bw Sw, n times
//   |    the tail starts here (its first byte gets bit 7, its last bit 6)
#ifndef VOCANE_VOIX_LISTES_H
#define VOCANE_VOIX_LISTES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "texte_source.h"

namespace vocane::voix {

constexpr std::uint8_t DEBUT_QUEUE = 0x80;
constexpr std::uint8_t FIN_QUEUE = 0x40;
constexpr std::uint8_t PAS = 0x20;
constexpr std::uint8_t POIDS = 0x1F;

struct Liste {
    std::string nom;
    std::vector<std::uint8_t> octets;
    LigneSource origine;
};

struct Listes {
    std::vector<Liste> liste;
    std::map<std::string, int> numeros;
};

Listes lireListes(const std::vector<LigneSource> &lignes);

// Largest offset from the base segment that the list reaches, voice 1 and
// its tail together (the tail goes on from voice 1's last segment).
int pasMaximal(const std::vector<std::uint8_t> &octets);

} // namespace vocane::voix

#endif
