// Joining the WAVE files of several requests: exact lengths, the samples in
// order, a whole WAVE cut at the size limit, and a missing part refused.
#include "fusion_wave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using vocane::outil::Fusion;
using vocane::outil::fusionnerWave;

namespace {

std::string chemin(const std::string &nom)
{
    return (std::filesystem::temp_directory_path() /
            ("vocane-fusion-" + std::to_string(getpid()) + "-" + nom)).string();
}

// A part as the engine writes it: 44 header bytes (their content is not
// read), then the samples' bytes.
std::string partie(const std::string &nom, const std::string &octets)
{
    const std::string c = chemin(nom);
    std::ofstream(c, std::ios::binary) << std::string(44, 'h') << octets;
    return c;
}

std::string joindre(const std::vector<std::string> &parties, Fusion attendu, uint64_t max = 1u << 20)
{
    const std::string c = chemin("sortie.wav");
    std::FILE *f = std::fopen(c.c_str(), "wb");
    std::string erreur;
    EXPECT_EQ(fusionnerWave(parties, f, erreur, max), attendu) << erreur;
    EXPECT_EQ(erreur.empty(), attendu == Fusion::reussie) << erreur;
    std::fclose(f);
    std::ifstream in(c, std::ios::binary);
    std::string contenu{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(c.c_str());
    return contenu;
}

uint32_t lire32(const std::string &s, std::size_t o)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[o + static_cast<std::size_t>(i)]);
    return v;
}

TEST(Fusion, LengthsSamplesAndTheSizeLimit)
{
    const std::vector<std::string> parties = {partie("a", "ABCD"), partie("b", ""), partie("c", "EFGHIJ")};

    std::string w = joindre(parties, Fusion::reussie);
    ASSERT_EQ(w.size(), 44u + 10u);
    EXPECT_EQ(w.substr(0, 4), "RIFF");
    EXPECT_EQ(lire32(w, 4), 46u);
    EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(w.substr(36, 4), "data");
    EXPECT_EQ(lire32(w, 40), 10u);
    EXPECT_EQ(w.substr(44), "ABCDEFGHIJ");

    // Past the limit: a whole WAVE of what fits, in whole samples.
    w = joindre(parties, Fusion::tronquee, 7);
    ASSERT_EQ(w.size(), 44u + 6u);
    EXPECT_EQ(lire32(w, 40), 6u);
    EXPECT_EQ(lire32(w, 4), 42u);
    EXPECT_EQ(w.substr(44), "ABCDEF");

    joindre({parties[0], chemin("absente")}, Fusion::echec);
    for (const auto &p : parties) std::remove(p.c_str());
}

} // namespace
