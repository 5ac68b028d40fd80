// What the fuzz targets share: the built data files, edits over a file image
// (chunks repeated, cut, copied, moved; bytes set), one request through the
// translator and the generator, and the bounds every request must keep.
#ifndef VOCANE_FUZZ_COMMUN_H
#define VOCANE_FUZZ_COMMUN_H

#include "../generation/essai_generateur.h"
#include "commun/tampons.h"
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "generation/generateur.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "phonetique/phonetiseur.h"
#include "texte/conversion_utf8.h"
#include "texte/pretraitement.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz {

using Octets = std::vector<uint8_t>;

inline Octets lire(const char *chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline const Octets &tableReelle()
{
    static const Octets o = lire(VOCANE_TABLE);
    return o;
}
inline const Octets &voixReelle()
{
    static const Octets o = lire(VOCANE_VOIX);
    return o;
}

// A file written once per process and rewritten for each input, in memory
// (/dev/shm) where the system has it: the loaders read it on every run.
// The files are removed when the process ends.
inline std::string fichier(const char *nom)
{
    struct Menage {
        std::vector<std::string> noms;
        ~Menage()
        {
            for (const auto &n : noms) std::remove(n.c_str());
        }
    };
    static Menage menage;
    const char *dossier = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    menage.noms.push_back(std::string(dossier) + "/vocane-fuzz-" + std::to_string(getpid()) + "-" + nom);
    return menage.noms.back();
}
inline void ecrire(const std::string &chemin, const uint8_t *p, std::size_t n)
{
    std::FILE *f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (n > 0) std::fwrite(p, 1, n, f);
    std::fclose(f);
}

// Edits over a file image, 5 bytes each: kind, place (2 bytes), length,
// target (both scaled to the image). Kinds: repeat the chunk in place, cut
// it, copy it over the target, move it to the target, set its first byte.
inline std::size_t appliquerEdits(Octets &m, const uint8_t *p, std::size_t n, int nombre)
{
    std::size_t lus = 0;
    for (int e = 0; e < nombre && lus + 5 <= n && !m.empty(); ++e, lus += 5) {
        const uint8_t *d = p + lus;
        const std::size_t a = (static_cast<std::size_t>(d[1] | (d[2] << 8)) * m.size()) >> 16;
        const std::size_t l = std::min<std::size_t>(1 + d[3] * 4u, m.size() - a);
        const std::size_t b = (static_cast<std::size_t>(d[4]) * m.size()) >> 8;
        const auto debut = m.begin() + static_cast<long>(a), fin = debut + static_cast<long>(l);
        switch (d[0] % 5) {
        case 0: {
            const Octets bloc(debut, fin);
            m.insert(m.begin() + static_cast<long>(a), bloc.begin(), bloc.end());
            break;
        }
        case 1:
            m.erase(debut, fin);
            break;
        case 2:
            for (std::size_t k = 0; k < l && b + k < m.size(); ++k) m[b + k] = m[a + k];
            break;
        case 3: {
            const Octets bloc(debut, fin);
            m.erase(debut, fin);
            const std::size_t c = std::min(b, m.size());
            m.insert(m.begin() + static_cast<long>(c), bloc.begin(), bloc.end());
            break;
        }
        default:
            m[a] = d[4];
        }
    }
    return lus;
}

// The file a loader target reads, from its input (header byte at [0]): the
// rest whole when `entier`, else edits over the built file `reel`, their
// count in [1] (at most 15). False when the input is too short for edits.
inline bool ecrireEntree(const std::string &chemin, bool entier, const uint8_t *p, std::size_t n, const Octets &reel)
{
    if (entier) {
        ecrire(chemin, p + 1, n - 1);
        return true;
    }
    if (n < 2) return false;
    Octets m = reel;
    appliquerEdits(m, p + 2, n - 2, p[1] % 16);
    ecrire(chemin, m.data(), m.size());
    return true;
}

inline void reglagesParDefaut(int16_t bavard, int16_t compta)
{
    vocane::moteur.reglages.fixerModePhonetique(0);
    vocane::moteur.reglages.fixerModeBavard(bavard);
    vocane::moteur.reglages.fixerModeCompta(compta);
    vocane::moteur.reglages.fixerVolume(10);
    vocane::moteur.reglages.fixerDebit(4);
    vocane::moteur.reglages.fixerHauteur(6);
}

// Traps unless the condition holds: a finding.
inline void exiger(bool condition, const char *quoi)
{
    if (!condition) {
        std::fprintf(stderr, "bound broken: %s\n", quoi);
        __builtin_trap();
    }
}

// The work buffers of the target's utterances.
inline vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}

// The request `texte` (NUL-terminated) through preparation, normalisation
// and the rules; the phoneme string is left in tampons().phonemes. Checks the
// translator's output bound.
inline void traduire(const char *texte)
{
    uint8_t *marque = vocane::preparerTexte(texte);
    if (marque == nullptr) return;
    const uint8_t *t = marque;
    if (vocane::moteur.table.annexe.presente()) {
        vocane::pretraiter(vocane::moteur.table.annexe, marque, tampons().pretraitement,
                           vocane::TAILLE_TAMPON_PRETRAITEMENT, vocane::moteur.reglages.modeBavard() == 1);
        t = tampons().pretraitement;
    }
    vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
    p.normaliser(t, tampons().texte);
    p.appliquerRegles(tampons().texte, tampons().phonemes);
    delete[] marque;
    const std::size_t n = std::strlen(reinterpret_cast<const char *>(tampons().texte));
    const std::size_t m = std::strlen(reinterpret_cast<const char *>(tampons().phonemes));
    exiger(m <= n * vocane::OCTETS_PAR_CARACTERE_MAX, "phoneme bytes per normalised byte");
}

// Speaks the phoneme string `chaine` and answers the samples made; traps
// past `borne` samples.
inline std::size_t &compteur()
{
    static std::size_t n = 0;
    return n;
}
inline std::size_t &borneEchantillons()
{
    static std::size_t n = 0;
    return n;
}
inline bool compter(int16_t)
{
    exiger(++compteur() <= borneEchantillons(), "samples per phoneme byte");
    return true;
}
inline std::size_t dire(const uint8_t *chaine, std::size_t borne)
{
    vocane::moteur.reglages.fixerSortieSon(1);
    vocane::moteur.reglages.fixerSortieWave(0);
    compteur() = 0;
    borneEchantillons() = borne;
    vocane::Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                       vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    g.pousserRemplacant = compter;
    g.parler(chaine);
    vocane::moteur.reglages.fixerSortieSon(0);
    return compteur();
}

// What a phoneme byte may cost with data that passed the loaders: three
// lists of up to 2 x ELEMENTS_LISTE_MAX elements, each held for at most
// HAUTEUR_MAX / DEBIT_MIN periods of at most 255 samples, and a pause of
// 250 over the smallest rate factor.
inline std::size_t borneParOctet()
{
    using T = vocane::TableLangue;
    return 3u * 2u * T::ELEMENTS_LISTE_MAX * (T::HAUTEUR_MAX / T::DEBIT_MIN + 1) * 255u + 250u * 1000u / T::DEBIT_MIN;
}

} // namespace fuzz

#endif
