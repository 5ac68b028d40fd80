// The letter-to-sound rule engine, each behaviour on a tiny table.
#include "table_essai.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

TEST(Regles, EmptyTextAndMarksOnly)
{
    TableEssai().charger();
    EXPECT_EQ(traduire(""), "");
    EXPECT_EQ(traduire(MARQUE + MARQUE), "| |");
    // A letter's list emits its code while the next character is current:
    // the mark after B is passed when B is consumed, before b is emitted,
    // and written at the next 80 control, once b is out.
    EXPECT_EQ(traduire("AB" + MARQUE + " C"), "a b | c");
}

TEST(Regles, ExactMatchConsumesAndClassMatchDoesNot)
{
    TableEssai t;
    t.listePour(' ');
    t.a.regle('X', {1}, FIN, t.suite); // consumes X: Y's list comes next
    t.a.regle(1, {2}, FIN, t.suite);   // leaves A current: A's own list comes next
    t.charger();
    EXPECT_EQ(traduire("XY"), "(1) y");
    EXPECT_EQ(traduire("AY"), "(2) a y");
}

TEST(Regles, ClassBytesMatchEveryClassUpToThemselves)
{
    TableEssai t;
    t.classes['!'] = 7;
    t.listePour(' ');
    t.a.regle(0, {10}, FIN, t.suite);
    t.a.regle(1, {11}, FIN, t.suite);
    t.a.regle(8, {18}, FIN, t.suite);
    t.charger();
    EXPECT_EQ(traduire(" "), "(10) (10)"); // then 0 matches the end of the text exactly
    EXPECT_EQ(traduire("A"), "(11) a");
    EXPECT_EQ(traduire("!"), "(18)");
}

TEST(Regles, BavardLetsClassBytes1And2MatchAnyCharacter)
{
    TableEssai t;
    t.classes['!'] = 7;
    t.listePour(' ');
    t.a.regle(2, {12}, FIN, t.suite);
    t.a.regle(1, {11}, FIN, t.suite);
    t.a.regle(8, {18}, FIN, t.suite);
    t.charger();
    const struct {
        int bavard;
        std::string attendu;
    } cas[] = {
        {0, "(18)"},  // by class only
        {1, "(12)"},  // both answer to anything
        {2, "(11)"},  // class byte 1 answers to anything, 2 only by class
        {-3, "(11)"}, // any other nonzero value acts as 2
    };
    for (const auto &c : cas) {
        Modes m(c.bavard, 1);
        EXPECT_EQ(traduire("!"), c.attendu) << c.bavard;
        EXPECT_EQ(traduire("A"), "(12) a") << c.bavard; // class 1 matches class byte 2 anyway
    }
}

TEST(Regles, FailingFollowStringBacktracksToTheLastExactMatch)
{
    TableEssai t;
    const auto chaine = t.a.etiquette();
    const auto queue = t.a.etiquette();
    t.listePour(' ');
    t.a.regle('A', {}, QUEUE, queue); // four bytes: resumption lands on the next rule
    t.a.regle(1, {21}, FIN, t.suite);
    t.a.placer(queue);
    t.a.octets({23, SUITE}).adresse(chaine); // codes emitted after the exact match
    t.a.placer(chaine);
    t.a.suite("BC", {22}, FIN, t.suite);
    t.charger();
    // Success: B and C are consumed, emission goes on after the string.
    EXPECT_EQ(traduire("ABC"), "(23) (22)");
    // Failure after B and a word mark: the 23 and the mark's byte are taken
    // back, A is current again, and the rule after the matched one answers.
    EXPECT_EQ(traduire("AB" + MARQUE + "X"), "(21) a b | x");
    // The end of the text fails the string as well.
    EXPECT_EQ(traduire("AB"), "(21) a b");
}

TEST(Regles, FollowStringBeforeAnyExactMatchEndsTheTranslation)
{
    TableEssai t;
    const auto chaine = t.a.etiquette();
    t.listePour(' ');
    t.a.regle(8, {5}, SUITE, chaine);
    t.a.placer(chaine);
    t.a.suite("Q", {}, FIN, t.suite);
    t.charger();
    EXPECT_EQ(traduire("QA"), "(5) a");
    EXPECT_EQ(traduire(MARQUE + "Z"), "|"); // back to the start state: nowhere to resume
}

TEST(Regles, SharedTailsContinueEmissionWithoutConsuming)
{
    TableEssai t;
    const auto queue = t.a.etiquette();
    t.listePour(' ');
    t.a.regle('A', {31}, QUEUE, queue);
    t.a.regle('B', {32}, 127, queue);
    t.a.placer(queue);
    t.a.octets({33, FIN}).adresse(t.suite);
    t.charger();
    EXPECT_EQ(traduire("AC"), "(31) (33) c");
    EXPECT_EQ(traduire("BC"), "(32) (33) c");
}

TEST(Regles, ListControlSearchesAnotherListWithTheSameCharacter)
{
    TableEssai t;
    const auto autre = t.a.etiquette();
    t.listePour(' ');
    t.a.regle(8, {11}, LISTE, autre);
    t.a.placer(autre);
    t.a.regle('A', {12}, FIN, t.suite);
    t.a.regle(8, {13}, FIN, t.suite);
    t.charger();
    EXPECT_EQ(traduire("AB"), "(11) (12) b");
    EXPECT_EQ(traduire("BA"), "(11) (13) b a");
}

TEST(Regles, PendingCodeOfARecordIsDroppedAtTheEnd)
{
    TableEssai t;
    const auto enAttente = t.a.etiquette();
    t.listePour('A');
    t.a.regle(8, {}, FIN, enAttente);
    t.listePour('C');
    t.a.regle(8, {15}, FIN, t.suite);
    t.a.placer(enAttente);
    t.a.enregistrement(5, t.defaut);
    t.charger();
    EXPECT_EQ(traduire("AC"), "(5) (15)");
    EXPECT_EQ(traduire("A"), "");
}

TEST(Regles, ClassFiveLookahead)
{
    // E, I, O are class 5; their lists tell the class of the character
    // after them: (31) class 3, (32) class 5, (33) class 6, (34) other.
    TableEssai t;
    for (int c : {'E', 'I', 'O'}) t.classes[static_cast<std::size_t>(c)] = 5;
    t.classes['T'] = 3;
    t.classes['X'] = 7;
    for (int c : {'E', 'I', 'O'}) {
        t.listePour(c);
        t.a.regle(3, {31}, FIN, t.suite);
        t.a.regle(5, {32}, FIN, t.suite);
        t.a.regle(6, {33}, FIN, t.suite);
        t.a.regle(8, {34}, FIN, t.suite);
    }
    t.charger();
    // Not followed by class 3 or 4: the rest of the run is seen as class 6.
    EXPECT_EQ(traduire("EIOX"), "(33) (33) (34) x");
    // Followed by class 3: every character keeps class 5.
    EXPECT_EQ(traduire("EIOT"), "(32) (32) (31) t");
    // Word marks passed by the lookahead are taken back out, then written
    // once when the rules read them, after the sounds of the word they end.
    EXPECT_EQ(traduire("EI" + MARQUE + "OX"), "(33) (33) | (34) x");
}

TEST(Regles, MatchedFollowStringEndsTheReclassing)
{
    // E's lookahead sees E I O U U X: the rest of the run would be class 6.
    // E's list then matches I exactly and the follow string "O", which ends
    // the reclassing: the second U is current at the next 80 with class 5.
    TableEssai t;
    for (int c : {'E', 'I', 'O', 'U'}) t.classes[static_cast<std::size_t>(c)] = 5;
    t.classes['X'] = 7;
    const auto chaine = t.a.etiquette(), enregistrement = t.a.etiquette(), autreTable = t.a.etiquette(),
               montre = t.a.etiquette();
    t.listePour('E');
    t.a.regle('I', {}, SUITE, chaine);
    t.a.regle(8, {}, FIN, t.suite);
    t.a.placer(chaine);
    t.a.suite("O", {}, FIN, enregistrement);
    t.a.placer(enregistrement);
    t.a.enregistrement(0, autreTable); // a next-list table other than the default: no lookahead for U
    t.a.placer(montre);                // tells the class of the current character
    t.a.regle(5, {32}, FIN, t.suite);
    t.a.regle(6, {33}, FIN, t.suite);
    t.a.regle(8, {34}, FIN, t.suite);
    t.a.placer(autreTable);
    for (int c = 32; c <= 255; ++c) t.a.adresse(montre);
    t.charger();
    EXPECT_EQ(traduire("EIOUUX"), "(32) u x");
}

TEST(Regles, ObserverSeesMatchedRulesAndNumbers)
{
    TableEssai t;
    const auto debut = t.listePour(' ');
    t.a.regle('X', {1}, FIN, t.suite); // 5 bytes
    t.a.regle(1, {2}, FIN, t.suite);   // 5 bytes
    t.a.regle(8, {}, FIN, t.suite);
    t.charger();
    const int32_t d = t.a.position(debut);

    using vocane::EvenementTrace;
    struct Vu {
        EvenementTrace quoi;
        int32_t ou;
        bool operator==(const Vu &) const = default;
    };
    auto premiers = [](const std::string &texte) {
        std::vector<Vu> vus;
        const std::vector<uint8_t> entree = octetsDe(texte);
        std::vector<uint8_t> sortie(64);
        vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
        p.observer(
            [](void *c, EvenementTrace quoi, int32_t ou) {
                static_cast<std::vector<Vu> *>(c)->push_back({quoi, ou});
            },
            &vus);
        p.appliquerRegles(entree.data(), sortie.data(), 64);
        vus.resize(2);
        return vus;
    };
    EXPECT_EQ(premiers("XA")[0], (Vu{EvenementTrace::regleExacte, d}));
    EXPECT_EQ(premiers("A")[0], (Vu{EvenementTrace::regleClasse, d + 5}));
    EXPECT_EQ(premiers("7"), (std::vector<Vu>{{EvenementTrace::regleClasse, d + 10},
                                              {EvenementTrace::nombre, vocane::moteur.table.reglesApresNombre()}}));
}

} // namespace
