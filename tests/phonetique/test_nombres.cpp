// Number reading on the standard test table: what each number says and the
// list chosen after it, in both modeCompta settings.
#include "table_essai.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

enum class Compta { lesDeux, marche, arret };

struct Cas {
    const char *texte;
    Compta compta;
    const char *attendu; // whole output; >X is the list chosen after a number
};

// The telling inputs of number reading.
const Cas cas[] = {
    {"0", Compta::lesDeux, "Z >Nombre"},
    {"1", Compta::lesDeux, "U >Nombre"},
    {"5", Compta::lesDeux, "C[5] (19) >Nombre"},
    {"6", Compta::lesDeux, "C[6] >SixDix"},
    {"8", Compta::lesDeux, "C[8] >Huit"},
    {"10", Compta::lesDeux, "C[10] >SixDix"},
    {"11", Compta::lesDeux, "C[11] >Nombre"},
    {"16", Compta::lesDeux, "C[16] >Nombre"},
    {"17", Compta::lesDeux, "D[1] C[7] >Nombre"},
    {"20", Compta::lesDeux, "D[2] C[0] >Nombre"},
    {"21", Compta::lesDeux, "D[2] (18) (8) (28) C[1] >Nombre"},
    {"25", Compta::lesDeux, "D[2] (18) C[5] (19) >Nombre"},
    {"28", Compta::lesDeux, "D[2] (18) C[8] >Huit"},
    {"31", Compta::lesDeux, "D[3] (8) (28) C[1] >Nombre"},
    {"70", Compta::lesDeux, "D[7] C[10] >SixDix"},
    {"71", Compta::lesDeux, "D[7] (8) (28) C[11] >Nombre"},
    {"72", Compta::lesDeux, "D[7] C[12] >Nombre"},
    {"76", Compta::lesDeux, "D[7] C[16] >Nombre"},
    {"77", Compta::lesDeux, "D[7] D[1] C[7] >Nombre"},
    {"80", Compta::lesDeux, "D[8] C[0] >Nombre"},
    {"81", Compta::lesDeux, "D[8] (27) C[1] >Nombre"},
    {"86", Compta::lesDeux, "D[8] C[6] >SixDix"},
    {"90", Compta::lesDeux, "D[9] C[10] >SixDix"},
    {"91", Compta::lesDeux, "D[9] C[11] >Nombre"},
    {"97", Compta::lesDeux, "D[9] D[1] C[7] >Nombre"},
    {"100", Compta::lesDeux, "H1 C[0] >Nombre"},
    {"101", Compta::lesDeux, "H1 C[1] >Nombre"},
    {"111", Compta::lesDeux, "H1 C[11] >Nombre"},
    {"200", Compta::lesDeux, "C[2] Hn C[0] >Nombre"},
    {"1000", Compta::lesDeux, "P[0] C[0] >Nombre"},
    {"1001", Compta::lesDeux, "P[0] U >Nombre"},
    {"1010", Compta::lesDeux, "P[0] C[10] >SixDix"},
    {"2000", Compta::lesDeux, "C[2] P[0] C[0] >Nombre"},
    {"10000", Compta::lesDeux, "C[10] P[0] C[0] >Nombre"},
    {"21000", Compta::lesDeux, "D[2] (18) (8) (28) C[1] P[0] C[0] >Nombre"},
    {"100001", Compta::lesDeux, "H1 C[0] P[0] U >Nombre"},
    {"1000000", Compta::lesDeux, "U P[1] C[0] C[0] >Nombre"},
    {"1000000000", Compta::lesDeux, "U P[2] C[0] C[0] C[0] >Nombre"},
    {"1 000 000", Compta::marche, "U P[1] C[0] C[0] >Nombre"},
    {"1 000 000", Compta::arret, "U >Nombre Z Z Z >Nombre Z Z Z >Nombre"},
    {"1 000", Compta::marche, "P[0] C[0] >Nombre"},
    {"12 34", Compta::marche, "C[12] >Nombre D[3] C[4] >Nombre"},
    {"1234 567", Compta::marche, "P[0] C[2] Hn D[3] C[4] >Nombre C[5] Hn D[6] C[7] >Nombre"},
    {"007", Compta::lesDeux, "Z Z C[7] >Nombre"},
    {"0123", Compta::lesDeux, "Z H1 D[2] (18) C[3] >Nombre"},
    {"01000", Compta::lesDeux, "Z C[1] P[0] C[0] >Nombre"},
    {"000", Compta::lesDeux, "Z Z Z >Nombre"},
    {"1234567890123", Compta::lesDeux,
     "H1 D[2] (18) C[3] P[2] C[4] Hn D[5] C[6] P[1] C[7] Hn D[8] C[9] P[0] C[12] >Nombre C[3] >Nombre"},
    {"1 234 567 890 123", Compta::marche,
     "U P[2] C[2] Hn D[3] C[4] P[1] C[5] Hn D[6] C[7] P[0] C[8] Hn D[9] C[10] >SixDix H1 D[2] (18) C[3] >Nombre"},
    // Around the spaces.
    {"12 A", Compta::marche, "C[12] >Nombre a"},
    {"12 ", Compta::marche, "C[12] >Nombre"},
    {"1 2 345", Compta::marche, "U >Nombre C[2] P[0] C[3] Hn D[4] C[5] (19) >Nombre"},
    {"12 345 6789", Compta::marche,
     "C[12] P[0] C[3] Hn D[4] C[5] (19) >Nombre C[6] P[0] C[7] Hn D[8] C[9] >Nombre"},
    {"12 345 6789", Compta::arret, "C[12] >Nombre C[3] Hn D[4] C[5] (19) >Nombre C[6] P[0] C[7] Hn D[8] C[9] >Nombre"},
    {"7A", Compta::lesDeux, "C[7] >Nombre a"},
};

TEST(Nombres, TellingInputsInBothModes)
{
    TableEssai().charger();
    for (const Cas &c : cas) {
        for (int compta : {0, 1}) {
            if ((c.compta == Compta::marche && compta == 0) || (c.compta == Compta::arret && compta == 1)) continue;
            Modes m(0, compta);
            EXPECT_EQ(traduire(c.texte), c.attendu) << "\"" << c.texte << "\" modeCompta " << compta;
        }
    }
}

TEST(Nombres, WordMarksBetweenDigits)
{
    TableEssai().charger();
    const struct {
        std::string texte;
        int compta;
        std::string attendu;
    } marques[] = {
        // Passed inside an accepted number: held back while the number is
        // said, written at the next 80 control, after the list that follows
        // the number has emitted.
        {"12" + MARQUE + " 345", 1, "C[12] P[0] C[3] Hn D[4] C[5] (19) >Nombre |"},
        // Passed while reading what ends the number: taken out, then
        // passed again when the rules read it.
        {"12" + MARQUE + " A", 1, "C[12] >Nombre | a"},
        {"12" + MARQUE + " 3", 0, "C[12] >Nombre | C[3] >Nombre"},
        // Between two digits a mark does not break the number.
        {"1" + MARQUE + "2", 0, "C[12] >Nombre |"},
    };
    for (const auto &c : marques) {
        Modes m(0, c.compta);
        EXPECT_EQ(traduire(c.texte), c.attendu) << c.texte << " modeCompta " << c.compta;
    }
}

TEST(Nombres, RecordPendingCodeMeetsTheFirstCodeOfTheNumber)
{
    TableEssai t;
    const auto enAttente = t.a.etiquette();
    t.listePour(' ');
    t.a.regle(8, {}, FIN, enAttente);
    t.a.placer(enAttente);
    t.a.enregistrement(5, t.defaut);
    t.charger();
    EXPECT_EQ(traduire("12"), "(5) C[12] >Nombre");
}

TEST(Nombres, WordTrailingBytes)
{
    TableEssai t;
    t.motsD[1] = {62, FIN, 3};     // D[2] leaves 3 pending
    t.motsC[0] = {FIN};            // C[0] is empty
    t.motsC[7] = {47, FIN, 200};   // C[7] ends the rule engine (200 is negative)
    t.charger();
    // The empty C[0] keeps D[2]'s pending 3, written before the list's 75.
    EXPECT_EQ(traduire("20"), "D[2] (3) >Nombre");
    // The 18 that follows lies across the boundary: the 3 goes before it.
    EXPECT_EQ(traduire("22"), "D[2] (3) (18) C[2] >Nombre");
    EXPECT_EQ(traduire("7A"), "C[7]");
}

} // namespace
