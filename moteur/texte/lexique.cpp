#include "lexique.h"

#include "commun/passage_lexique.h"
#include "formats/annexe_format.h"
#include "formats/codes_phonemes.h"

#include <cstring>

namespace vocane {

uint8_t minusculeCp1252(uint8_t c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<uint8_t>(c + 32); // À..Þ, not ×
    switch (c) {
    case 0x8A:
        return 0x9A; // Š
    case 0x8C:
        return 0x9C; // Œ
    case 0x8E:
        return 0x9E; // Ž
    case 0x9F:
        return 0xFF; // Ÿ
    default:
        return c;
    }
}

namespace {

const char *chercher(const AnnexeLangue &a, std::string_view mot)
{
    if (const char *v = a.prononciation(mot.data(), mot.size())) return v;
    std::string bas(mot);
    bool change = false;
    for (char &c : bas) {
        const auto m = static_cast<char>(minusculeCp1252(static_cast<uint8_t>(c)));
        change |= m != c;
        c = m;
    }
    return change ? a.prononciation(bas.data(), bas.size()) : nullptr;
}

} // namespace

bool ecrirePrononciation(const AnnexeLangue &annexe, std::string_view mot, std::string &r)
{
    if (!annexe.lexique() || mot.empty()) return false;
    auto finit = [&](std::string_view fin) {
        if (mot.size() < fin.size() + 3) return false; // a stem of three letters at least
        for (std::size_t i = 0; i < fin.size(); ++i)
            if (minusculeCp1252(static_cast<uint8_t>(mot[mot.size() - fin.size() + i])) != fin[i]) return false;
        return true;
    };
    const char *v = chercher(annexe, mot);
    // The plural says what the singular says, without its liaison.
    bool pluriel = false;
    if (v == nullptr && finit("s")) {
        v = chercher(annexe, mot.substr(0, mot.size() - 1));
        pluriel = v != nullptr;
    }
    // The feminine of a word with a liaison consonant says that consonant:
    // "récent" ʁesɑ̃ +t, "récente(s)" ʁesɑ̃t.
    bool feminin = false;
    if (v == nullptr) {
        const std::size_t e = finit("es") ? 2 : finit("e") ? 1 : 0;
        if (e > 0) {
            v = chercher(annexe, mot.substr(0, mot.size() - e));
            if (v != nullptr && std::strchr(v, annexe::LEXIQUE_LIAISON) == nullptr) v = nullptr;
            feminin = v != nullptr;
        }
    }
    if (v == nullptr) return false;

    // The value was checked when the annex was loaded: [aspiré] codes
    // [liaison code].
    const auto *p = reinterpret_cast<const uint8_t *>(v);
    bool consonne = false;
    if (*p == annexe::LEXIQUE_ASPIRE) {
        consonne = true;
        ++p;
    } else {
        consonne = *p - codes::DECALAGE_CODE >= codes::PREMIERE_CONSONNE;
    }
    r += static_cast<char>(consonne ? passage::DEBUT_CONSONNE : passage::DEBUT_VOYELLE);
    for (; *p != 0; ++p) {
        if (*p != annexe::LEXIQUE_LIAISON) {
            r += static_cast<char>(*p);
        } else if (feminin) {
            r += static_cast<char>(p[1]); // said, not kept for a liaison
            break;
        } else if (pluriel) {
            break;
        } else {
            r += static_cast<char>(passage::LIAISON);
        }
    }
    r += static_cast<char>(passage::FIN);
    return true;
}

} // namespace vocane
