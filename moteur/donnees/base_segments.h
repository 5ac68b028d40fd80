// The voice Baryto.seg (its layout: formats/segments_format.h): a count N,
// a body size S, N offsets into the body, and the body, where each segment
// is a length byte L followed by L signed 8-bit samples.
//
// The file is untrusted. The loader refuses a file whose count or body size
// is not positive, that ends before its body does, or where a segment that
// a number can reach (entries 0..255 of the table) starts or ends outside
// the body. segment(n) hands out the address of a length byte whose L
// samples all lie inside the body; for a number beyond the table it hands
// out an empty segment (L = 0), which the generator plays as silence.
#ifndef VOCANE_BASE_SEGMENTS_H
#define VOCANE_BASE_SEGMENTS_H

#include <cstdint>

namespace vocane {

class BaseSegments {
public:
    // Loads the named file; a missing, short or refused file leaves an
    // empty store (every segment silent), and raisonRefus() says why.
    void chargerSegments(const char *nom);
    // Why the last load left the store empty ("" after a good load).
    const char *raisonRefus() const { return raison_; }
    void liberer();
    // Address of segment n's length byte; its samples follow it.
    const uint8_t *segment(uint8_t n) const;

    uint8_t *corps = nullptr;
    int16_t *offsets = nullptr;
    int16_t nombreSegments = 0;
    int16_t tailleCorps = 0;

private:
    char raison_[128] = {};
};

} // namespace vocane

#endif
