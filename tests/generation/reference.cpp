/*
 * Loads a table and a voice filled from fixed arithmetic patterns, sets pitch, rate and volume
 * steps, and speaks one fixed string, returning its samples. empreinte folds those samples into a
 * 64-bit FNV-1a hash.
 */
#include "reference.h"

#include "donnees_essai.h"
#include "interface/moteur.h"

namespace essai {

std::vector<int16_t> genererReference()
{
    TableEssai t;
    t.hauteur = 1130;
    t.debit = 870;
    t.volume = 410;
    for (int c = 0; c < 32; ++c) {
        // Code 27 is kept at class 0, where c % 10 would give 7.
        t.classes[c] = static_cast<uint8_t>(c == 27 ? 0 : c % 10);
        t.segmentsEntree[c] = static_cast<uint8_t>((3 * c) % 16);
        t.segmentsTenue[c] = static_cast<uint8_t>((5 * c + 1) % 16);
        for (int d = 0; d < 32; ++d) t.segmentsTransition[32 * c + d] = static_cast<uint8_t>((c + 2 * d) % 15);
    }
    for (int i = 0; i < 100; ++i) {
        // Every seventh entry cell names 104, above 100, like the entry numbers that the walk
        // tests show skipping the transition list.
        t.listesEntree[i] = static_cast<uint8_t>(i % 7 == 0 ? 104 : i % 3);
        t.listesTransition[i] = static_cast<uint8_t>(i % 2);
        t.listesTenue[i] = static_cast<uint8_t>(2 + i % 3);
    }
    t.listes = {
        {31, 24, 0x80 | 20, 0x20 | 12, 0x40 | 6},
        {28, 0x20 | 31, 0x20 | 30, 0xC0 | 16},
        {31, 31, 31, 0x80 | 20, 0x40 | 10},
        {0x20 | 25, 31, 0x20 | 29, 31, 0xC0 | 9},
        {0xC0 | 18},
    };
    t.charger();

    VoixEssai v;
    for (int k = 0; k < 16; ++k) v.segments.push_back(periode(60 + 4 * k, k));
    v.charger();

    vocane::moteur.reglages.fixerHauteur(6);
    vocane::moteur.reglages.fixerDebit(3);
    vocane::moteur.reglages.fixerVolume(10);
    return dire("BCD_EFGHI]JK_LMNKOPQ]RSTU_VWXYZ\\AABKKC__DE");
}

uint64_t empreinte(const std::vector<int16_t> &echantillons)
{
    uint64_t h = 0xCBF29CE484222325u;
    for (int16_t e : echantillons) {
        const auto u = static_cast<uint16_t>(e);
        // Each sample feeds its low byte, then its high byte, through xor-then-multiply.
        for (uint8_t octet : {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)}) {
            h ^= octet;
            h *= 0x100000001B3u;
        }
    }
    return h;
}

} // namespace essai
