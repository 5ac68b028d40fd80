#include "conversion_utf8.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace vocane {

namespace {

// One table per two-byte lead byte, indexed by the second byte: the
// Windows-1252 byte of the sequence, 0 for none. Built by the compiler.
enum { C2, C3, C5, C6, CB, NOMBRE_TABLES };
using Tables = std::array<std::array<uint8_t, 256>, NOMBRE_TABLES>;

constexpr Tables construireTables()
{
    Tables t{};
    for (int b = 0xA0; b <= 0xBF; ++b) t[C2][b] = static_cast<uint8_t>(b);        // U+00A0..U+00BF
    for (int b = 0x80; b <= 0xBF; ++b) t[C3][b] = static_cast<uint8_t>(b + 0x40); // U+00C0..U+00FF
    t[C5][0x92] = 0x8C;                                                           // Œ
    t[C5][0x93] = 0x9C;                                                           // œ
    t[C5][0xA0] = 0x8A;                                                           // Š
    t[C5][0xA1] = 0x9A;                                                           // š
    t[C5][0xB8] = 0x9F;                                                           // Ÿ
    t[C5][0xBD] = 0x8E;                                                           // Ž
    t[C5][0xBE] = 0x9E;                                                           // ž
    t[C6][0x92] = 0x83;                                                           // ƒ
    t[CB][0x86] = 0x88;                                                           // ˆ
    t[CB][0x9C] = 0x98;                                                           // ˜
    return t;
}

constexpr Tables TABLES_CONVERSION = construireTables();
static_assert(TABLES_CONVERSION[C3][0xA9] == 0xE9, "é is C3 A9 in UTF-8 and E9 in Windows-1252");

int indexTable(uint8_t lead)
{
    switch (lead) {
    case 0xC2:
        return C2;
    case 0xC3:
        return C3;
    case 0xC5:
        return C5;
    case 0xC6:
        return C6;
    case 0xCB:
        return CB;
    default:
        return -1;
    }
}

// Result of the sequence E2 80 b3: the Windows-1252 byte, 0x100 for "nothing
// written but a valid sequence" (U+200C..U+200F), -1 for no conversion.
int troisOctetsE280(uint8_t b3)
{
    switch (b3) {
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F:
        return 0x100;
    case 0x90:
        return 0x2D;
    case 0x91:
        return 0xAD;
    case 0x92:
    case 0x93:
        return 0x96;
    case 0x94:
        return 0x97;
    case 0x98:
        return 0x91;
    case 0x99:
        return 0x92;
    case 0x9A:
        return 0x82;
    case 0x9C:
        return 0x93;
    case 0x9D:
        return 0x94;
    case 0x9E:
        return 0x84;
    case 0xA0:
        return 0x86;
    case 0xA1:
        return 0x87;
    case 0xA2:
        return 0x95;
    case 0xA6:
        return 0x85;
    case 0xAA:
    case 0xAB:
        return 0x20;
    case 0xB0:
        return 0x89;
    case 0xB9:
        return 0x8B;
    case 0xBA:
        return 0x9B;
    default:
        return -1;
    }
}

} // namespace

uint8_t conversionDeuxOctets(uint8_t lead, uint8_t second)
{
    const int t = indexTable(lead);
    return t < 0 ? 0 : TABLES_CONVERSION[static_cast<std::size_t>(t)][second];
}

bool convertirUtf8(const uint8_t *source, uint8_t *destination, int32_t *origines)
{
    if (source[0] == 0) {
        destination[0] = 0;
        return false;
    }
    int sortie = 0;
    std::size_t i = 0;
    int score = 0;
    // A byte that belongs to a sequence is only read while the text goes
    // on; a NUL in its place scores as an ASCII byte would and is left for
    // the loop test to see.
    while (sortie < MAX_CONVERTIS) {
        const int sortieAvant = sortie;
        const std::size_t debut = i;
        const uint8_t b1 = source[i++];
        if (b1 <= 0x7F) {
            destination[sortie++] = b1;
        } else if (b1 <= 0xBF) {
            destination[sortie++] = b1; // continuation byte without a lead
            score -= 1;
        } else if (indexTable(b1) >= 0) {
            const uint8_t b2 = source[i];
            if (b2 <= 0x7F) {
                score -= 10;
                if (b2 != 0) ++i;
            } else {
                ++i;
                const uint8_t c = conversionDeuxOctets(b1, b2);
                if (c != 0) {
                    destination[sortie++] = c;
                    score += 10;
                } else {
                    score -= 1;
                }
            }
        } else if (b1 == 0xE2) {
            const uint8_t b2 = source[i];
            if (b2 <= 0x7F) {
                score -= 10;
                if (b2 != 0) ++i;
            } else if (b2 == 0x80 || b2 == 0x82 || b2 == 0x84) {
                ++i;
                const uint8_t b3 = source[i];
                if (b3 != 0) ++i;
                int r = -1;
                if (b3 > 0x7F) {
                    if (b2 == 0x80)
                        r = troisOctetsE280(b3);
                    else if (b2 == 0x82 && b3 == 0xAC)
                        r = 0x80; // €
                    else if (b2 == 0x84 && b3 == 0xA2)
                        r = 0x99; // ™
                }
                if (r < 0) {
                    score -= 1;
                } else {
                    if (r <= 0xFF) destination[sortie++] = static_cast<uint8_t>(r);
                    score += 10;
                }
            } else {
                ++i; // E2 with another second byte: both dropped
                score -= 1;
            }
        } else {
            score -= 1; // a lead byte that no Windows-1252 character uses
        }
        if (origines != nullptr && sortie > sortieAvant) origines[sortieAvant] = static_cast<int32_t>(debut);
        if (source[i] == 0) break;
    }
    destination[sortie] = 0;
    if (origines != nullptr) origines[sortie] = static_cast<int32_t>(i);
    return score > 0;
}

} // namespace vocane
