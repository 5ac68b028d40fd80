// Fuzz target of the table's annex and the normalisation stage: a random
// annex (or a small sound one) is loaded, a random text is marked as the
// engine marks it, and the stage rewrites it. The stage must keep every
// word mark, stay inside its buffer and end its output with a NUL.
//
// Input layout:
//   [0]      flags: bit 0 use the built-in sound annex, bit 1 punctuation
//            read aloud, bit 2 spaces do not group digits
//   [1..2]   annex length L (little-endian, cut to what is there)
//   [3..]    the annex: L bytes
//   then     the text (a NUL is added)
#include "commun/marques_mots.h"
#include "commun/tampons.h"
#include "donnees/annexe_langue.h"
#include "formats/annexe_format.h"
#include "interface/moteur.h"
#include "texte/marquage.h"
#include "texte/pretraitement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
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

namespace ax = vocane::annexe;

std::string section(uint8_t genre, const std::string &paires)
{
    return std::string(1, static_cast<char>(genre)) + static_cast<char>(paires.size() & 0xFF) +
           static_cast<char>(paires.size() >> 8) + paires;
}

// A few entries of every kind, with both options.
const std::string &annexeSaine()
{
    static const std::string a = [] {
        using namespace std::string_literals;
        std::string s(ax::MAGIE_ANNEXE, ax::TAILLE_MAGIE);
        s += section(ax::OPTIONS, "\x03\x00"s);
        std::string nombres;
        const char *mots[] = {
            "0",       "z",         "1",          "un",       "2",  "deux",         "3",   "trois",  "4",    "quatre",
            "5",       "cinq",      "6",          "six",      "7",  "sept",         "8",   "huit",   "9",    "neuf",
            "10",      "dix",       "11",         "onze",     "12", "douze",        "13",  "treize", "14",   "quatorze",
            "15",      "quinze",    "16",         "seize",    "20", "vingt",        "30",  "trente", "40",   "quarante",
            "50",      "cinquante", "60",         "soixante", "80", "quatre-vingt", "100", "cent",   "1000", "mille",
            "1000000", "million",   "1000000000", "milliard", "et", "et",           "-",   "moins"};
        for (const char *m : mots) nombres += std::string(m) + '\0';
        s += section(ax::NOMBRES, nombres);
        s += section(ax::ORDINAUX, "-\0i\xE8me\0"
                                   "1\0premier\0"
                                   "1f\0premi\xE8re\0"
                                   "un\0uni\xE8me\0"s);
        s += section(ax::UNITES, "km\0kilom\xE8tre|kilom\xE8tres\0"
                                 "h\0heure|heures\0"
                                 "%\0pour cent\0"s);
        s += section(ax::MONNAIES, "\x80\0euro|euros\0"s);
        s += section(ax::MOIS, "12\0d\xE9"
                               "cembre\0"s);
        s += section(ax::TITRES, "M.\0monsieur\0"s);
        s += section(ax::ABREVIATIONS, "etc.\0et cetera\0"s);
        s += section(ax::LETTRES, "A\0a\0B\0b\xE9\0C\0c\xE9\0S\0esse\0"s);
        s += section(ax::SIGLES_LUS, "OTAN\0\0"s);
        s += section(ax::AVANT_ROMAIN, "Louis\0\0"s);
        return s;
    }();
    return a;
}

int marques(const uint8_t *t)
{
    int n = 0;
    for (; *t != 0; ++t)
        if (t[0] == vocane::MARQUE_1 && t[1] == vocane::MARQUE_2) ++n, ++t;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille)
{
    if (taille < 3) return 0;
    const uint8_t drapeaux = donnees[0];
    std::size_t longueur = donnees[1] | (donnees[2] << 8);
    if (longueur > taille - 3) longueur = taille - 3;

    vocane::AnnexeLangue annexe;
    if ((drapeaux & 1) != 0) {
        const std::string &a = annexeSaine();
        if (!annexe.charger(reinterpret_cast<const uint8_t *>(a.data()), a.size())) std::abort();
    } else {
        annexe.charger(donnees + 3, longueur);
    }

    // The text as a host gives it, then marked by the engine.
    const std::size_t n = taille - 3 - longueur;
    if (n > static_cast<std::size_t>(vocane::TEXTE_ACCEPTE)) return 0;
    std::vector<uint8_t> texte(donnees + 3 + longueur, donnees + taille);
    texte.push_back(0);
    std::vector<uint8_t> marque(2 * n + 10, 0);
    vocane::marquerMots(texte.data(), marque.data(), vocane::moteur.partage);

    vocane::pretraiter(annexe, marque.data(), tampons().pretraitement, vocane::TAILLE_TAMPON_PRETRAITEMENT,
                       (drapeaux & 2) != 0, (drapeaux & 4) == 0);
    const uint8_t *sortie = tampons().pretraitement;
    std::size_t fin = 0;
    while (fin < static_cast<std::size_t>(vocane::TAILLE_TAMPON_PRETRAITEMENT) && sortie[fin] != 0) ++fin;
    if (fin == static_cast<std::size_t>(vocane::TAILLE_TAMPON_PRETRAITEMENT)) std::abort(); // no NUL
    if (marques(sortie) != marques(marque.data())) std::abort();                            // a mark lost or made
    annexe.liberer();
    return 0;
}
