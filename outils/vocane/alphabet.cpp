#include "alphabet.h"

#include <string_view>

namespace vocane::outil {

namespace {

constexpr int CODE_MARQUE_MOT = 30;
constexpr uint8_t AUCUN = 254;

// Windows-1252 to UTF-8.
std::string utf8(uint8_t c)
{
    static constexpr char16_t zone80[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    const unsigned point = c >= 0x80 && c < 0xA0 ? zone80[c - 0x80] : c;
    std::string s;
    if (point < 0x80) {
        s += static_cast<char>(point);
    } else if (point < 0x800) {
        s += static_cast<char>(0xC0 | (point >> 6));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (point >> 12));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    }
    return s;
}

// The characters tried for each code, best first: lower-case letters, the
// signs (Windows-1252: é è ê æ ë à â á î ì í ï ô ò ó ö ç ñ ã õ), the
// punctuation that phonetic input reads, then anything else.
std::array<std::string, 256> ecritures(const std::array<uint8_t, 256> &codes)
{
    std::string ordre;
    for (char c = 'a'; c <= 'z'; ++c) ordre += c;
    ordre += "\xE9\xE8\xEA\xE6\xEB\xE0\xE2\xE1\xEE\xEC\xED\xEF\xF4\xF2\xF3\xF6\xE7\xF1\xE3\xF5";
    ordre += ",:.?!;";
    for (int c = 33; c < 256; ++c) ordre += static_cast<char>(c);
    std::array<std::string, 256> ecriture{};
    for (char c : ordre) {
        const uint8_t code = codes[static_cast<uint8_t>(c)];
        if (code != AUCUN && code != CODE_MARQUE_MOT && ecriture[code].empty()) ecriture[code] = utf8(static_cast<uint8_t>(c));
    }
    return ecriture;
}

} // namespace

std::string enAlphabet(const std::string &chaine, const std::array<uint8_t, 256> &codes)
{
    const std::array<std::string, 256> ecriture = ecritures(codes);
    std::string sortie;
    for (unsigned char octet : chaine) {
        const uint8_t code = static_cast<uint8_t>(octet - 65);
        if (code == CODE_MARQUE_MOT) {
            if (!sortie.empty() && sortie.back() != ' ') sortie += ' ';
            continue;
        }
        sortie += ecriture[code];
    }
    while (!sortie.empty() && sortie.back() == ' ') sortie.pop_back();
    return sortie;
}

} // namespace vocane::outil
