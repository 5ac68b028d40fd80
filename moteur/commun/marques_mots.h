// Word marks: the byte pair F8 ED placed after every word of a text, and
// the table of word offsets behind vocPosLec. The text stage writes them,
// the translator and the generator pass them on, the exports read them.
#ifndef VOCANE_MARQUES_MOTS_H
#define VOCANE_MARQUES_MOTS_H

#include <atomic>
#include <cstdint>

namespace vocane {

inline constexpr uint8_t MARQUE_1 = 0xF8;
inline constexpr uint8_t MARQUE_2 = 0xED;
inline constexpr int MAX_MARQUES = 2500;
inline constexpr int MAX_SOURCE_MARQUEE = 10000;

// vocPosLec reads the table from any thread while vocTexte may be preparing
// the next text on another; its cells are atomics so that such a read sees
// an old or a new value, never a torn one. indexMot (stored with release
// after the table is written) tells the reader when the table is valid.
struct PositionsMots {
    std::atomic<int16_t> nombre;                   // entries recorded, entry 0 included
    std::atomic<int16_t> entrees[MAX_MARQUES + 1]; // byte offsets in the source text

    void fixer(int k, int v) { entrees[k].store(static_cast<int16_t>(v), std::memory_order_relaxed); }
    int16_t entree(int k) const { return entrees[k].load(std::memory_order_relaxed); }
};

// False for space, line feed and carriage return; true for every other byte.
inline bool estCaractereMot(uint8_t x)
{
    return x != 0x20 && x != 0x0A && x != 0x0D;
}

} // namespace vocane

#endif
