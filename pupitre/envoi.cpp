#include "envoi.h"

#include <cstdint>
#include <limits>

namespace pupitre {

namespace {

// Unicode of the Windows-1252 bytes 0x80..0x9F; 0 for the five bytes that
// have no character.
constexpr char32_t WINDOWS_1252_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool dansWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    for (char32_t u : WINDOWS_1252_80)
        if (u != 0 && u == c) return true;
    return false;
}

void ajouterUtf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

constexpr char32_t INVALIDE = 0xFFFFFFFF;

// Decodes the sequence at s[i] and advances i past it. A malformed or
// overlong sequence, a surrogate or a value past U+10FFFF gives INVALIDE and
// advances by one byte; a sequence cut by the end of s gives INVALIDE and
// sets `coupe`.
char32_t decoderUtf8(std::string_view s, std::size_t &i, bool &coupe)
{
    const auto octet = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = octet(i);
    coupe = false;
    if (b < 0x80) {
        ++i;
        return b;
    }
    int suite;
    char32_t c;
    char32_t minimum;
    if (b >= 0xC2 && b <= 0xDF) {
        suite = 1; c = b & 0x1F; minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        suite = 2; c = b & 0x0F; minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        suite = 3; c = b & 0x07; minimum = 0x10000;
    } else {
        ++i;
        return INVALIDE;
    }
    for (int k = 1; k <= suite; ++k) {
        if (i + k >= s.size()) {
            coupe = true;
            ++i;
            return INVALIDE;
        }
        const uint8_t d = octet(i + k);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return INVALIDE;
        }
        c = (c << 6) | (d & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return INVALIDE;
    }
    i += static_cast<std::size_t>(suite) + 1;
    return c;
}

} // namespace

Envoi envoiDesChamps(const ChampsPupitre &champs)
{
    return {texteVersMoteur(champs.texteSaisi), entierDuChamp(champs.champVolume),
            entierDuChamp(champs.champDebit), entierDuChamp(champs.champHauteur),
            champs.casePhonetique, champs.caseBavard, champs.caseCompta,
            champs.caseSortieSon, champs.caseSortieWave};
}

Envoi envoiDemarrage(std::string_view texte)
{
    return {texteVersMoteur(texte), 10, 5, 6, 0, 1, 1, 1, 0};
}

int entierDuChamp(std::string_view champ)
{
    constexpr long long BAS = std::numeric_limits<int16_t>::min();
    constexpr long long HAUT = std::numeric_limits<int16_t>::max();
    std::size_t i = 0;
    const auto blanc = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < champ.size() && blanc(champ[i])) ++i;
    bool negatif = false;
    if (i < champ.size() && (champ[i] == '+' || champ[i] == '-')) negatif = champ[i++] == '-';
    long long v = 0;
    for (; i < champ.size() && champ[i] >= '0' && champ[i] <= '9'; ++i) {
        v = v * 10 + (champ[i] - '0');
        if (v > HAUT + 1) v = HAUT + 1; // held, so that many digits cannot overflow
    }
    if (negatif) v = -v;
    if (v < BAS) v = BAS;
    if (v > HAUT) v = HAUT;
    return static_cast<int>(v);
}

std::string texteVersMoteur(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        bool coupe;
        const char32_t c = decoderUtf8(utf8, i, coupe);
        if (c == INVALIDE || !dansWindows1252(c)) {
            sortie.push_back(' ');
            if (coupe) break;
        } else {
            ajouterUtf8(sortie, c);
        }
    }
    return sortie;
}

std::string ligneEnUtf8(std::string_view octets)
{
    // A piece cut at the length limit may begin inside a sequence (at most
    // three continuation bytes) and end inside one. Such a cut only counts
    // as UTF-8 when the rest holds a whole multi-byte sequence: "€100" or
    // "café" in Windows-1252 would otherwise lose their first or last letter.
    std::size_t debut = 0;
    while (debut < 3 && debut < octets.size() &&
           (static_cast<uint8_t>(octets[debut]) & 0xC0) == 0x80)
        ++debut;
    bool coupe = debut > 0;
    bool multiOctets = false;
    bool utf8 = true;
    std::string sortie;
    for (std::size_t i = debut; i < octets.size();) {
        const std::size_t avant = i;
        bool fin;
        const char32_t c = decoderUtf8(octets, i, fin);
        if (fin) {
            coupe = true;
            break;
        }
        if (c == INVALIDE) {
            utf8 = false;
            break;
        }
        multiOctets = multiOctets || c >= 0x80;
        sortie.append(octets.substr(avant, i - avant));
    }
    if (utf8 && (!coupe || multiOctets)) return sortie;

    sortie.clear();
    for (char o : octets) {
        const auto b = static_cast<uint8_t>(o);
        if (b >= 0x80 && b <= 0x9F) {
            const char32_t c = WINDOWS_1252_80[b - 0x80];
            ajouterUtf8(sortie, c != 0 ? c : U' ');
        } else {
            ajouterUtf8(sortie, b);
        }
    }
    return sortie;
}

} // namespace pupitre
