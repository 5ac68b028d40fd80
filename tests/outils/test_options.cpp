/*
 * Checks analyser on command lines written with Vocane's or espeak-ng's options: the values it
 * sets, one French error line per misuse, and the clamping of out-of-range settings with one
 * warning each. It also checks the conversion of espeak-ng's rate, pitch and amplitude into the
 * engine's steps. Last come enAlphabet, which writes a phoneme string back as characters, and
 * nomDecoupe, which names the files of a split output.
 */
#include "alphabet.h"
#include "flux.h"
#include "options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace vocane::outil;

namespace {

Analyse lire(std::vector<std::string> arguments) { return analyser(arguments); }

TEST(Options, VocaneAndEspeakSpellings)
{
    // Short flags combine (-qx), a value may follow its letter (-s150) or come as the next
    // argument (-p 50), and after -- every argument is a word even when it starts with a dash.
    const Options o = lire({"-qx", "-s150", "-p", "50", "-a100", "--volume=12", "-w", "a.wav", "-v", "fr-be", "--",
                            "-texte"})
                          .options;
    EXPECT_TRUE(lire({"-qx", "-s150"}).erreur.empty());
    EXPECT_TRUE(o.muet);
    EXPECT_TRUE(o.phonemes);
    EXPECT_EQ(o.debit, debitPourMotsMinute(150));
    // Pitch 50, espeak-ng's default, lands on step 6, as hauteurPourEspeak gives below.
    EXPECT_EQ(o.hauteur, 6);
    EXPECT_EQ(o.volume, 12); // Vocane's own setting wins over -a
    EXPECT_EQ(o.wave, "a.wav");
    EXPECT_EQ(o.mots, std::vector<std::string>{"-texte"});

    // --split with no value gives 30 minutes per file, and -f - names standard input.
    const Options p = lire({"--punct", "--split", "-w", "l.wav", "-k", "2", "-m", "-f", "-"}).options;
    EXPECT_EQ(p.bavard, 1);
    EXPECT_EQ(p.minutesParFichier, 30);
    EXPECT_EQ(p.majuscules, 2);
    EXPECT_TRUE(p.ssml);
    EXPECT_EQ(p.fichier, "-");
    EXPECT_EQ(lire({"--split=5", "-w", "l.wav"}).options.minutesParFichier, 5);
    EXPECT_EQ(lire({"--voices=fr"}).options.filtreVoix, "fr");
    // A lone dash is a word to speak, not an option; --stdin means the same as -f -.
    EXPECT_EQ(lire({"-"}).options.mots, std::vector<std::string>{"-"});
    EXPECT_EQ(lire({"--stdin", "-b1"}).options.fichier, "-");
}

TEST(Options, MisuseIsOneFrenchLineNamingTheOption)
{
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message need only appear inside the error, which may hold more words around it.
    const std::vector<Cas> cas = {
        {{"--inconnue"}, "option inconnue : --inconnue"},
        {{"-z"}, "option inconnue : -z"},
        {{"-s", "vite"}, "valeur invalide pour -s : « vite »"},
        {{"--debit=3x"}, "valeur invalide pour --debit"},
        {{"-w"}, "l'option -w attend une valeur"},
        {{"-v", "en"}, "voix inconnue : « en »"},
        {{"--stdout=1"}, "--stdout ne prend pas de valeur"},
        {{"--split=0", "-w", "a.wav"}, "valeur invalide pour --split"},
        {{"--split=2"}, "--split demande -w"},
        {{"--stdout", "-w", "a.wav"}, "--stdout et -w s'excluent"},
        {{"-b", "4"}, "valeur invalide pour -b : 4"},
        {{"-f", "a.txt", "bonjour"}, "l'un ou l'autre"},
    };
    for (const auto &c : cas) {
        const std::string erreur = lire(c.arguments).erreur;
        EXPECT_NE(erreur.find(c.message), std::string::npos) << c.arguments[0] << " : " << erreur;
        EXPECT_EQ(erreur.find('\n'), std::string::npos);
    }
    // Case, a dash or underscore before the region and a variant after + are all accepted, as is
    // the name french.
    for (const std::string voix : {"fr", "FR", "fr-fr", "fr_BE", "fr-ch", "fr+f3", "french"})
        EXPECT_TRUE(voixConnue(voix)) << voix;
    for (const std::string voix : {"en", "de", "f", "frr", ""}) EXPECT_FALSE(voixConnue(voix)) << voix;
}

TEST(Options, OutOfRangeClampedWithAWarning)
{
    // Each setting is pulled to its nearest bound (volume 0..15, rate down to -2, pitch up from 0,
    // bavard up to 2) and gets its own warning, while the error stays empty.
    const Analyse a = lire({"--volume", "20", "--debit=-9", "--hauteur", "-3", "--bavard", "5"});
    EXPECT_TRUE(a.erreur.empty());
    EXPECT_EQ(a.options.volume, 15);
    EXPECT_EQ(a.options.debit, -2);
    EXPECT_EQ(a.options.hauteur, 0);
    EXPECT_EQ(a.options.bavard, 2);
    ASSERT_EQ(a.avertissements.size(), 4u);
    EXPECT_EQ(a.avertissements[0], "--volume 20 hors de 0..15, ramené à 15");
    const Analyse e = lire({"-p", "120", "-a", "-5"});
    EXPECT_EQ(e.options.hauteur, 15);
    EXPECT_EQ(e.options.volume, 0);
    EXPECT_EQ(e.avertissements.size(), 2u);
    // Words per minute clamp too: 1000 reaches the top step 15 and 10 the bottom step -2.
    EXPECT_EQ(lire({"-s", "1000"}).options.debit, 15);
    EXPECT_EQ(lire({"-s", "10"}).options.debit, -2);
    EXPECT_TRUE(lire({"-s", "175"}).avertissements.empty());
    EXPECT_EQ(lire({"--debit", "-1"}).avertissements.size(), 1u); // the engine reads -1 as "unchanged"
}

TEST(Options, EspeakScales)
{
    // The defaults meet; espeak-ng's changes in semitones and decibels are
    // kept as far as the steps reach; the scales never go down.
    EXPECT_EQ(debitPourMotsMinute(175), 5);
    EXPECT_EQ(hauteurPourEspeak(50), 6);
    EXPECT_EQ(volumePourEspeak(100), 10);
    EXPECT_EQ(hauteurPourEspeak(0), 0);  // -6 semitones on both sides
    EXPECT_EQ(hauteurPourEspeak(25), 2); // -3.8: step 2 is -3.9
    EXPECT_EQ(hauteurPourEspeak(99), 15);
    EXPECT_EQ(volumePourEspeak(0), 0);
    EXPECT_EQ(volumePourEspeak(50), 8);   // -6 dB
    EXPECT_EQ(volumePourEspeak(200), 14); // +6 dB: step 14 is +5.6, 15 is +7.0
    EXPECT_EQ(hauteurDecalee(6, 0.2), 6);
    EXPECT_EQ(volumeDecale(10, -100), 0);
    // Every count up to 499 is checked against the one before, so the scale never steps down.
    for (int n = 1; n < 500; ++n) {
        EXPECT_LE(debitPourMotsMinute(n - 1), debitPourMotsMinute(n));
        EXPECT_NE(debitPourMotsMinute(n), -1); // -1 is "unchanged" to the engine
    }
    for (int p = 1; p < 100; ++p) EXPECT_LE(hauteurPourEspeak(p - 1), hauteurPourEspeak(p));
    for (int a = 1; a <= 200; ++a) EXPECT_LE(volumePourEspeak(a - 1), volumePourEspeak(a));
}

TEST(Alphabet, WrittenBackWithTheCharactersThatReadIt)
{
    // The table gives, for each byte, the phoneme code it reads; every byte not set here holds
    // 254.
    std::array<uint8_t, 256> codes{};
    codes.fill(254);
    codes['b'] = 12;
    codes['B'] = 12;   // folded upper case: the lower case is written
    codes[0xE9] = 8;   // é
    codes[','] = 27;
    codes['.'] = 34;
    std::string chaine;
    for (int c : {30, 12, 8, 27, 30, 12, 99, 34, 30}) chaine += static_cast<char>(c + 65);
    // 99: no character reads it, it is left out; the word marks are spaces.
    EXPECT_EQ(enAlphabet(chaine, codes), "b\xC3\xA9, b.");
}

// Where each file starts is checked end to end by habitudes.sh (--split).
TEST(Decoupe, FilesNamedLikeEspeak)
{
    // The number is written with two digits before the extension, the directory is kept, and the
    // extension becomes .wav even when absent or in capitals.
    EXPECT_EQ(nomDecoupe("livre.wav", 1), "livre_01.wav");
    EXPECT_EQ(nomDecoupe("dossier/Livre.WAV", 12), "dossier/Livre_12.wav");
    EXPECT_EQ(nomDecoupe("sortie", 3), "sortie_03.wav");
}

} // namespace
