// The voice Baryto.seg: a count N, a body size S, N offsets into the body,
// and the body, where each segment is a length byte L followed by L signed
// 8-bit samples (one pitch period at 10000 samples per second).
//
// The file is untrusted. segment(n) hands out the address of a length byte
// whose L samples all lie inside the body; for a number beyond the table, or
// an offset or length that would run past the body, it hands out an empty
// segment (L = 0), which the generator plays as silence.
#ifndef VOCANE_BASE_SEGMENTS_H
#define VOCANE_BASE_SEGMENTS_H

#include <cstdint>

namespace vocane {

class BaseSegments {
public:
    // Loads the named file; a missing or short file, or a negative count or
    // size, leaves an empty store (every segment silent).
    void chargerSegments(const char *nom);
    void liberer();
    // Address of segment n's length byte; its samples follow it.
    const uint8_t *segment(uint8_t n) const;

    uint8_t *corps = nullptr;
    int16_t *offsets = nullptr;
    int16_t nombreSegments = 0;
    int16_t tailleCorps = 0;
};

extern BaseSegments baseSegments;

} // namespace vocane

#endif
