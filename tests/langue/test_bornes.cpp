// The built data files against the bounds that the engine holds every
// table and voice to: they load, the French table stays well inside the
// translator's output bounds on every test set (and on the 10 kB corpus
// when it is beside the checkout), and damaged copies of both files (chunks
// repeated, cut, moved, bytes changed) are either refused with a reason or
// speak no request for longer than ten times the intact files do.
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

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The work buffers of the utterances this file translates.
vocane::Tampons &tampons()
{
    // Allocated on the first call and kept for the whole run, so every translation in this file
    // writes into the same buffers, and each result holds only until the next call.
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}
} // namespace

namespace {

using Octets = std::vector<uint8_t>;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, which the
// damage test asserts against.
Octets lire(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string ecrire(const std::string &nom, const Octets &o)
{
    static int numero = 0;
    // The process id and a counter that rises on each call keep names apart between concurrent
    // runs and between mutations: pid 4321, third call, "Vocane.tab" gives
    // vocane-bornes-4321-3-Vocane.tab in the temporary directory.
    const std::string chemin = (std::filesystem::temp_directory_path() / ("vocane-bornes-" + std::to_string(getpid()) +
                                                                          "-" + std::to_string(++numero) + "-" + nom))
                                   .string();
    // The stream is flushed and closed when the function returns, before the caller loads the
    // path.
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char *>(o.data()), static_cast<std::streamsize>(o.size()));
    return chemin;
}

// One request through the translator as the speaking thread runs it; the
// phoneme string is left in tampons().phonemes.
struct Traduction {
    std::size_t normalise = 0; // bytes of the normalised text
    std::size_t phonemes = 0;  // bytes of the phoneme string
    // Taken from Phonetiseur::plusLongMorceau() and checked against Phonetiseur::CODES_MORCEAU_MAX
    // in the bounds test.
    int32_t plusLongMorceau = 0;
};

// Fixes the chatty mode in the engine settings first, then runs the annex preprocessing only when
// the loaded table has an annex, then normalisation and rules; the sizes come from strlen, so both
// buffers are read as NUL-terminated strings.
Traduction traduire(const std::string &texte, int16_t bavard)
{
    vocane::moteur.reglages.fixerModeBavard(bavard);
    uint8_t *marque = vocane::preparerTexte(texte.c_str());
    // A null result is turned into an exception so the test stops instead of reading through a
    // null pointer.
    if (marque == nullptr) throw std::bad_alloc();
    const uint8_t *t = marque;
    if (vocane::moteur.table.annexe.presente()) {
        vocane::pretraiter(vocane::moteur.table.annexe, marque, tampons().pretraitement,
                           vocane::TAILLE_TAMPON_PRETRAITEMENT, bavard == 1);
        t = tampons().pretraitement;
    }
    vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
    p.normaliser(t, tampons().texte);
    p.appliquerRegles(tampons().texte, tampons().phonemes);
    // Freed only after the rules have run, because t may still point into it when the table has no
    // annex.
    delete[] marque;
    return {std::strlen(reinterpret_cast<const char *>(tampons().texte)),
            std::strlen(reinterpret_cast<const char *>(tampons().phonemes)), p.plusLongMorceau()};
}

// Samples the generator makes for the phoneme string in tampons().phonemes.
std::size_t echantillons = 0;
bool compter(int16_t)
{
    ++echantillons;
    return true;
}
// Translates in mode 0, switches sound output on and wave output off while generating, then
// switches sound off again; the count is reset before each call, so the result is the number of
// samples for this text alone.
std::size_t dire(const std::string &texte)
{
    traduire(texte, 0);
    vocane::moteur.reglages.fixerSortieSon(1);
    vocane::moteur.reglages.fixerSortieWave(0);
    echantillons = 0;
    vocane::Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                       vocane::moteur.partage);
    vocane::EssaiGenerateur g{generateurEssai};
    g.pousserRemplacant = compter;
    g.parler(tampons().phonemes);
    vocane::moteur.reglages.fixerSortieSon(0);
    return echantillons;
}

class Bornes : public ::testing::Test {
protected:
    // Set once for the whole suite; dire changes only the sound and wave outputs, so both tests
    // run with these values.
    static void SetUpTestSuite()
    {
        vocane::moteur.reglages.fixerModePhonetique(0);
        vocane::moteur.reglages.fixerModeCompta(1);
        vocane::moteur.reglages.fixerVolume(10);
        vocane::moteur.reglages.fixerDebit(4);
        vocane::moteur.reglages.fixerHauteur(6);
    }
    // Loaded again by the damage test after each mutation, so one file is replaced while the other
    // stays intact.
    static void charger()
    {
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
        vocane::moteur.voix.chargerSegments(VOCANE_VOIX);
    }
};

// Keeps the first tab-separated column of each non-empty line that does not start with '#'; a
// missing set adds nothing, and the size check in the bounds test then reports it.
std::vector<std::string> textesDesJeux()
{
    std::vector<std::string> textes;
    for (const char *jeu : {"mots", "mots-inedits", "mots-courants", "phrases", "familles"}) {
        std::ifstream f(std::string(VOCANE_TESTS) + "/" + jeu + ".tsv");
        std::string ligne;
        while (std::getline(f, ligne))
            if (!ligne.empty() && ligne[0] != '#') textes.push_back(ligne.substr(0, ligne.find('\t')));
    }
    return textes;
}

TEST_F(Bornes, TheFrenchTableStaysWellInsideTheTranslatorsBounds)
{
    charger();
    ASSERT_TRUE(vocane::moteur.table.chargee()) << vocane::moteur.table.raisonRefus();
    // An empty reason is expected after a successful load.
    ASSERT_STREQ(vocane::moteur.table.raisonRefus(), "");
    ASSERT_GT(vocane::moteur.voix.nombreSegments, 0) << vocane::moteur.voix.raisonRefus();

    std::vector<std::string> textes = textesDesJeux();
    ASSERT_GT(textes.size(), 1500u);
    // Numbers, and every sign alone and in a run, which bavard mode 1 names.
    for (const char *n : {"7", "71", "80", "99", "1000", "1984", "999999", "4 294 967 295", "999 999 999 999",
                          "777 777 777 777", "1000000000000", "0,5", "-17", "3,14159", "1er", "XIV"})
        textes.push_back(n);
    std::string signes;
    // Every byte from 33 to 255 that std::isalnum rejects is added alone, as a run of three
    // separated by spaces, and inside one string holding them all.
    for (int c = 33; c < 256; ++c)
        if (!std::isalnum(c)) {
            const std::string s(1, static_cast<char>(c));
            textes.push_back(s);
            textes.push_back(s + " " + s + " " + s);
            signes += s + " ";
        }
    textes.push_back(signes);
    {
        // When the corpus file is absent the stream fails and no line is added, so the test still
        // runs on the test sets.
        std::ifstream f(VOCANE_CORPUS);
        std::string ligne;
        while (std::getline(f, ligne))
            if (!ligne.empty()) textes.push_back(ligne);
    }

    double pire = 0;
    std::string pireTexte, pireMorceauTexte;
    int32_t pireMorceau = 0;
    for (int16_t bavard : {0, 1, 2}) {
        for (const std::string &t : textes) {
            const Traduction r = traduire(t, bavard);
            // Texts that normalise to nothing are skipped, which also keeps the division below
            // from dividing by zero.
            if (r.normalise == 0) continue;
            // For example, 10 normalised bytes giving 35 phoneme bytes makes a rate of 3.5.
            const double taux = static_cast<double>(r.phonemes) / static_cast<double>(r.normalise);
            if (taux > pire) {
                pire = taux;
                pireTexte = t;
            }
            if (r.plusLongMorceau > pireMorceau) {
                pireMorceau = r.plusLongMorceau;
                pireMorceauTexte = t;
            }
        }
    }
    std::cout << "largest phoneme bytes per normalised byte: " << pire << " (" << pireTexte << ")\n"
              << "longest run of codes without reading: " << pireMorceau << " (" << pireMorceauTexte << ")\n";
    // Requires a twofold margin: a worst rate of 3.5 passes only when OCTETS_PAR_CARACTERE_MAX is
    // at least 7.
    EXPECT_LE(pire * 2, vocane::OCTETS_PAR_CARACTERE_MAX);
    EXPECT_LE(pireMorceau * 2, vocane::Phonetiseur::CODES_MORCEAU_MAX);
}

// One edit of a file image, as a fuzzer's chunk mutations make them.
Octets muter(const Octets &o, std::mt19937 &alea)
{
    Octets m = o;
    // au(n) draws uniformly from 0 to n-1, so it needs n > 0; the loop condition keeps m non-empty
    // before each draw, and au(3) gives one to three edits.
    auto au = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea); };
    const int edits = 1 + static_cast<int>(au(3));
    for (int e = 0; e < edits && !m.empty(); ++e) {
        const std::size_t a = au(m.size());
        // The chunk is clipped to the end of the image: with 1000 bytes, a = 900 and a draw of
        // 400, l becomes 100.
        const std::size_t l = std::min<std::size_t>(1 + au(600), m.size() - a);
        switch (au(5)) {
        case 0: { // repeat a chunk in place
            const Octets bloc(m.begin() + static_cast<long>(a), m.begin() + static_cast<long>(a + l));
            m.insert(m.begin() + static_cast<long>(a), bloc.begin(), bloc.end());
            break;
        }
        case 1: // cut a chunk
            m.erase(m.begin() + static_cast<long>(a), m.begin() + static_cast<long>(a + l));
            break;
        case 2: { // copy a chunk over another place
            const std::size_t b = au(m.size());
            // The source a+k stays in range because a+l never passes the size; the destination
            // stops at the end of the image.
            for (std::size_t k = 0; k < l && b + k < m.size(); ++k) m[b + k] = m[a + k];
            break;
        }
        case 3: { // move a chunk elsewhere
            const Octets bloc(m.begin() + static_cast<long>(a), m.begin() + static_cast<long>(a + l));
            m.erase(m.begin() + static_cast<long>(a), m.begin() + static_cast<long>(a + l));
            // Cutting may leave the image empty, and au(0) has no valid range, so the chunk then
            // goes back at position 0.
            const std::size_t b = m.empty() ? 0 : au(m.size());
            m.insert(m.begin() + static_cast<long>(b), bloc.begin(), bloc.end());
            break;
        }
        default: // change a few bytes
            // Four random positions get random values; the loop condition guarantees the image is
            // not empty here.
            for (int k = 0; k < 4; ++k) m[au(m.size())] = static_cast<uint8_t>(au(256));
        }
    }
    return m;
}

TEST_F(Bornes, DamagedDataFilesAreRefusedOrSpeakBoundedByTheIntactOnes)
{
    const Octets table = lire(VOCANE_TABLE), voix = lire(VOCANE_VOIX);
    ASSERT_FALSE(table.empty());
    ASSERT_FALSE(voix.empty());
    const std::vector<std::string> textes = {
        "Bonjour", "Il est 17 h 42, le 3 mars 1984.",
        "Quelle heure est-il ? Les enfants (et leurs parents) jouent ; 25 % paient 12,50 €."};
    charger();
    std::vector<std::size_t> intact;
    // These counts are the reference for the tenfold bound, so each must be positive or the bound
    // would accept only silence.
    for (const auto &t : textes) intact.push_back(dire(t));
    for (std::size_t n : intact) ASSERT_GT(n, 0u);

    // 400 here, half on each file; bench/fuzz.sh asks for 10000.
    const char *demande = std::getenv("VOCANE_MUTATIONS");
    // A value that is not a number makes atoi return 0, and then no mutation runs.
    const int nombre = demande != nullptr ? std::atoi(demande) : 400;
    // The fixed seed makes every run produce the same mutations, so a kept file can be reproduced.
    std::mt19937 alea(20240611);
    int refusees = 0, acceptees = 0;
    for (int i = 0; i < nombre; ++i) {
        // Even iterations damage the table and odd ones the voice; the other file is reloaded
        // intact so only one file is damaged at a time.
        const bool surTable = i % 2 == 0;
        const Octets m = muter(surTable ? table : voix, alea);
        const std::string chemin = ecrire(surTable ? "Vocane.tab" : "Baryto.seg", m);
        if (surTable) {
            vocane::moteur.table.chargerTable(chemin.c_str());
            vocane::moteur.voix.chargerSegments(VOCANE_VOIX);
        } else {
            vocane::moteur.table.chargerTable(VOCANE_TABLE);
            vocane::moteur.voix.chargerSegments(chemin.c_str());
        }
        // A table is refused when it does not report itself loaded, a voice when it has no
        // segments.
        const bool refusee = surTable ? !vocane::moteur.table.chargee() : vocane::moteur.voix.nombreSegments <= 0;
        if (refusee) {
            std::remove(chemin.c_str());
            ++refusees;
            const char *r = surTable ? vocane::moteur.table.raisonRefus() : vocane::moteur.voix.raisonRefus();
            // A refusal must come with a reason longer than ten bytes, not just an empty or short
            // string.
            EXPECT_GT(std::strlen(r), 10u) << i;
            continue;
        }
        ++acceptees;
        bool garder = false;
        for (std::size_t k = 0; k < textes.size(); ++k) {
            const std::size_t n = dire(textes[k]);
            EXPECT_LE(n, 10 * intact[k]) << "mutation " << i << (surTable ? " of the table" : " of the voice")
                                         << ", text " << k << ", kept in " << chemin;
            // Any text speaking more than ten times its intact length keeps the mutated file,
            // whose path is in the failure message.
            garder = garder || n > 10 * intact[k];
        }
        if (!garder) std::remove(chemin.c_str());
    }
    std::cout << nombre << " mutations: " << refusees << " refused, " << acceptees << " accepted\n";
    // Reloads the intact files so that the engine is left in its normal state after the mutations.
    charger();
}

} // namespace
