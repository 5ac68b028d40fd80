// The table compiler: a small source gives the exact expected bytes, and
// each construct the engine would trust blindly is refused with the line
// that causes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compilateur.h"
#include "desassembleur.h"
#include "erreur.h"
#include "image.h"
#include "lecteur.h"
#include "verification.h"

using namespace vocane::tab;
using vocane::InventairePhonemes;

namespace {

const InventairePhonemes &inventaire()
{
    static const InventairePhonemes inv = InventairePhonemes::depuisTexte(
        "0 a a voyelle x\n1 E ɛ voyelle x\n3 ~ - marque x\n10 s s consonne x\n17 z z consonne x\n"
        "27 _ - silence x\n",
        "phonemes.txt");
    return inv;
}

// Everything a table needs besides its rule lists.
const std::string SOCLE = R"(repetition Þ
classe voyelle 3 A E
classe consonne 5 B..D S Z
classe chiffre 8 0..9
classe-autres 7
lettre a a
lettre b a
lettre c a
lettre d a
lettre e E
lettre f a
lettre g a
lettre h a
lettre i a
lettre j a
lettre k a
lettre l a
lettre m a
lettre n a
lettre o a
lettre p a
lettre q a
lettre r a
lettre s s
lettre t a
lettre u a
lettre v a
lettre w a
lettre x a
lettre y a
lettre z z
mot zero z E
mot un a attente z
mot cent s a
mot cents s a
mot chiffre 0
mot chiffre 1 a
mot chiffre 2 a
mot chiffre 3 a
mot chiffre 4 a
mot chiffre 5 a
mot chiffre 6 a
mot chiffre 7 a
mot chiffre 8 a
mot chiffre 9 a
mot chiffre 10 a
mot chiffre 11 a
mot chiffre 12 a
mot chiffre 13 a
mot chiffre 14 a
mot chiffre 15 a
mot chiffre 16 a
mot dizaine 1 a
mot dizaine 2 a
mot dizaine 3 a
mot dizaine 4 a
mot dizaine 5 a
mot dizaine 6 a
mot dizaine 7 a
mot dizaine 8 a
mot dizaine 9 a
mot puissance 0 a
mot puissance 1 a
mot puissance 2 a
apres-nombre huit tout
apres-nombre six-dix tout
apres-nombre autre tout
table defaut
  autres -> tout
)";

TableAssemblee compilerTexte(const std::string& regles) {
    return compiler(lireSourceTexte(SOCLE + regles, "essai.regles", inventaire()),
                    TablesGenerateur::neutre(inventaire().nombreCodes()));
}

std::string erreurDe(const std::string& regles) {
    try {
        compilerTexte(regles);
    } catch (const ErreurSource& e) {
        return e.what();
    }
    return "(no error)";
}

int mot16(const std::vector<uint8_t>& o, int offset) {
    return static_cast<int16_t>(o[offset] | (o[offset + 1] << 8));
}

int symbole(const TableAssemblee& t, int ligne) {
    for (const auto& s : t.symboles)
        if (s.genre == "regle" && s.ou.ligne == ligne) return s.offset;
    ADD_FAILURE() << "no rule at line " << ligne;
    return 0;
}

int lignes(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(Compilateur, PetiteSourceDonneLesOctetsAttendus) {
    const std::string regles =
        "liste tout\n"
        "  S \"S\" -> s .\n"
        "  A -> > voy\n"
        "  [8] -> . defaut +z\n"
        "liste voy\n"
        "  [8] -> ~a .\n";
    const auto t = compilerTexte(regles);
    const auto& o = t.octets;
    const int base = lignes(SOCLE);

    // Header: repetition character, body size, every offset in the body.
    EXPECT_EQ(o[60], 0xDE);
    EXPECT_EQ(mot16(o, 58) + 61, static_cast<int>(o.size()));
    // Class table: space 7, 'A' 3, 'B' 5, '0' 8, Þ (the last entry) 7.
    const int classes = mot16(o, 2);
    EXPECT_EQ(o[classes + ' ' - 32], 7);
    EXPECT_EQ(o[classes + 'A' - 32], 3);
    EXPECT_EQ(o[classes + 'B' - 32], 5);
    EXPECT_EQ(o[classes + '0' - 32], 8);
    EXPECT_EQ(o[classes + 0xDE - 32], 7);
    // Number words: zero is "z E" then 80 and no pending code; un leaves z.
    const int zero = mot16(o, 18);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + zero, o.begin() + zero + 4), (std::vector<uint8_t>{17, 1, 80, 0}));
    const int un = mot16(o, 20);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + un, o.begin() + un + 3), (std::vector<uint8_t>{0, 80, 17}));
    // The digit 0 word is empty: its first byte is 80.
    EXPECT_EQ(o[mot16(o, mot16(o, 12))], 80);
    // Rate steps -2 and -1 sit before debutDebits.
    EXPECT_EQ(mot16(o, mot16(o, 28) - 4), 1000);

    // The rules, byte for byte.
    const int r1 = symbole(t, base + 2), r2 = symbole(t, base + 3), r3 = symbole(t, base + 4);
    const int voy = symbole(t, base + 6);
    const int defaut = mot16(o, 50);
    EXPECT_EQ(o[r1], 'S');
    EXPECT_EQ(o[r1 + 1], 82);
    const int suivante = mot16(o, r1 + 2);
    // Follow record: "S", 0, code s, 80, next record.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + suivante, o.begin() + suivante + 4), (std::vector<uint8_t>{'S', 0, 10, 80}));
    const int suite = mot16(o, suivante + 4);
    EXPECT_EQ(o[suite], 0);  // no pending code
    EXPECT_EQ(mot16(o, suite + 1), defaut);
    EXPECT_EQ(r2, r1 + 4);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + r2, o.begin() + r2 + 2), (std::vector<uint8_t>{'A', 81}));
    EXPECT_EQ(mot16(o, r2 + 2), voy);
    EXPECT_EQ(r3, r2 + 4);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + r3, o.begin() + r3 + 2), (std::vector<uint8_t>{8, 80}));
    const int suiteZ = mot16(o, r3 + 2);
    EXPECT_EQ(o[suiteZ], 17);
    EXPECT_EQ(mot16(o, suiteZ + 1), defaut);
    // "~a" is the nasal marker then a.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + voy, o.begin() + voy + 4), (std::vector<uint8_t>{8, 3, 0, 80}));
    // Every default entry is the list "tout", and so are the three lists after numbers.
    for (int k = 0; k < 224; ++k) ASSERT_EQ(mot16(o, defaut + 2 * k), r1);
    EXPECT_EQ(mot16(o, 52), r1);

    // Reproducible: the same source gives the same bytes.
    EXPECT_EQ(compilerTexte(regles).octets, o);
}

TEST(Compilateur, RefuseLesConstructionsQueLeMoteurCroitSurParole) {
    struct Cas {
        const char* nom;
        std::string regles;
        const char* message;
    };
    std::string grande = "liste tout\n";
    for (int k = 0; k < 9000; ++k) grande += "  A -> a a a a .\n";
    grande += "  [8] -> .\n";
    const Cas cas[] = {
        {"liste sans regle finale", "liste tout\n  A -> a .\n", "ends without a rule for every character"},
        {"liste qui ne couvre pas les chiffres", "liste tout\n  [7] -> .\n", "unmatched: 0 1 2"},
        {"boucle sans consommer", "liste tout\n  A -> > tout\n  [8] -> > tout\n", "loops back to itself"},
        {"suivante reprise en boucle", "liste tout\n  A \"B\" -> .\n  [8] -> > tout2\nliste tout2\n  [8] -> > tout\n",
         "loop"},
        {"corps trop grand", grande, "a table holds at most 32767"},
        {"liste inconnue", "liste tout\n  [8] -> > nulle-part\n", "unknown list 'nulle-part'"},
        {"table inconnue", "liste tout\n  [8] -> . autre\n", "unknown next-list table 'autre'"},
        {"phoneme inconnu", "liste tout\n  [8] -> Q .\n", "unknown phoneme 'Q'"},
        {"selecteur 9 a 31", "liste tout\n  0x10 -> .\n  [8] -> .\n", "never matches"},
        {"suivante apres une classe", "liste tout\n  [3] \"A\" -> .\n  [8] -> .\n", "needs an exact character"},
    };
    for (const auto& c : cas) {
        const auto e = erreurDe(c.regles);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.nom << ": " << e;
        EXPECT_NE(e.find("essai.regles:"), std::string::npos) << c.nom << ": " << e;
    }
}

TEST(Compilateur, RefuseDesClassesContrairesAuMoteur) {
    struct Cas {
        std::string avant, apres;
        const char* message;
    };
    const Cas cas[] = {
        {"classe chiffre 8 0..9", "classe chiffre 8 0..9 X", "class 8, which belongs to the ten digits only"},
        {"classe chiffre 8 0..9", "classe chiffre 8 0..8", "digit 9 must have class 8"},
        {"classe-autres 7", "classe bavard 1 '#'\nclasse-autres 7", "classes 1 and 2 are kept"},
    };
    for (const auto& c : cas) {
        std::string source = SOCLE;
        source.replace(source.find(c.avant), c.avant.size(), c.apres);
        try {
            compiler(lireSourceTexte(source + "liste tout\n  [8] -> .\n", "essai.regles", inventaire()),
                     TablesGenerateur::neutre(inventaire().nombreCodes()));
            ADD_FAILURE() << c.apres << ": accepted";
        } catch (const ErreurSource& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Faults that the source language cannot write, made by changing bytes of a
// good table: the checker works on the bytes the engine will read.
TEST(Compilateur, VerifieLesOctetsQueLeMoteurLira) {
    const std::string regles =
        "liste tout\n"
        "  A -> a > suite\n"
        "  [8] -> .\n"
        "liste suite\n"
        "  B \"C\" -> .\n"
        "  [8] -> .\n";
    const auto t = compilerTexte(regles);
    const int base = lignes(SOCLE);
    const int regleB = symbole(t, base + 5);

    // B matched by class instead of exactly: the follow string's last exact
    // match is then the five-byte rule A, whose resumption point is wrong.
    auto octets = t.octets;
    octets[regleB] = 8;
    try {
        verifier(ImageTable(octets), t.symboles);
        ADD_FAILURE() << "accepted";
    } catch (const ErreurSource& e) {
        EXPECT_NE(std::string(e.what()).find("must be 4 bytes long, not 5"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(":" + std::to_string(base + 2) + ":"), std::string::npos) << e.what();
    }

    // A follow string reached from the start of a piece of text, before any exact match.
    octets = t.octets;
    const int regleA = symbole(t, base + 2);
    octets[regleA] = 8;
    octets[regleA + 1] = 81;  // drop the code: [8] -> > suite
    octets[regleA + 2] = static_cast<uint8_t>(regleB & 0xFF);
    octets[regleA + 3] = static_cast<uint8_t>(regleB >> 8);
    octets[regleB] = 8;
    EXPECT_THROW(verifier(ImageTable(octets), t.symboles), ErreurSource);

    // An operand pointing past the body.
    octets = t.octets;
    octets[regleA + 3] = 0x7F;
    octets[regleA + 4] = 0x7F;
    try {
        verifier(ImageTable(octets), t.symboles);
        ADD_FAILURE() << "accepted";
    } catch (const ErreurSource& e) {
        EXPECT_NE(std::string(e.what()).find("outside the body"), std::string::npos) << e.what();
    }

    // A table shorter than its header says.
    octets = t.octets;
    octets.pop_back();
    EXPECT_THROW(ImageTable{octets}, ErreurSource);
}

TEST(Compilateur, LitLesTablesDuGenerateur) {
    // A valid file, then broken one line at a time.
    auto cent = [](const char* v) {
        std::string s;
        for (int k = 0; k < 100; ++k) s += std::string(" ") + v;
        return s;
    };
    const std::string bon = "classes 0 1 2\nsegments_entree 0 0 0\nsegments_tenue 0 0 0\n"
                            "grille_entree" + cent("101") + "\ngrille_transition" + cent("1") +
                            "\ngrille_tenue" + cent("0") + "\nsegments_transition" + std::string(64, ' ') +
                            [] { std::string s; for (int k = 0; k < 32; ++k) s += " 0"; return s; }() +
                            "\nliste 0 192\nliste 1 1 2 192\nvolumes" + [] { std::string s; for (int k = 0; k < 16; ++k) s += " 1000"; return s; }() +
                            "\ndebits" + [] { std::string s; for (int k = 0; k < 18; ++k) s += " 900"; return s; }() +
                            "\nhauteurs" + [] { std::string s; for (int k = 0; k < 16; ++k) s += " 1000"; return s; }() + "\n";
    const auto g = TablesGenerateur::depuisTexte(bon, "generateur.txt");
    EXPECT_EQ(g.classes.size(), 3u);
    EXPECT_EQ(g.listes.size(), 2u);
    EXPECT_EQ(g.debits[0], 900);

    struct Cas { std::string de, vers, message; };
    const Cas cas[] = {
        {"classes 0 1 2", "classes 0 1 12", "out of 0..9"},
        {"liste 1 1 2 192", "liste 2 1 2 192", "segment list 1 is missing"},
        {"liste 1 1 2 192", "", "names list 1, but only 1 lists exist"},
        {"segments_tenue 0 0 0", "segments_tenue 0 0", "one value per class"},
        {"grille_tenue", "grille_tenu", "unknown table 'grille_tenu'"},
    };
    for (const auto& c : cas) {
        std::string t = bon;
        t.replace(t.find(c.de), c.de.size(), c.vers);
        try {
            TablesGenerateur::depuisTexte(t, "generateur.txt");
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const ErreurSource& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("generateur.txt:"), std::string::npos) << e.what();
        }
    }
}

// An exception is one four-byte rule in the list debut-X: its follow string
// stops before the word end and goes on in a fork, a list that takes each
// word end exactly with its own codes and action, then fails on purpose so
// that the engine backtracks to the next rule; a last rule goes on in the
// letter's own list. The form after '/' is said before punctuation.
TEST(Compilateur, ExceptionUneFourcheDeFinsDeMot) {
    const std::string regles =
        "terminaison espace\n"
        "terminaison , virg\n"
        "table debut comme defaut\n"
        "liste tout\n"
        "  [8] -> . debut\n"
        "liste virg\n"
        "  [8] -> .\n"
        "liste A\n"
        "  [8] -> a .\n"
        "exception AS -> a +z / a s\n"
        "exception AZ -> a +z / a s\n";
    const auto t = compilerTexte(regles);
    const auto& o = t.octets;
    std::vector<int> debut, fourches;
    for (const auto& s : t.symboles) {
        if (s.genre == "regle" && s.liste == "debut-A") debut.push_back(s.offset);
        if (s.genre == "regle" && s.liste.rfind("fourche:", 0) == 0) fourches.push_back(s.offset);
    }
    ASSERT_EQ(debut.size(), 3u);
    // S exactly, then the follow string "" is empty: the rule goes straight
    // to the fork, four bytes; Z likewise, to the same fork.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + debut[0], o.begin() + debut[0] + 2), (std::vector<uint8_t>{'S', 81}));
    EXPECT_EQ(debut[1], debut[0] + 4);
    EXPECT_EQ(o[debut[1]], 'Z');
    const int fourche = mot16(o, debut[0] + 2);
    EXPECT_EQ(mot16(o, debut[1] + 2), fourche);
    ASSERT_EQ(fourches.size(), 3u);  // space, comma, and the failing rule
    EXPECT_EQ(fourches[0], fourche);
    // Before a space: a, and the next word through 'debut' with the pending z.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + fourche, o.begin() + fourche + 3), (std::vector<uint8_t>{' ', 0, 80}));
    EXPECT_EQ(o[mot16(o, fourche + 3)], 17);
    // Before a comma: a s, and the comma's list.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + fourches[1], o.begin() + fourches[1] + 4), (std::vector<uint8_t>{',', 0, 10, 81}));
    // Any other character: a follow string of a byte that no text holds.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + fourches[2], o.begin() + fourches[2] + 2), (std::vector<uint8_t>{8, 82}));
    const int echec = mot16(o, fourches[2] + 2);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + echec, o.begin() + echec + 2), (std::vector<uint8_t>{1, 0}));
    // Otherwise the letter's own list, with the same character.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + debut[2], o.begin() + debut[2] + 2), (std::vector<uint8_t>{8, 81}));
    EXPECT_EQ(mot16(o, debut[2] + 2), symbole(t, lignes(SOCLE) + 9));
}

// Word ends after a consonant-only stem are forked only at a word start: the
// clearing of the class-5 lookahead by a follow string must stay where it was.
// Identical lists (a list that searches itself counting as the same) are laid
// out once, except where the engine would then take a consonant's list for its
// default list.
TEST(Compilateur, FourchesEtListesIdentiques) {
    const std::string regles =
        "terminaison espace\n"
        "terminaison , virg\n"
        "table debut comme defaut\n"
        "table apv comme defaut\n"
        "liste tout\n"
        "  [8] -> . debut\n"
        "liste virg\n"
        "  [8] -> .\n"
        "liste A\n"
        "  S \"EA$\" -> a .\n"   // a vowel in the stem: forked
        "  S \"C$\" -> a .\n"    // consonants only: four rules
        "  [8] -> a .\n"
        "liste E\n"
        "  S \"EA$\" -> a .\n"
        "  S \"C$\" -> a .\n"
        "  [8] -> a .\n"
        "liste B\n"
        "  [8] -> s .\n"
        "liste apv-B\n"
        "  [8] -> s .\n";
    const auto t = compilerTexte(regles);
    const auto& o = t.octets;
    const int base = lignes(SOCLE);
    int regles_a = 0;
    for (const auto& s : t.symboles)
        if (s.genre == "regle" && s.liste == "A") ++regles_a;
    EXPECT_EQ(regles_a, 4);  // one fork, two word ends, the last rule
    const int defaut = mot16(o, 50);
    // E is A's twin: both characters enter the same list.
    EXPECT_EQ(mot16(o, defaut + 2 * ('E' - 32)), mot16(o, defaut + 2 * ('A' - 32)));
    EXPECT_EQ(mot16(o, defaut + 2 * ('A' - 32)), symbole(t, base + 10));
    // apv-B stays apart from B: the class-5 lookahead compares addresses.
    // The tables lie end to end: defaut, debut, apv.
    const int table_apv = defaut + 2 * 448;
    EXPECT_EQ(mot16(o, table_apv + 2 * ('C' - 32)), mot16(o, defaut + 2 * ('C' - 32)));
    EXPECT_NE(mot16(o, table_apv + 2 * ('B' - 32)), mot16(o, defaut + 2 * ('B' - 32)));
}

// A rule that ends with the codes and action of an earlier rule, or with
// their last codes, goes on there through a shared tail (control 83).
TEST(Compilateur, FinsDeReglesPartagees) {
    const std::string regles =
        "liste tout\n"
        "  A -> E s a .\n"
        "  B -> s a .\n"    // the end of A's codes
        "  C -> s a > tout\n"  // another action: its own bytes
        "  [8] -> E s a .\n";
    const auto t = compilerTexte(regles);
    const auto& o = t.octets;
    const int base = lignes(SOCLE);
    const int a = symbole(t, base + 2), b = symbole(t, base + 3), c = symbole(t, base + 4), d = symbole(t, base + 5);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + a, o.begin() + a + 5), (std::vector<uint8_t>{'A', 1, 10, 0, 80}));
    EXPECT_EQ(b, a + 7);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + b, o.begin() + b + 2), (std::vector<uint8_t>{'B', 83}));
    EXPECT_EQ(mot16(o, b + 2), a + 2);
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + c, o.begin() + c + 4), (std::vector<uint8_t>{'C', 10, 0, 81}));
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + d, o.begin() + d + 2), (std::vector<uint8_t>{8, 83}));
    EXPECT_EQ(mot16(o, d + 2), a + 1);
}

TEST(Compilateur, DesassembleurNommeTablesEtRegles) {
    const auto t = compilerTexte("liste tout\n  S \"S\" -> s .\n  [8] -> . defaut +z\n");
    const auto texte = desassembler(ImageTable(t.octets), &inventaire());
    EXPECT_NE(texte.find("tailleCorps " + std::to_string(t.octets.size() - 61)), std::string::npos);
    EXPECT_NE(texte.find("S -> \"S\" -> s . table@"), std::string::npos) << texte;
    EXPECT_NE(texte.find("[8] -> . table@"), std::string::npos);
    EXPECT_NE(texte.find("+z"), std::string::npos);
    EXPECT_NE(texte.find("zero: z E"), std::string::npos);
}

TEST(Compilateur, AnnexeApresLeCorps) {
    const std::string liste = "liste tout\n  [8] -> .\n";
    const auto sans = compilerTexte(liste);
    EXPECT_EQ(sans.octets.size(), static_cast<size_t>(61 + mot16(sans.octets, 58))) << "no annex asked, none written";

    const auto avec = compilerTexte(liste + "annexe option fin-de-texte\nannexe titre M. monsieur\n"
                                            "annexe sigle-lu OTAN\n");
    const size_t fin = static_cast<size_t>(61 + mot16(avec.octets, 58));
    ASSERT_EQ(std::vector<uint8_t>(avec.octets.begin(), avec.octets.begin() + static_cast<long>(fin)), sans.octets)
        << "the body does not change";
    const std::string attendu = std::string("VOCANEX\x01", 8) + std::string("\x01\x02\x00\x01\x00", 5) +
                                std::string("\x03\x0C\x00M.\0monsieur\0", 15) +
                                std::string("\x06\x06\x00OTAN\0\0", 9);
    EXPECT_EQ(std::string(avec.octets.begin() + static_cast<long>(fin), avec.octets.end()), attendu);

    struct Cas {
        const char* regles;
        const char* message;
    };
    const Cas cas[] = {
        {"annexe couleur A B\n", "unknown annex kind 'couleur'"},
        {"annexe option bleue\n", "unknown annex option 'bleue'"},
        {"annexe titre M.\n", "expected: annexe titre KEY VALUE"},
        {"annexe titre M. monsieur\nannexe titre M. messire\n", "is already given at essai.regles:"},
        {"annexe symbole ab x\n", "a symbol is one character"},
        {"annexe symbole a lettre\n", "a symbol is one character"},
        {"annexe symbole @ \"\"\n", "the symbol '@' needs a name"},
    };
    for (const auto& c : cas) {
        const auto e = erreurDe(liste + c.regles);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.regles << ": " << e;
    }
}
