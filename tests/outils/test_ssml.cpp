/*
 * Checks lireSsml, which turns SSML into Morceau pieces of text, each with its rate, pitch and
 * volume, and collects what it does not understand as warnings. It also checks annoncerMajuscules,
 * which says a word before each capitalised word, and leverMajuscules, which puts such words in
 * raised-pitch pieces of their own.
 */
#include "ssml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vocane::outil;

namespace {

// The empty Morceau supplies the starting settings; when no warnings are wanted they go to a local
// vector that is dropped.
std::vector<Morceau> lire(const std::string &ssml, std::vector<std::string> *avertissements = nullptr)
{
    std::vector<std::string> a;
    return lireSsml(ssml, Morceau{}, avertissements ? *avertissements : a);
}

// The pieces' texts, blanks squeezed (they are not heard), each closed by |.
std::string texte(const std::vector<Morceau> &morceaux)
{
    std::string t;
    for (const auto &m : morceaux) {
        std::string serre;
        // A blank is kept only after a non-blank, so leading blanks go and runs shrink to one.
        for (char c : m.texte)
            if (c != ' ' || (!serre.empty() && serre.back() != ' ')) serre += c;
        while (!serre.empty() && serre.back() == ' ') serre.pop_back();
        t += serre + "|";
    }
    return t;
}

TEST(Ssml, TagsAreNeverText)
{
    struct Cas {
        std::string ssml, attendu;
    };
    // Ends of p and s add a period, a bare break a comma, a strong or 800 ms break a period, a 0.2
    // s break a comma; unknown entities and unknown elements' content are kept, sub speaks its
    // alias, and a tag left open at the end is dropped.
    const std::vector<Cas> cas = {
        {"<?xml version=\"1.0\"?><!DOCTYPE speak><speak version=\"1.0\" xml:lang=\"fr-FR\">Bonjour</speak>", "Bonjour|"},
        {"<speak><!-- <p>rien</p> -->Bonjour<mark name=\"m1\"/> <emphasis level=\"strong\">fort</emphasis></speak>",
         "Bonjour fort|"},
        {"<speak><p><s>Un</s><s>Deux !</s></p><p>Trois</p></speak>", "Un. Deux ! Trois.|"},
        {"<speak>Un <break/> deux <break strength=\"strong\"/> trois<break time=\"800ms\"/>quatre<break time=\"0.2s\"/>cinq</speak>",
         "Un, deux. trois. quatre, cinq|"},
        {"<speak>a<break strength=\"none\"/>b</speak>", "ab|"},
        {"<speak>&lt;3 &amp; &#233;t&#xE9; &inconnu;</speak>", "<3 & \xC3\xA9t\xC3\xA9 &inconnu;|"},
        {"<speak>La <say-as interpret-as=\"characters\">SNCF</say-as> et <sub alias=\"l'ONU\">les Nations unies</sub></speak>",
         "La S N C F et l'ONU|"},
        {"<speak><audio src=\"x.wav\">son</audio><voice name=\"fr\">voix</voice><inconnue a='1'>x</inconnue></speak>", "sonvoixx|"},
        {"<speak>   <p> </p>  </speak>", ""},
        {"<speak>Bonjour <b", "Bonjour|"},
    };
    for (const auto &c : cas) EXPECT_EQ(texte(lire(c.ssml)), c.attendu) << c.ssml;
}

TEST(Ssml, ProsodyMakesPiecesWithTheirSettings)
{
    const auto m = lire("<speak>Un <prosody rate=\"x-fast\" pitch=\"+4st\" volume=\"+6dB\">deux "
                        "<prosody rate=\"slow\">trois</prosody><prosody volume=\"silent\">rien</prosody></prosody> quatre</speak>");
    // Each change of settings opens a piece, and silent text yields none, so four pieces remain.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].texte, "Un ");
    EXPECT_GT(m[1].debit, 4);
    EXPECT_EQ(m[1].hauteur, 14); // 111.8 Hz and 4 semitones: 140.9, step 14 measures 140.1
    EXPECT_EQ(m[1].volume, 14);  // -24.7 dB and 6: step 14 measures -19.1
    EXPECT_EQ(m[2].texte, "trois");
    EXPECT_LT(m[2].debit, m[1].debit);
    EXPECT_EQ(m[2].hauteur, 14); // the inner element keeps the outer one's other settings
    EXPECT_EQ(m[3].texte, " quatre"); // silent text is left out
    // After the outer prosody closes, the defaults come back: rate 4, pitch 6, volume 10.
    EXPECT_EQ(m[3].debit, 4);
    EXPECT_EQ(m[3].hauteur, 6);
    EXPECT_EQ(m[3].volume, 10);

    // 50% slows below the default rate, a bare 1 leaves it, and -50 semitones clamps pitch at step
    // 0.
    EXPECT_LT(lire("<prosody rate=\"50%\">a</prosody>")[0].debit, 4);
    EXPECT_EQ(lire("<prosody rate=\"1\">a</prosody>")[0].debit, 4);
    EXPECT_EQ(lire("<prosody pitch=\"x-high\" volume=\"x-loud\">a</prosody>")[0].hauteur, 15);
    EXPECT_EQ(lire("<prosody pitch=\"-3st\" volume=\"-6dB\">a</prosody>")[0].hauteur, 3);
    EXPECT_EQ(lire("<prosody volume=\"-6dB\">a</prosody>")[0].volume, 8);
    EXPECT_EQ(lire("<prosody pitch=\"-50st\">a</prosody>")[0].hauteur, 0);
    // Unchanged settings: one piece.
    EXPECT_EQ(lire("a <prosody rate=\"medium\">b</prosody> c").size(), 1u);
}

TEST(Ssml, WhatIsNotUnderstoodIsToldOnce)
{
    std::vector<std::string> a;
    const auto m = lire("<speak><prosody rate=\"vite\" duration=\"2s\">a</prosody><x>b</x><x>c</x>"
                        "<say-as interpret-as=\"date\">1/2</say-as></speak>",
                        &a);
    EXPECT_EQ(texte(m), "abc1/2|");
    // The unknown x element is warned once though it appears twice, and every element's text is
    // still read.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NE(a[0].find("duration"), std::string::npos); // attributes in name order
    EXPECT_NE(a[1].find("rate=\"vite\""), std::string::npos);
    EXPECT_NE(a[2].find("<x>"), std::string::npos);
    EXPECT_NE(a[3].find("date"), std::string::npos);
}

TEST(Majuscules, AnnouncedOrRaised)
{
    EXPECT_EQ(annoncerMajuscules("Le Monde, l'Élysée et (Paris) à vélo"),
              "majuscule Le majuscule Monde, l'Élysée et (majuscule Paris) à vélo");
    EXPECT_EQ(annoncerMajuscules("\xC9t\xE9"), "majuscule \xC9t\xE9"); // Windows-1252 É

    Morceau m;
    m.texte = "Il va à Paris demain";
    // With a raise of 3, Il and Paris get pitch 9 against the default 6, and the text between
    // stays in pieces of its own.
    const auto l = leverMajuscules(m, 3);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].texte, "Il");
    EXPECT_EQ(l[0].hauteur, 9);
    EXPECT_EQ(l[1].texte, " va à ");
    EXPECT_EQ(l[1].hauteur, 6);
    EXPECT_EQ(l[2].texte, "Paris");
    EXPECT_EQ(l[3].texte, " demain");
}

} // namespace
