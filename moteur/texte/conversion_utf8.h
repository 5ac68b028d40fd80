// UTF-8 at the door: decides whether a text is UTF-8 and converts it to
// Windows-1252, the character set of the rest of the engine.
#ifndef VOCANE_CONVERSION_UTF8_H
#define VOCANE_CONVERSION_UTF8_H

#include <cstdint>

namespace vocane {

// Largest number of bytes a conversion writes before its NUL.
inline constexpr int MAX_CONVERTIS = 9997;

// Windows-1252 byte of the two-byte sequence (lead, second), 0 for none;
// the tables of the five lead bytes (C2, C3, C5, C6, CB) are built at
// compile time.
uint8_t conversionDeuxOctets(uint8_t lead, uint8_t second);

// Converts the NUL-terminated source into destination (at least 9998 bytes,
// or the source's length + 1) and returns true when the source scores as
// UTF-8: +10 for every converted sequence, -1 or -10 for every byte that
// cannot belong to one. The destination always ends with a NUL.
// `origines`, when given (as many entries as destination), receives for
// each byte written the offset in source of the sequence it came from, and
// for the NUL the offset where reading stopped.
bool convertirUtf8(const uint8_t *source, uint8_t *destination, int32_t *origines = nullptr);

} // namespace vocane

#endif
