#include "api.h"

#include <gtest/gtest.h>

using vocane::outil::enApi;

namespace {

// Phoneme strings are bytes code + 65.
std::string chaine(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes) s += static_cast<char>(c + 65);
    return s;
}

TEST(Api, WordsSilencesAndNasalVowels)
{
    // _ b o~ Z u R | m E s j 2 _  ("bonjour monsieur")
    EXPECT_EQ(enApi(chaine({27, 12, 3, 4, 21, 5, 26, 30, 28, 22, 2, 10, 29, 9, 30, 27})), "bɔ̃ʒuʁ məsjø");
    EXPECT_EQ(enApi(chaine({27, 30, 30, 27})), "");
    EXPECT_EQ(enApi(chaine({3, 0, 30, 11, 3, 1})), "ɑ̃ pɛ̃");
    EXPECT_EQ(enApi(chaine({3, 7})), "i\xCC\x83"); // no nasal of its own: a combining tilde
}

} // namespace
