// The builder's outputs: the voice file layout and budget, the generator's
// tables in the form the table compiler reads, and byte-for-byte reproducible
// builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "ecriture.h"
#include "voix_partagee.h"

using namespace vocane::voix;

namespace {

// Reads a little-endian signed 16-bit word at byte i, so bytes 0x34 0x12 give 4660 and 0xFF 0xFF
// give -1; at() throws on a truncated file instead of reading past its end.
int mot16(const std::vector<std::uint8_t>& o, std::size_t i) {
    return static_cast<std::int16_t>(o.at(i) | (o.at(i + 1) << 8));
}

// Returns the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(FichierSegments, EveryOffsetLocatesALengthByteAndItsSamplesInsideTheBody) {
    const Voix& v = voixBaryto();
    auto o = fichierSegments(v);
    // The file opens with two words, the segment count n and the body size, then n word offsets,
    // then the body; with n = 3 and a body of 200 bytes the file holds 4 + 6 + 200 = 210 bytes.
    const int n = mot16(o, 0), taille = mot16(o, 2);
    ASSERT_EQ(n, static_cast<int>(v.segments.size()));
    ASSERT_EQ(o.size(), 4u + 2u * n + taille);
    // Offsets count from the start of the body, not from the start of the file.
    const std::size_t corps = 4 + 2 * static_cast<std::size_t>(n);
    for (int s = 0; s < n; ++s) {
        const int offset = mot16(o, 4 + 2 * s);
        ASSERT_GE(offset, 0);
        // Each segment is a length byte followed by that many samples, and all of it must lie
        // inside the body.
        const int l = o.at(corps + offset);
        ASSERT_LE(offset + 1 + l, taille) << "segment " << s;
        ASSERT_EQ(l, static_cast<int>(v.segments[s].size()));
        for (int k = 0; k < l; ++k)
            ASSERT_EQ(static_cast<std::int8_t>(o[corps + offset + 1 + k]), v.segments[s][k]);
    }
}

TEST(FichierSegments, StaysWithinTheBudgetOfSegmentNumbersAndBodyBytes) {
    const Voix& v = voixBaryto();
    // Offsets are read as signed words and must not be negative, so the body cannot pass 32767
    // bytes.
    EXPECT_LE(v.segments.size(), 256u);
    EXPECT_LE(tailleCorps(v), 32767);
}

TEST(TexteGenerateur, HasEveryTableWithItsCountAndValuesInRange) {
    const Voix& v = voixBaryto();
    std::istringstream texte(texteGenerateur(v));
    std::map<std::string, std::vector<long>> tables;
    std::vector<int> listes;
    // Every line except blank lines and # comments is a key followed only by integers; the eof
    // check fails any line with a word that does not parse as a number.
    for (std::string ligne; std::getline(texte, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream mots(ligne);
        std::string cle;
        mots >> cle;
        std::vector<long> valeurs;
        for (long x; mots >> x;) valeurs.push_back(x);
        ASSERT_TRUE(mots.eof()) << "not a number in: " << ligne;
        // Lines keyed liste may repeat: the first value is the list's number and the rest are
        // bytes, where bit 0x80 on some byte opens the tail and bit 0x40 on the last byte ends it.
        if (cle == "liste") {
            ASSERT_GE(valeurs.size(), 2u);
            listes.push_back(static_cast<int>(valeurs[0]));
            for (std::size_t i = 1; i < valeurs.size(); ++i) ASSERT_LE(valeurs[i], 255);
            bool debutQueue = false;
            for (std::size_t i = 1; i < valeurs.size(); ++i) debutQueue |= (valeurs[i] & 0x80) != 0;
            EXPECT_TRUE(debutQueue) << "list " << valeurs[0] << " has no tail";
            EXPECT_NE(valeurs.back() & 0x40, 0) << "list " << valeurs[0] << " does not end its tail";
        } else {
            // Every other key names a table that may appear only once.
            ASSERT_FALSE(tables.count(cle)) << cle << " twice";
            tables[cle] = valeurs;
        }
    }
    // The per-class tables hold one entry per phoneme code, and the three grids are 10 by 10 to
    // match class numbers 0..9.
    const std::size_t k = tables["classes"].size();
    ASSERT_GT(k, 37u);
    ASSERT_LE(k, 128u);
    EXPECT_EQ(tables["segments_entree"].size(), k);
    EXPECT_EQ(tables["segments_tenue"].size(), k);
    for (const char* g : {"grille_entree", "grille_transition", "grille_tenue"}) EXPECT_EQ(tables[g].size(), 100u) << g;
    // Transition segments come in rows of 32, with at most 32 rows.
    EXPECT_EQ(tables["segments_transition"].size() % 32, 0u);
    EXPECT_LE(tables["segments_transition"].size(), 32u * 32u);
    EXPECT_EQ(tables["volumes"].size(), 16u);
    // The rate table has 18 entries against 16 for volume and pitch, matching rate steps -2..15.
    EXPECT_EQ(tables["debits"].size(), 18u);
    EXPECT_EQ(tables["hauteurs"].size(), 16u);
    for (long c : tables["classes"]) EXPECT_TRUE(c >= 0 && c <= 9);
    for (const char* t : {"segments_entree", "segments_tenue", "segments_transition"})
        for (long s : tables[t]) EXPECT_TRUE(s >= 0 && s < static_cast<long>(v.segments.size())) << t;
    // Lists must be numbered 0..M-1 in the order they appear, so a grid value can index them
    // directly.
    for (std::size_t i = 0; i < listes.size(); ++i) EXPECT_EQ(listes[i], static_cast<int>(i)) << "lists 0..M-1 in order";
    for (const char* g : {"grille_entree", "grille_transition", "grille_tenue"})
        for (long n : tables[g]) {
            // In the entry grid, values above 100 carry an extra 100 on the list number, so 103 is
            // checked as list 3.
            long liste = std::string(g) == "grille_entree" && n > 100 ? n - 100 : n;
            EXPECT_TRUE(liste >= 0 && liste < static_cast<long>(listes.size())) << g << " " << n;
        }
    // Defaults of the settings: volume 10, rate 4 (the natural rate), pitch 6.
    EXPECT_EQ(tables["debits"][4 + 2], 1000);
    // Pitch is indexed from step 0, so default step 6 sits at index 6; the rate check above adds 2
    // because its table starts at step -2. 1000 is the unscaled value.
    EXPECT_EQ(tables["hauteurs"][6], 1000);
}

TEST(Construction, TwoBuildsGiveTheSameBytes) {
    namespace fs = std::filesystem;
    // The process id keeps concurrent test runs from sharing a folder; each build gets its own
    // subfolder.
    const fs::path dossier = fs::temp_directory_path() / ("tests_voix_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    std::string sorties[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path d = dossier / std::to_string(i);
        fs::create_directories(d);
        const std::string commande = std::string(VOCANE_VOIX_EXE) + " --sources " VOCANE_DONNEES "/voix --phonemes " +
                                     VOCANE_DONNEES "/phonemes.txt --seg " + (d / "Baryto.seg").string() + " --carte " +
                                     (d / "baryto.carte").string() + " --generateur " + (d / "generateur.txt").string() +
                                     " > " + (d / "rapport").string();
        ASSERT_EQ(std::system(commande.c_str()), 0);
        // The three output files are joined so that one comparison covers all of them.
        sorties[i] = lire(d / "Baryto.seg") + lire(d / "baryto.carte") + lire(d / "generateur.txt");
        EXPECT_NE(lire(d / "rapport").find("segments"), std::string::npos) << "the builder reports its budget";
    }
    // Guards against two empty builds that would compare equal.
    EXPECT_FALSE(sorties[0].empty());
    EXPECT_EQ(sorties[0], sorties[1]);
    fs::remove_all(dossier);
}
