/*
 * Checks how decouper splits text into requests. Blank input gives no request and each NUL byte
 * becomes a space. A cut falls at a line end first, then a sentence end, then a word end, and last
 * at any byte that is not inside a UTF-8 character. The pieces, joined, give back the input byte
 * for byte.
 */
#include "decoupage.h"

#include <gtest/gtest.h>

using vocane::outil::decouper;

namespace {

// No separator is added: a cut leaves the blank or newline at the head of the next piece, so plain
// concatenation must rebuild the text.
std::string joindre(const std::vector<std::string> &v)
{
    std::string s;
    for (const auto &m : v) s += m;
    return s;
}

TEST(Decoupage, ShortTextIsOneRequest)
{
    EXPECT_EQ(decouper("Bonjour."), std::vector<std::string>{"Bonjour."});
    EXPECT_TRUE(decouper("  \n ").empty());
}

TEST(Decoupage, NulIsReadAsASpace)
{
    // A NUL would end the request's C string and silently drop what follows.
    using namespace std::string_literals;
    EXPECT_EQ(decouper("un\0deux\0\0trois"s), std::vector<std::string>{"un deux  trois"});
    EXPECT_TRUE(decouper("\0\0 \0"s).empty());
    // Once the NUL is a space the text is 13 bytes; with size 8 the cut falls at the word end,
    // giving 7 bytes and then 6.
    EXPECT_EQ(decouper("un deux\0trois"s, 8), (std::vector<std::string>{"un deux", " trois"}));
}

TEST(Decoupage, CutsAtLineThenSentenceThenWordEnds)
{
    struct Cas {
        std::string texte;
        std::size_t taille;
        std::vector<std::string> morceaux;
    };
    const Cas cas[] = {
        {"un deux. trois\nquatre cinq", 20, {"un deux. trois", "\nquatre cinq"}},
        {"un deux. trois quatre cinq", 20, {"un deux.", " trois quatre cinq"}},
        {"un deux trois quatre cinq", 12, {"un deux", " trois", " quatre cinq"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        // a long word is never cut inside a UTF-8 character
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 3, {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}},
    };
    for (const auto &c : cas) {
        const auto m = decouper(c.texte, c.taille);
        EXPECT_EQ(m, c.morceaux) << c.texte;
        for (const auto &x : m) EXPECT_LE(x.size(), c.taille) << c.texte;
    }
}

TEST(Decoupage, LongTextKeepsEveryByteInOrder)
{
    std::string texte;
    for (int i = 0; texte.size() < 35000; ++i) texte += "Phrase numéro " + std::to_string(i) + ". ";
    const auto m = decouper(texte);
    EXPECT_EQ(joindre(m), texte);
    for (const auto &x : m) {
        EXPECT_LE(x.size(), 10000u);
        // The last piece ends with a space, so trailing spaces are skipped before the check.
        EXPECT_EQ(x[x.find_last_not_of(' ')], '.'); // every piece ends a sentence
    }
}

} // namespace
