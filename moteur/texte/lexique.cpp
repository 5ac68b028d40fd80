#include "lexique.h"

#include "commun/passage_lexique.h"
#include "formats/annexe_format.h"
#include "formats/codes_phonemes.h"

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
    const char *v = chercher(annexe, mot);
    if (v == nullptr && mot.size() >= 4 && (mot.back() == 's' || mot.back() == 'S'))
        v = chercher(annexe, mot.substr(0, mot.size() - 1));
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
    for (; *p != 0; ++p) r += static_cast<char>(*p == annexe::LEXIQUE_LIAISON ? passage::LIAISON : *p);
    r += static_cast<char>(passage::FIN);
    return true;
}

} // namespace vocane
