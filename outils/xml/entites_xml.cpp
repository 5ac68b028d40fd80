/*
 * Decodes XML character references into UTF-8. sansEntites copies the text byte by byte and passes
 * each '&' to lireEntite. lireEntite reads up to the next ';', appends the decoded character or
 * just the '&', and returns the index where scanning resumes.
 */
#include "entites_xml.h"

#include <cstdlib>

namespace vocane::xml {

namespace {

std::string utf8(unsigned long point)
{
    std::string s;
    // Code point 0 and anything past U+10FFFF become a space. Otherwise the range picks 1 to 4
    // bytes; for example U+00E9 gives 0xC3 0xA9.
    if (point == 0 || point > 0x10FFFF) return " ";
    if (point < 0x80) {
        s += static_cast<char>(point);
    } else if (point < 0x800) {
        s += static_cast<char>(0xC0 | (point >> 6));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        s += static_cast<char>(0xE0 | (point >> 12));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (point >> 18));
        s += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    }
    return s;
}

} // namespace

std::size_t lireEntite(const std::string &s, std::size_t i, std::string &sortie)
{
    const std::size_t fin = s.find(';', i);
    // The ';' must come within 10 characters of the '&'. Otherwise only the '&' is consumed, and
    // what follows is scanned again as plain text.
    if (fin == std::string::npos || fin - i > 10) {
        sortie += '&';
        return i + 1;
    }
    const std::string nom = s.substr(i + 1, fin - i - 1);
    if (nom == "lt") sortie += '<';
    else if (nom == "gt") sortie += '>';
    else if (nom == "amp") sortie += '&';
    else if (nom == "quot") sortie += '"';
    else if (nom == "apos") sortie += '\'';
    else if (!nom.empty() && nom[0] == '#') {
        const bool hexa = nom.size() > 1 && (nom[1] == 'x' || nom[1] == 'X');
        const std::string chiffres = nom.substr(hexa ? 2 : 1);
        char *reste = nullptr;
        const unsigned long point = std::strtoul(chiffres.c_str(), &reste, hexa ? 16 : 10);
        // Every digit must be consumed, so "&#;" and "&#12a;" give a plain '&'.
        if (chiffres.empty() || *reste != 0) {
            sortie += '&';
            return i + 1;
        }
        sortie += utf8(point);
    } else {
        sortie += '&';
        return i + 1;
    }
    // Resumes just past the ';'.
    return fin + 1;
}

std::string sansEntites(const std::string &texte)
{
    std::string sortie;
    for (std::size_t i = 0; i < texte.size();) {
        if (texte[i] == '&') {
            i = lireEntite(texte, i, sortie);
        } else {
            sortie += texte[i++];
        }
    }
    return sortie;
}

} // namespace vocane::xml
