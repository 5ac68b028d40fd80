// Fuzz target of the translator: random language tables and random texts,
// through normalisation and the rules, and through phonetic input.
//
// Input layout:
//   [0]      flags: bits 0-1 modeBavard, bit 2 modeCompta, bit 3 phonetic
//            input, bit 4 keep the header offsets as they come, bit 5 start
//            from the standard test table, bit 6 give the rules the raw text
//   [1..2]   table part length L (little-endian, cut to what is there)
//   [3..]    table part: with bit 5, pairs (offset, byte) written over the
//            standard table's body; otherwise a 61-byte header and the body
//   then     the text (a NUL is added)
#include "table_essai.h"

#include "commun/tampons.h"
#include "interface/moteur.h"
#include "phonetique/phonetiseur.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
// The work buffers of the utterances this file translates.
vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}
} // namespace

namespace {

const std::vector<uint8_t> &tableStandard()
{
    static const std::vector<uint8_t> image = [] {
        essai::TableEssai t;
        t.charger();
        return t.a.image();
    }();
    return image;
}

std::vector<uint8_t> tableDepuis(const uint8_t *p, std::size_t n, uint8_t drapeaux)
{
    constexpr std::size_t ENTETE = 61;
    if ((drapeaux & 0x20) != 0) {
        std::vector<uint8_t> t = tableStandard();
        const std::size_t corps = t.size() - ENTETE;
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            const std::size_t ou = ENTETE + (p[i] | (p[i + 1] << 8)) % corps;
            t[ou] = p[i + 2];
        }
        return t;
    }
    std::vector<uint8_t> t(ENTETE, 0);
    for (std::size_t i = 0; i < ENTETE && i < n; ++i) t[i] = p[i];
    const std::size_t corps = n > ENTETE ? n - ENTETE : 0;
    t.insert(t.end(), p + (n > ENTETE ? ENTETE : n), p + n);
    // Header words land inside the body unless asked otherwise, so that
    // the rules have something to walk; the body size is the real one.
    if ((drapeaux & 0x10) == 0 && corps > 0) {
        for (std::size_t k = 0; k < 29; ++k) {
            const unsigned w = t[2 * k] | (t[2 * k + 1] << 8);
            const unsigned x = ENTETE + w % corps;
            t[2 * k] = static_cast<uint8_t>(x & 0xFF);
            t[2 * k + 1] = static_cast<uint8_t>(x >> 8);
        }
    }
    t[58] = static_cast<uint8_t>(corps & 0xFF);
    t[59] = static_cast<uint8_t>((corps >> 8) & 0x7F);
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 3) return 0;
    const uint8_t drapeaux = donnees[0];
    std::size_t lt = static_cast<std::size_t>(donnees[1] | (donnees[2] << 8));
    if (lt > taille - 3) lt = taille - 3;
    const uint8_t *table = donnees + 3;
    std::vector<uint8_t> texte(table + lt, donnees + taille);
    texte.push_back(0);

    essai::Assembleur::chargerImage(tableDepuis(table, lt, drapeaux));
    vocane::moteur.reglages.fixerModeBavard(static_cast<int16_t>(drapeaux & 3));
    vocane::moteur.reglages.fixerModeCompta(static_cast<int16_t>((drapeaux >> 2) & 1));

    vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
    if ((drapeaux & 0x08) != 0) {
        p.lirePhonetique(texte.data(), tampons().phonemes);
    } else if ((drapeaux & 0x40) != 0) {
        p.appliquerRegles(texte.data(), tampons().phonemes);
    } else {
        p.normaliser(texte.data(), tampons().texte);
        p.appliquerRegles(tampons().texte, tampons().phonemes);
    }
    return 0;
}
