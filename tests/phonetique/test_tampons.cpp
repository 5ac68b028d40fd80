// Nothing of an accepted text is cut on its way to the phoneme string: the
// buffers hold the worst case of a 10000-byte text.
#include "table_essai.h"

#include "commun/tampons.h"
#include "interface/lecture.h"
#include "interface/moteur.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {
// The work buffers of the utterances this file translates.
vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}
} // namespace

using namespace essai;

namespace {

std::string fin(const std::string &s, std::size_t n)
{
    return s.size() <= n ? s : s.substr(s.size() - n);
}

TEST(Tampons, WorstCaseTextReachesThePhonemeStringWhole)
{
    TableEssai().charger();
    Modes m(0, 1);
    vocane::moteur.reglages.fixerModePhonetique(0);
    // 2500 words of three identical letters: word marks and collapsed runs
    // grow it to 17500 normalised bytes and 10000 phoneme bytes.
    std::string texte;
    for (int i = 0; i < 2499; ++i) texte += "aaa ";
    texte += "zzz ";
    ASSERT_EQ(texte.size(), 10000u);

    std::unique_ptr<uint8_t[]> marque(vocane::preparerTexte(texte.c_str()));
    ASSERT_NE(marque, nullptr);
    vocane::traduire(marque.get(), vocane::moteur.reglages, tampons());
    EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(tampons().texte)), 17500u);
    const std::string phonemes = lire(tampons().phonemes);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(tampons().phonemes)), 10000u);
    const std::string dernierMots = "C[3] >Nombre a | C[3] >Nombre z |";
    EXPECT_EQ(fin(phonemes, dernierMots.size()), dernierMots);
}

TEST(Tampons, LongPhoneticInputKeepsItsLastSign)
{
    TableEssai().charger();
    vocane::moteur.reglages.fixerModePhonetique(1);
    const std::string texte(10000, 'b');
    std::unique_ptr<uint8_t[]> marque(vocane::preparerTexte(texte.c_str()));
    vocane::traduire(marque.get(), vocane::moteur.reglages, tampons());
    vocane::moteur.reglages.fixerModePhonetique(0);
    const char *s = reinterpret_cast<const char *>(tampons().phonemes);
    ASSERT_EQ(std::strlen(s), 10001u); // 10000 letters and the final word mark
    EXPECT_EQ(s[9999], 2 + 65);
    EXPECT_EQ(s[10000], 95);
}

} // namespace
