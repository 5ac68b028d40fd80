// The builder refuses voices that the generator could not play, and says
// where: each case changes one source file of a small valid voice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "voix.h"

using namespace vocane::voix;

namespace {

namespace fs = std::filesystem;

// A voice that builds without error; each case in construire replaces one of these files by name
// and keeps the others.
const std::map<std::string, std::string> VOIX_MINIMALE = {
    {"phonemes.txt", "0 a a voyelle x\n10 s s consonne x\n27 _ - silence x\n34 _. - silence x\n"},
    {"timbres.txt", "silence silence\na F=600,1400 B=80,90 voix=1\n"},
    {"segments.txt", "longueur 90\nserie sil : silence L=150\nserie a.tenue : a ; a L=+1\n"},
    {"listes.txt", "liste tenue : B31 S31 | B1\nliste passe : | B0\nliste debut : B20 | B0\n"},
    {"grilles.txt", "classe 0 voyelle : a\nclasse 1 fin : _ _.\nclasse 2 consonne : s\n"
                    "entree * * = passe\ntransition * * = passe\ntenue * * = tenue\n"
                    "entree fin * = debut saute\nentree * fin = debut saute\n"
                    "segment_entree * = sil\nsegment_tenue * = a.tenue\nsegment_transition * * = sil\n"},
    {"reglages.txt", "volumes : 18 25 35 50 70 99 140 198 280 396 560 658 773 908 1067 1254\n"
                     "debits : 620 700 780 850 910 960 1000 1070 1140 1210 1290 1370 1450 1530 1620 1710 1800 1900\n"
                     "hauteurs : 707 749 794 841 891 944 1000 1035 1072 1109 1149 1189 1231 1275 1320 1366\n"},
};

// Writes the minimal voice into a fresh temporary folder, with the named file's text replaced,
// builds it, and returns the ErreurVoix message, or an empty string when the build succeeds.
// Passing an empty name replaces no file; exceptions of any other type propagate to the test.
std::string construire(const std::string &fichier, const std::string &contenu)
{
    // The folder name joins the run's random seed and the replaced file's name.
    const fs::path d =
        fs::temp_directory_path() /
        ("tests_voix_verif_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + fichier);
    fs::create_directories(d);
    for (const auto &[nom, texte] : VOIX_MINIMALE) {
        std::ofstream f(d / nom);
        f << (nom == fichier ? contenu : texte);
    }
    std::string erreur;
    try {
        construireVoix(d.string(), (d / "phonemes.txt").string());
    } catch (const ErreurVoix &e) {
        erreur = e.what();
    }
    // Cleanup runs on both success and ErreurVoix, so the next case starts from an empty folder.
    fs::remove_all(d);
    return erreur;
}

// One refused voice: quoi labels the failure output, fichier and contenu give the replacement, and
// message must appear within the builder's error.
struct Cas {
    const char *quoi;
    const char *fichier;
    std::string contenu;
    const char *message; // part of the expected error
};

} // namespace

TEST(Verification, TheSmallVoiceBuilds)
{
    EXPECT_EQ(construire("", ""), "");
}

TEST(Verification, RefusesWhatTheGeneratorCouldNotPlay)
{
    const std::string grilles = VOIX_MINIMALE.at("grilles.txt");
    // Replaces the first occurrence only; a pattern that is not found makes replace throw
    // std::out_of_range, ending the test.
    auto remplacer = [](std::string texte, const std::string &de, const std::string &par) {
        texte.replace(texte.find(de), de.size(), par);
        return texte;
    };
    const Cas cas[] = {
        {"a step past the end of a run", "listes.txt",
         "liste tenue : B31 S31 S31 | B1\nliste passe : | B0\nliste debut : B20 | B0\n",
         "steps 2 segments past its base"},
        {"a tail stepping on from the head", "listes.txt",
         "liste tenue : B31 S31 | S1\nliste passe : | B0\nliste debut : B20 | B0\n", "steps 2 segments past its base"},
        {"an utterance starting with a tail byte", "grilles.txt",
         remplacer(grilles, "entree fin * = debut saute", "entree fin * = passe saute"), "plain nonzero weight"},
        {"a transition for a code above 31", "grilles.txt", remplacer(grilles, "entree * fin = debut saute\n", ""),
         "codes of 32 and up"},
        {"list 0 skipping the transition", "grilles.txt", grilles + "entree voyelle voyelle = tenue saute\n",
         "list 0 cannot skip"},
        {"a head element of weight 0", "listes.txt",
         "liste tenue : B0 S31 | B1\nliste passe : | B0\nliste debut : B20 | B0\n",
         "listes.txt:1: a head element needs a weight"},
        {"a list without tail", "listes.txt", "liste tenue : B31 S31\nliste passe : | B0\nliste debut : B20 | B0\n",
         "needs a tail"},
        {"periods too long at the lowest pitch", "reglages.txt",
         remplacer(VOIX_MINIMALE.at("reglages.txt"), "hauteurs : 707", "hauteurs : 500"), "outside 1..255"},
        {"a pitch table that does not rise", "reglages.txt",
         remplacer(VOIX_MINIMALE.at("reglages.txt"), "hauteurs : 707 749", "hauteurs : 749 707"), "hauteurs must rise"},
        {"an unknown timbre", "segments.txt", "serie sil : silence\nserie a.tenue : o ; a\n",
         "segments.txt:2: unknown timbre 'o'"},
        {"a phoneme without class", "grilles.txt", remplacer(grilles, "classe 2 consonne : s\n", ""),
         "'s' has no class"},
        {"an unknown list", "grilles.txt", grilles + "tenue * * = ailleurs\n",
         "grilles.txt:12: unknown list 'ailleurs'"},
        {"glides with fewer ramps than fractions", "segments.txt",
         "serie sil : silence\nserie a.tenue : a ; a\nglissements g a > a : 0.5 0.8 rampes 2\n",
         "segments.txt:3: rampes needs one ratio per fraction"},
        {"a ramp that would silence a segment", "segments.txt", "serie sil : silence\nserie a.tenue : a rampe=0 ; a\n",
         "segments.txt:2: rampe outside 0.1..10"},
    };
    // A substring match lets the builder add context around the expected wording.
    for (const auto &c : cas) {
        std::string erreur = construire(c.fichier, c.contenu);
        EXPECT_NE(erreur.find(c.message), std::string::npos) << c.quoi << ": got \"" << erreur << "\"";
    }
}

TEST(Verification, ListStepsFollowTheTailFromTheHeadsLastSegment)
{
    // In these bytes, bit 0x80 opens the tail and 0x40 ends it, as the generator-text test checks;
    // the expected values count how many segments past its base a list reaches.
    EXPECT_EQ(pasMaximal({0x1F}), 0);
    EXPECT_EQ(pasMaximal({0x1F, 0x3F, 0x3F, 0xC0}), 2);
    EXPECT_EQ(pasMaximal({0x1F, 0x3F, 0xBF, 0x7F}), 3); // tail steps on: base+2, base+3
    EXPECT_EQ(pasMaximal({0xE0 | 0x1F}), 1);            // a tail on the first byte steps from the base
}
