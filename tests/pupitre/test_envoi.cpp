// What the dialog sends: numbers from the fields, the request arguments and
// the character handling of typed text and file lines.
#include "envoi.h"
#include "unites_dialogue.h"

#include <gtest/gtest.h>

#include <array>

using namespace pupitre;

namespace {

TEST(EntierDuChamp, CommeUnNombreDecimalEnTete)
{
    const std::pair<const char *, int> cas[] = {
        {"10", 10},   {"  -1", -1}, {"+7", 7},         {"\t 5", 5},          {"12abc", 12},
        {"abc", 0},   {"", 0},      {"- 3", 0},        {"-", 0},             {"007", 7},
        // Beyond 16 bits the value is held at the end of the range, never
        // wrapped (65535 would otherwise read as -1, "unchanged").
        {"65535", 32767}, {"99999", 32767}, {"-99999", -32768},
        {"123456789012345678901234567890", 32767},
    };
    for (const auto &[texte, attendu] : cas) EXPECT_EQ(entierDuChamp(texte), attendu) << '"' << texte << '"';
}

TEST(Envoi, ArgumentsDesChampsEtDuDemarrage)
{
    ChampsPupitre champs;
    Envoi e = envoiDesChamps(champs);
    EXPECT_EQ(e.texte, "Tapez le texte ici.");
    EXPECT_EQ((std::array{e.volume, e.debit, e.hauteur, e.modePhonetique, e.modeBavard, e.modeCompta,
                          e.sortieSon, e.sortieWave}),
              (std::array{10, 4, 6, 0, 0, 1, 1, 0}));

    champs = {"é", 1, 0, 1, 0, 1, " 3", "x", "-1"};
    e = envoiDesChamps(champs);
    EXPECT_EQ(e.texte, "é");
    EXPECT_EQ((std::array{e.volume, e.debit, e.hauteur, e.modePhonetique, e.modeBavard, e.modeCompta,
                          e.sortieSon, e.sortieWave}),
              (std::array{3, 0, -1, 1, 1, 0, 0, 1}));

    e = envoiDemarrage("coucou c'est moi");
    EXPECT_EQ(e.texte, "coucou c'est moi");
    EXPECT_EQ((std::array{e.volume, e.debit, e.hauteur, e.modePhonetique, e.modeBavard, e.modeCompta,
                          e.sortieSon, e.sortieWave}),
              (std::array{10, 5, 6, 0, 1, 1, 1, 0}));
}

TEST(TexteVersMoteur, GardeWindows1252RemplaceLeReste)
{
    const std::pair<std::string, std::string> cas[] = {
        {"café, œuf, « ça » – 5 €, “oui” …", "café, œuf, « ça » – 5 €, “oui” …"},
        {"Ÿ ž ƒ ‰ ™ ˆ ˜", "Ÿ ž ƒ ‰ ™ ˆ ˜"},
        {"a\xF0\x9F\x98\x80" "b", "a b"},        // emoji
        {"a\xC2\x85" "b", "a b"},                // C1 control U+0085
        {"a\xFF" "b", "a b"},                    // not UTF-8
        {"a\xC3", "a "},                         // cut sequence
        {"\xE0\x80\xAF", "   "},                 // overlong "/"
        {"\xED\xA0\x80", "   "},                 // surrogate
        {"\xE2\x82", " "},                       // cut three-byte sequence
    };
    for (const auto &[entree, attendu] : cas) EXPECT_EQ(texteVersMoteur(entree), attendu) << entree;
}

TEST(LigneEnUtf8, Utf8OuWindows1252)
{
    const std::pair<std::string, std::string> cas[] = {
        {"déjà vu", "déjà vu"},                           // UTF-8 stays
        {"d\xE9j\xE0 vu", "déjà vu"},                     // Windows-1252
        {"caf\xE9", "café"},                              // not a cut UTF-8 sequence
        {"\x80" "100", "€100"},                           // nor a cut continuation
        {"\x93oui\x94 \x85", "“oui” …"},
        {"a\x81" "b", "a b"},                             // a byte with no character
        {"\xA9t\xC3\xA9 \xC3", "té "},                    // a UTF-8 piece cut at both ends
        {"plain", "plain"},
    };
    for (const auto &[entree, attendu] : cas) EXPECT_EQ(ligneEnUtf8(entree), attendu) << entree;
}

TEST(UnitesDialogue, ConversionDesCoins)
{
    EXPECT_EQ(mulDiv(23, 6, 4), 35); // 34.5: halves away from zero
    EXPECT_EQ(mulDiv(-23, 6, 4), -35);
    EXPECT_EQ(mulDiv(7, 13, 8), 11); // 11.375
    EXPECT_EQ(mulDiv(5, 1, 0), -1);

    // The width of the 52 letters gives the rounded average width.
    EXPECT_EQ(baseDialogue(311, 13).largeur, 6); // 11.96 -> (11 + 1) / 2
    EXPECT_EQ(baseDialogue(338, 13).largeur, 7); // 13 -> 7

    // A 6 x 13 font: the classic 480 x 325 pixels for 320 x 200 units.
    const BaseDialogue base{6, 13};
    const Rectangle dialogue = versPixels(base, {0, 0, 320, 200});
    EXPECT_EQ((std::array{dialogue.largeur, dialogue.hauteur}), (std::array{480, 325}));
    // "&Lire" at 23,173 50x14: its corners convert, not its size.
    const Rectangle lire = versPixels(base, {23, 173, 50, 14});
    EXPECT_EQ((std::array{lire.x, lire.y, lire.largeur, lire.hauteur}), (std::array{35, 281, 75, 23}));
}

} // namespace
