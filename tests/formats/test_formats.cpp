// The shared definitions of the data formats: the one reader of the phoneme
// inventory reads its columns and refuses what the tools must not build from, the inventory gives
// the codes the engine fixes the phonemes the engine expects there, and the
// compiler's reader and the engine's loader read the same header.
#include <gtest/gtest.h>

#include "formats/codes_phonemes.h"
#include "formats/inventaire_phonemes.h"
#include "formats/table_format.h"
#include "image.h"
#include "donnees/table_langue.h"

#include <string>

using namespace vocane;

namespace {

std::string erreurDe(const std::string &texte)
{
    try {
        InventairePhonemes::depuisTexte(texte, "p.txt");
    } catch (const ErreurInventaire &e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(InventairePhonemes, ReadsTheColumnsInFileOrder)
{
    const auto inv = InventairePhonemes::depuisTexte("# tête\n\n10 s s consonne sa\n0 a a voyelle patte # fin\n"
                                                     "#nasale a ɑ̃\n27 _ - silence\n",
                                                     "p.txt");
    ASSERT_EQ(inv.phonemes().size(), 3u);
    EXPECT_EQ(inv.phonemes()[0].nom, "s");
    EXPECT_EQ(inv.phonemes()[1].code, 0);
    EXPECT_EQ(inv.code("_"), 27);
    EXPECT_EQ(inv.code("x"), std::nullopt);
    ASSERT_NE(inv.parCode(27), nullptr);
    EXPECT_EQ(inv.parCode(27)->api, ""); // "-": printed as nothing
    EXPECT_EQ(inv.parCode(27)->nature, "silence");
    EXPECT_EQ(inv.parCode(5), nullptr);
    EXPECT_EQ(inv.nombreCodes(), 28);
    // The comment lines that give the IPA of a nasal vowel.
    ASSERT_EQ(inv.nasales().size(), 1u);
    EXPECT_EQ(inv.nasales()[0].voyelle, "a");
    EXPECT_EQ(inv.nasales()[0].api, "ɑ̃");
}

TEST(InventairePhonemes, RefusesWhatTheToolsCannotBuildFromAndNamesTheLine)
{
    const struct {
        const char *quoi, *texte, *message;
    } cas[] = {
        {"missing column", "0 a a voyelle\n1 E ɛ\n", "p.txt:2: expected: code name ipa nature"},
        {"code not a number", "0x a a voyelle\n", "p.txt:1: phoneme code '0x' is not a number"},
        {"code with a sign", "+1 a a voyelle\n", "is not a number"},
        {"code above 127", "128 a a voyelle\n", "p.txt:1: phoneme code out of 0..127"},
        {"negative code", "-1 a a voyelle\n", "out of 0..127"},
        {"the pause", "0 a a voyelle\n28 P - silence\n", "p.txt:2: codes 28 (pause) and 30 (word mark)"},
        {"the word mark", "30 M - silence\n", "are not phonemes"},
        {"name twice", "0 a a voyelle\n1 a ɛ voyelle\n", "p.txt:2: phoneme name 'a' given twice"},
        {"code twice", "0 a a voyelle\n0 E ɛ voyelle\n", "p.txt:2: phoneme code 0 given twice"},
        {"nothing but comments", "# rien\n#nasale a ɑ̃\n", "p.txt: the phoneme inventory is empty"},
    };
    for (const auto &c : cas) {
        const std::string erreur = erreurDe(c.texte);
        EXPECT_NE(erreur.find(c.message), std::string::npos) << c.quoi << ": " << erreur;
    }
    EXPECT_THROW(InventairePhonemes::lire("/nonexistent/phonemes.txt"), ErreurInventaire);
}

// The engine tests for these codes by number; the inventory must put there
// the phonemes it means.
TEST(InventairePhonemes, TheRealInventoryPutsTheEnginesCodesWhereItExpectsThem)
{
    const auto inv = InventairePhonemes::lire(VOCANE_PHONEMES);
    const struct {
        int code;
        const char *nom;
    } fixes[] = {
        {codes::CODE_SILENCE, "_"},          {codes::CODE_ET, "e"},
        {codes::CODE_LIAISON_VINGT, "t"},    {codes::CODE_APRES_CINQ, "k"},
        {codes::CODE_BASE_SPECIALE, "s"},    {codes::BASE_SPECIALE_LIGNE, "~"}, // the pair (~, i) that French
        {codes::BASE_SPECIALE_COLONNE, "i"},                                    // never makes
    };
    for (const auto &f : fixes) {
        const PhonemeLu *p = inv.parCode(f.code);
        ASSERT_NE(p, nullptr) << "code " << f.code;
        EXPECT_EQ(p->nom, f.nom) << "code " << f.code;
    }
    EXPECT_EQ(inv.parCode(codes::CODE_SILENCE)->nature, "silence");
    // Liaison: what a word may begin with and take a liaison before is below
    // the boundary, consonants above it.
    for (const auto &p : inv.phonemes()) {
        const bool voyelle = p.nature == "voyelle" || p.nature == "marque";
        EXPECT_EQ(voyelle, p.code < codes::PREMIERE_CONSONNE) << p.nom;
    }
    // The codes that take a transition list have a column of the grid.
    EXPECT_LT(codes::CODE_SILENCE, format_table::COLONNES_TRANSITION);
}

// The compiler's reader and the engine's loader read every word of the
// built table's header alike, and where the body starts.
TEST(FormatTable, TheCompilersReaderAndTheEnginesLoaderAgreeOnTheHeader)
{
    const auto image = tab::ImageTable::lire(VOCANE_TABLE);
    TableLangue t;
    t.chargerTable(VOCANE_TABLE);
    ASSERT_TRUE(t.chargee()) << t.raisonRefus();
    using namespace format_table;
    const int16_t moteur[NOMBRE_MOTS_ENTETE] = {t.debutPliage,
                                                t.debutClasses,
                                                t.debutLettres,
                                                t.debutSignes,
                                                t.reserve1,
                                                t.reserve2,
                                                t.debutChiffres,
                                                t.debutDizaines,
                                                t.debutPuissances,
                                                t.debutZero,
                                                t.debutUn,
                                                t.debutCent,
                                                t.debutCentMultiple,
                                                t.debutVolumes,
                                                t.debutDebits,
                                                t.debutHauteurs,
                                                t.debutClassesPhonemes,
                                                t.debutListesEntree,
                                                t.debutSegmentsEntree,
                                                t.debutListesTransition,
                                                t.debutSegmentsTransition,
                                                t.debutListesTenue,
                                                t.debutSegmentsTenue,
                                                t.debutListes,
                                                t.debutIndexListes,
                                                t.debutRegles,
                                                t.debutReglesHuit,
                                                t.debutReglesSixDix,
                                                t.debutReglesNombre,
                                                t.tailleCorps};
    for (int m = 0; m < NOMBRE_MOTS_ENTETE; ++m)
        EXPECT_EQ(moteur[m], image.mot(static_cast<MotEntete>(m))) << NOMS_MOTS_ENTETE[m];
    EXPECT_EQ(t.caractereRepetition, image.repetition());
    EXPECT_EQ(t.finCorps(), image.finCorps());
    t.liberer();
}
