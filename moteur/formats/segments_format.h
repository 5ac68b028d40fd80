// The voice file Baryto.seg. The voice builder writes it from these
// definitions, the engine reads it from them.
//
//   2 bytes    N, the number of segments
//   2 bytes    S, the size of the body in bytes
//   2N bytes   the offset of each segment from the start of the body
//   S bytes    the body: each segment is a length byte L followed by L
//              signed 8-bit samples, one pitch period at 10000 samples a
//              second
//
// Numbers are little-endian signed 16-bit words, so the body holds at most
// TAILLE_CORPS_MAX bytes. The language table names segments by a byte:
// only SEGMENTS_MAX of them can be reached.
#ifndef VOCANE_SEGMENTS_FORMAT_H
#define VOCANE_SEGMENTS_FORMAT_H

namespace vocane::format_segments {

inline constexpr int TAILLE_ENTETE = 4;          // N and S
inline constexpr int SEGMENTS_MAX = 256;         // segment numbers 0..255
inline constexpr int TAILLE_CORPS_MAX = 32767;   // S is a signed 16-bit word
inline constexpr int LONGUEUR_SEGMENT_MAX = 255; // L is a byte

// File offset of the offset of segment n.
inline constexpr int positionOffset(int n)
{
    return TAILLE_ENTETE + 2 * n;
}

} // namespace vocane::format_segments

#endif
