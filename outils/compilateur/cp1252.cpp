/*
 * Converts between UTF-8 and Windows-1252 through code points. Bytes outside 0x80..0x9F map to the
 * same code point, and the 32 bytes inside that range go through HAUT, where 0 marks an unassigned
 * byte. The encoder rejects the whole text on any decoding or mapping failure.
 */
#include "cp1252.h"

#include <array>
#include <cstdio>

namespace vocane::tab {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 assigns nothing.
constexpr std::array<char32_t, 32> HAUT = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t pointDe(uint8_t octet) {
    if (octet >= 0x80 && octet <= 0x9F) return HAUT[octet - 0x80];
    return octet;
}

std::optional<uint8_t> octetDe(char32_t point) {
    // Code points 0x80..0x9F are not among the table's values, so they fall through to the search
    // and are refused.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<uint8_t>(point);
    for (unsigned i = 0; i < HAUT.size(); ++i)
        if (HAUT[i] != 0 && HAUT[i] == point) return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> versCp1252(const std::string& utf8) {
    std::string sortie;
    // C3 A9 has lead byte C3 with one continuation byte: (0x03 << 6) | 0x29 = 0xE9, written as
    // byte E9.
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int suite = 0;
        char32_t point = 0;
        if (c < 0x80) {
            point = c;
        } else if ((c & 0xE0) == 0xC0) {
            suite = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            suite = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            suite = 3;
            point = c & 0x07;
        } else {
            return std::nullopt;
        }
        // Refuses a lead byte whose continuation bytes would run past the end.
        if (i + suite >= utf8.size() && suite > 0) return std::nullopt;
        for (int k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + k]);
            if ((s & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (s & 0x3F);
        }
        i += suite + 1;
        const auto octet = octetDe(point);
        if (!octet) return std::nullopt;
        sortie.push_back(static_cast<char>(*octet));
    }
    return sortie;
}

std::string versUtf8(uint8_t octet) {
    char32_t p = pointDe(octet);
    // Unassigned bytes become U+FFFD; byte 0 stays NUL.
    if (p == 0 && octet != 0) p = 0xFFFD;
    std::string s;
    if (p < 0x80) {
        s.push_back(static_cast<char>(p));
    } else if (p < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (p >> 6)));
        s.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (p >> 12)));
        s.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    }
    return s;
}

std::string octetLisible(uint8_t octet) {
    // Space, DEL, 0xA0 and the unassigned bytes are shown in hex.
    const bool visible = (octet > 32 && octet < 127) || octet > 0xA0 ||
                         (octet >= 0x80 && octet <= 0x9F && pointDe(octet) != 0);
    if (visible) return versUtf8(octet);
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "0x%02X", octet);
    return tampon;
}

}  // namespace vocane::tab
