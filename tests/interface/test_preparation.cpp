/*
 * Checks how a text is prepared before speaking. convertirUtf8 turns UTF-8 sequences into single
 * bytes while scoring whether the text looks like UTF-8. marquerMots puts the two-byte word mark
 * after each word and records word offsets in moteur.partage. preparerTexte replaces the version
 * keyword, converts the text and then marks it. Marking writes the shared word index and mark
 * count, so the tests put the index back with fixerIndexMot(-1) when they finish.
 */
#include "commun/marques_mots.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "texte/conversion_utf8.h"
#include "texte/marquage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vocane;

namespace {

struct Conversion {
    std::string source;
    bool utf8;
    std::string resultat;
};

std::string convertir(const std::string &s, bool &utf8)
{
    // The buffer has at least 9998 bytes: conversion stops after 9997 output bytes, plus the
    // terminator.
    std::vector<uint8_t> d(std::max<std::size_t>(s.size() + 1, 9998));
    utf8 = convertirUtf8(reinterpret_cast<const uint8_t *>(s.c_str()), d.data());
    return reinterpret_cast<const char *>(d.data());
}

TEST(ConversionUtf8, ScoresAndConvertsSequences)
{
    // The expected flag follows a score. Good sequences add, and dropped or broken ones subtract.
    // Plain ASCII scores 0 and counts as not UTF-8.
    const Conversion cas[] = {
        {"\xC3\xA9", true, "\xE9"},                     // é
        {"\xE9t\xE9", false, "t"},                      // Windows-1252 é: dropped, not UTF-8
        {"bonjour", false, "bonjour"},                  // ASCII scores 0
        {"\xC2\x80\xC2\xA0\xC3\xA0", true, "\xA0\xE0"}, // U+0080 dropped, NBSP kept
        {"\xE2\x80\x99\xE2\x82\xAC", true, "\x92\x80"}, // ’ and €
        {"a\xE2\x80\x8B", false, "a"},                  // U+200B: dropped, -1
        {"a\xE2\x80\x8D", true, "a"},                   // U+200D: dropped, +10
        {"\xC3\x41\xC3\xA9", false, "\xE9"},            // lead + ASCII: both lost, -10
        {"\xC5\x93uf", true,
         "\x9C"
         "uf"},                // œ
        {"x\xC3", false, "x"}, // text ends inside a sequence
        {"", false, ""},
    };
    for (const auto &c : cas) {
        bool utf8 = false;
        EXPECT_EQ(convertir(c.source, utf8), c.resultat) << c.source;
        EXPECT_EQ(utf8, c.utf8) << c.source;
    }
}

TEST(ConversionUtf8, StopsAfter9997Bytes)
{
    std::string s;
    for (int i = 0; i < 12000; ++i) s += "\xC3\xA9";
    bool utf8 = false;
    // 12000 two-byte sequences would convert to 12000 bytes, but the output is cut at 9997.
    EXPECT_EQ(convertir(s, utf8).size(), 9997u);
    EXPECT_TRUE(utf8);
}

struct Marquage {
    std::string source;
    std::string marque;
    std::vector<int> entrees; // entries 0..count
};

std::string marquer(const std::string &s)
{
    // Each word gains a two-byte mark, so twice the length plus ten leaves room.
    std::vector<uint8_t> d(2 * s.size() + 10);
    marquerMots(reinterpret_cast<const uint8_t *>(s.c_str()), d.data(), vocane::moteur.partage);
    return reinterpret_cast<const char *>(d.data());
}

TEST(MarquerMots, PlacesMarksAndRecordsOffsets)
{
    const std::string M = "\xF8\xED";
    const Marquage cas[] = {
        {"", M, {0, 0}},
        {"coucou c'est moi", "coucou" + M + " c'est" + M + " moi" + M, {0, 6, 12, 16}},
        {"mot ", "mot" + M + " " + M, {0, 3, 4}},                                 // one word, two marks
        {"  mot", "  mot" + M, {0, 5}},                                           // no mark before the first word
        {"un\tdeux", "un\tdeux" + M, {0, 7}},                                     // tab joins words
        {"a\xF8z b", "a\xF8z" + M + " b" + M, {0, 3, 5}},                         // lone F8 is ordinary
        {"a" + M + "b" + M + "c" + M, "a" + M + "b" + M + "c" + M, {0, 1, 4, 7}}, // host marks
    };
    for (const auto &c : cas) {
        EXPECT_EQ(marquer(c.source), c.marque) << c.source;
        const int n = moteur.partage.positions.nombre;
        const bool hote = c.source.find(M) != std::string::npos;
        // Without host marks, the recorded count is one less than the expected entries, because
        // the last entry is the end offset. For example, "coucou c'est moi" has count 3, entries
        // 0, 6 and 12, and entry 3 = 16. With host marks, the count equals the number of entries,
        // and the marks number one fewer.
        ASSERT_EQ(n, static_cast<int>(c.entrees.size()) - (hote ? 0 : 1)) << c.source;
        for (int k = 0; k < static_cast<int>(c.entrees.size()) && k <= n; ++k)
            if (!hote || k < n) {
                EXPECT_EQ(moteur.partage.positions.entree(k), c.entrees[k]) << c.source << " entry " << k;
            }
        const int marques = hote ? n - 1 : n;
        // The word index and the mark count must both equal the number of marks placed.
        EXPECT_EQ(moteur.partage.indexMot(), marques);
        EXPECT_EQ(moteur.partage.compteMarques(), marques);
    }
    moteur.partage.fixerIndexMot(-1);
}

TEST(MarquerMots, StopsRecordingAt2500Marks)
{
    std::string s;
    // The text is 3000 words "a" with single spaces, 5999 bytes in all. Recording stops at 2500
    // marks.
    for (int i = 0; i < 3000; ++i) s += "a ";
    s.pop_back();
    marquer(s);
    EXPECT_EQ(moteur.partage.positions.nombre, 2500);
    EXPECT_EQ(moteur.partage.indexMot(), 2500);
    // Entry k for k ≥ 1 is the separator after word k - 1, at 2k - 1, so entry 2499 is 4997. Entry
    // 2500 holds the text length, 5999.
    EXPECT_EQ(moteur.partage.positions.entree(2499), 2 * 2499 - 1); // the last separator that got a mark
    EXPECT_EQ(moteur.partage.positions.entree(2500), static_cast<int>(s.size()));
    moteur.partage.fixerIndexMot(-1);
}

TEST(PreparerTexte, VersionKeywordIsReplacedCaseSensitively)
{
    uint8_t *m = preparerTexte("nversionvocABC et la suite");
    // In the expected output, the keyword becomes three marked words, and the text after it is
    // absent.
    EXPECT_STREQ(reinterpret_cast<char *>(m), "Vocane\xF8\xED version\xF8\xED 1.1\xF8\xED");
    delete[] m;
    m = preparerTexte("Nversionvoc");
    // The keyword match is case-sensitive: a capital first letter leaves the word as it is.
    EXPECT_STREQ(reinterpret_cast<char *>(m), "Nversionvoc\xF8\xED");
    delete[] m;
    // UTF-8 is converted before marking.
    m = preparerTexte("pr\xC3\xAAt");
    EXPECT_STREQ(reinterpret_cast<char *>(m), "pr\xEAt\xF8\xED");
    delete[] m;
    moteur.partage.fixerIndexMot(-1);
}

} // namespace
