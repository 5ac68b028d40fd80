/*
 * Checks how the engine loads its language table and its segment base. Each test writes a crafted
 * file with ecrireFichier and loads it into the shared global moteur. ImageTable lays out a table
 * as 29 little-endian 16-bit header words, a body-length word, a repetition byte and then the
 * body, so the body starts at file offset 58 + 2 + 1 = 61. voix lays out a segment file as a
 * count, a body size, one offset per segment and the body. Accepted files must answer lookups from
 * the right offsets. Refused files must give a reason and answer 0 afterwards. Each load replaces
 * the previous one, and liberer ends each test.
 */
#include "fichiers.h"

#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "interface/moteur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

using namespace vocane;
using namespace essai;

namespace {

// A language table whose header points at small sub-tables in a body of
// 400 bytes; body byte i (file offset 61 + i) holds i & 0xFF unless set.
struct ImageTable {
    // Only the first 29 words are written. The header word after them is the body length that
    // octets supplies.
    std::vector<int> entete = std::vector<int>(30, 0);
    std::vector<uint8_t> corps;
    // The lookup expectations below are bounded by this byte. classeCaractere reads the table up
    // to 0xC0 and gives 6 at 0xC1, and the sign range of codePhonetique ends 8 below it.
    uint8_t repetition = 0xC0;

    ImageTable() : corps(400)
    {
        // Body byte i holds i & 0xFF, so any unset byte at file offset x reads (x - 61) & 0xFF. A
        // lookup that reads the wrong place then shows a different value.
        for (std::size_t i = 0; i < corps.size(); ++i) corps[i] = static_cast<uint8_t>(i);
    }
    // Writes a little-endian 16-bit value at a file offset. For example, poser16(386, 5) sets
    // corps[325] = 5 and corps[326] = 0.
    void poser16(int offsetFichier, int v)
    {
        corps[offsetFichier - 61] = static_cast<uint8_t>(v & 0xFF);
        corps[offsetFichier - 61 + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    std::vector<uint8_t> octets(std::optional<int> taille = std::nullopt) const
    {
        std::vector<uint8_t> v;
        for (int i = 0; i < 29; ++i) mot16(v, entete[i]);
        // taille replaces the announced body length, so a file can announce -2 or 0 while still
        // carrying its 400 bytes.
        mot16(v, taille.value_or(static_cast<int>(corps.size())));
        v.push_back(repetition);
        v.insert(v.end(), corps.begin(), corps.end());
        return v;
    }
};

// Indices of header words in entete, each naming the file offset of one sub-table.
enum {
    PLIAGE = 0,
    CLASSES = 1,
    LETTRES = 2,
    SIGNES = 3,
    CHIFFRES = 6,
    DEBITS = 14,
    REGLES = 25,
    INDEX_LISTES = 24,
    LISTES = 23
};

TEST(TableLangue, GoodFileLoadsWholeAndLookupsAnswer)
{
    ImageTable t;
    t.entete[PLIAGE] = 100;
    t.entete[CLASSES] = 61;
    t.entete[LETTRES] = 300;
    t.entete[SIGNES] = 330;
    t.entete[CHIFFRES] = 360;
    t.entete[DEBITS] = 250;
    t.entete[LISTES] = 200;
    t.entete[INDEX_LISTES] = 380;
    // motChiffre(':') reads entry 10 because ':' is '0' + 10, so the entry sits at 360 + 20.
    t.poser16(360 + 2 * 10, 0x1234); // digit-word entry 10
    for (int pas = -1; pas < 16; ++pas) t.poser16(250 + 2 * pas, 1000);
    // Every step from -1 to 15 holds 1000, and only step -2 holds 777. valeurDebit(-5) must
    // therefore answer from the step -2 entry.
    t.poser16(250 - 4, 777);   // rate step -2, before debutDebits
    t.poser16(380 + 2 * 3, 5); // list 3 starts 5 bytes after debutListes
    moteur.table.chargerTable(ecrireFichier("bon.tab", t.octets()).c_str());
    ASSERT_TRUE(moteur.table.chargee()) << moteur.table.raisonRefus();
    EXPECT_STREQ(moteur.table.raisonRefus(), "");
    EXPECT_EQ(moteur.table.tailleEntete, 61);
    // The loaded body must match the file byte for byte across all 400 bytes.
    for (int x = 61; x < 61 + 400; ++x) ASSERT_EQ(moteur.table.octet(x), t.corps[x - 61]) << x;

    // Folding: codes below 32 become 32, lowercase letters become uppercase, and 96 stays. From
    // 123 on, code c is read at PLIAGE offset 100 + (c - 123), so 126 reads 103 and 255 reads 232.
    EXPECT_EQ(moteur.table.plierCaractere(0x1F), 32);
    EXPECT_EQ(moteur.table.plierCaractere('a'), 'A');
    EXPECT_EQ(moteur.table.plierCaractere('z'), 'Z');
    EXPECT_EQ(moteur.table.plierCaractere(96), 96);
    EXPECT_EQ(moteur.table.plierCaractere(123), moteur.table.octet(100));
    EXPECT_EQ(moteur.table.plierCaractere('~'), moteur.table.octet(103));
    EXPECT_EQ(moteur.table.plierCaractere(255), moteur.table.octet(100 + 132));

    // Classes: codes below 32 give 6. From 32 on, code c is read at CLASSES offset 61 + (c - 32).
    EXPECT_EQ(moteur.table.classeCaractere(31), 6);
    EXPECT_EQ(moteur.table.classeCaractere(32), moteur.table.octet(61));
    EXPECT_EQ(moteur.table.classeCaractere(0xC0), moteur.table.octet(61 + 0xC0 - 32));
    EXPECT_EQ(moteur.table.classeCaractere(0xC1), 6);

    // ',' and ':' have fixed codes. A letter of either case is read at LETTRES offset 300 +
    // (letter - 'A'), so 'B' and 'b' both read 301. Codes from 0xC0 - 30 to 0xC0 - 8 are read from
    // SIGNES at 330 onward. Other characters tested give 254, and 174 gives 2.
    EXPECT_EQ(moteur.table.codePhonetique(','), 27);
    EXPECT_EQ(moteur.table.codePhonetique(':'), 28);
    EXPECT_EQ(moteur.table.codePhonetique('B'), moteur.table.octet(301));
    EXPECT_EQ(moteur.table.codePhonetique('b'), moteur.table.octet(301));
    EXPECT_EQ(moteur.table.codePhonetique('['), 254);
    EXPECT_EQ(moteur.table.codePhonetique('0'), 254);
    EXPECT_EQ(moteur.table.codePhonetique(' '), 254);
    EXPECT_EQ(moteur.table.codePhonetique(174), 2); // inside the sign range, still 2
    EXPECT_EQ(moteur.table.codePhonetique(0xC0 - 30), moteur.table.octet(330));
    EXPECT_EQ(moteur.table.codePhonetique(0xC0 - 8), moteur.table.octet(330 + 22));
    EXPECT_EQ(moteur.table.codePhonetique(0xC0 - 7), 254);

    EXPECT_EQ(moteur.table.motChiffre(':'), 0x1234);
    EXPECT_EQ(moteur.table.valeurDebit(-5), 777);
    // Entry 3 of the list index holds 5, so list 3 answers 200 + 5.
    EXPECT_EQ(moteur.table.listeSegments(3), 205); // relative to debutListes
    moteur.table.liberer();
}

TEST(TableLangue, DamagedFilesAreRefusedAndSayWhy)
{
    ImageTable t;
    const std::vector<uint8_t> complet = t.octets();
    // Each damaged file must be refused with a reason containing the given text. Afterwards, octet
    // and reglesPour must answer 0, so nothing survives from an earlier load. A file of all zeros
    // announces a body length of 0, hence "corps vide". A 40-byte file is shorter than the 61-byte
    // header.
    const struct {
        std::vector<uint8_t> octets;
        const char *raison; // a part of the reason given
    } cas[] = {
        {{}, "en-tête incomplet"},
        {std::vector<uint8_t>(complet.begin(), complet.begin() + 40), "en-tête incomplet : 40"},
        {std::vector<uint8_t>(complet.begin(), complet.end() - 1), "corps tronqué : 400 octets annoncés, 399"},
        {t.octets(-2), "corps vide"},
        {t.octets(0), "corps vide"},
        {std::vector<uint8_t>(complet.size(), 0), "corps vide"}, // all zero
        {ImageTable().octets(), "aucune table"},                 // a body no header offset names
    };
    for (const auto &c : cas) {
        moteur.table.chargerTable(ecrireFichier("mauvais.tab", c.octets).c_str());
        EXPECT_FALSE(moteur.table.chargee()) << c.raison;
        EXPECT_NE(std::string(moteur.table.raisonRefus()).find(c.raison), std::string::npos)
            << moteur.table.raisonRefus();
        EXPECT_EQ(moteur.table.octet(61), 0) << c.raison;
        EXPECT_EQ(moteur.table.reglesPour('A'), 0) << c.raison;
    }
    moteur.table.chargerTable("/nonexistent/Vocane.tab");
    EXPECT_FALSE(moteur.table.chargee());
    EXPECT_STRNE(moteur.table.raisonRefus(), "");
}

TEST(TableLangue, OffsetsAndValuesAreCheckedAgainstTheirUse)
{
    enum { VOLUMES = 13, HAUTEURS = 15, CLASSES_PHONEMES = 16, ENTREE = 17, TRANSITION = 19, TENUE = 21 };
    // A sound table: classes, letters, rates, and a voice part whose three
    // grids choose list 0 (a head of two, a tail of two) at file offset 300.
    auto sain = [] {
        ImageTable t;
        t.entete[CLASSES] = 61;
        t.entete[LETTRES] = 230;
        // DEBITS at 204 puts step -2 at 200 and step 15 at 234. The loop fills all eighteen steps
        // with 1000.
        t.entete[DEBITS] = 300 - 100 + 4;
        for (int pas = -2; pas < 16; ++pas) t.poser16(204 + 2 * pas, 1000);
        t.entete[HAUTEURS] = 250;
        for (int pas = 0; pas < 16; ++pas) t.poser16(250 + 2 * pas, 1000);
        t.entete[CLASSES_PHONEMES] = 61;
        t.entete[ENTREE] = t.entete[TRANSITION] = t.entete[TENUE] = 330;
        // The three grids share these 100 zero bytes, so every grid entry chooses list 0.
        for (int i = 0; i < 100; ++i) t.corps[330 - 61 + i] = 0;
        t.entete[INDEX_LISTES] = 440;
        // Index entry 0 holds 0, so list 0 starts at debutListes, file offset 300.
        t.poser16(440, 0);
        t.entete[LISTES] = 300;
        // The cases below show the flags: removing the 0x80 byte gives "pas de début de queue",
        // and bytes without 0x40 give "queue sans fin". So 0x80 opens the tail and 0x40 ends it.
        const uint8_t liste[] = {31, 31, 0x80 | 16, 0x40 | 8};
        std::copy(std::begin(liste), std::end(liste), t.corps.begin() + (300 - 61));
        return t;
    };
    moteur.table.chargerTable(ecrireFichier("sain.tab", sain().octets()).c_str());
    ASSERT_TRUE(moteur.table.chargee()) << moteur.table.raisonRefus();

    const struct {
        const char *quoi;
        std::function<void(ImageTable &)> abimer;
        const char *raison;
    } cas[] = {
        {"folding table far past the body", [](ImageTable &t) { t.entete[PLIAGE] = 0x7FF0; }, "table pliage (octet 0"},
        {"rule table at a negative offset", [](ImageTable &t) { t.entete[REGLES] = -1000; }, "table règles (octet 50"},
        {"digit words straddling the end", [](ImageTable &t) { t.entete[CHIFFRES] = 61 + 399; }, "table chiffres"},
        {"rule list outside the body",
         [](ImageTable &t) {
             // Entry c of the rule table belongs to character 32 + c. That is why entry 10, set to
             // 30000, is reported as character 42.
             t.corps.resize(1000); // room for the 224 entries from 470
             t.entete[REGLES] = 470;
             for (int c = 0; c < 224; ++c) t.poser16(470 + 2 * c, 300);
             t.poser16(470 + 2 * 10, 30000);
         },
         "règles du caractère 42"},
        {"rate value near 0", [](ImageTable &t) { t.poser16(204 + 2 * 4, 3); }, "débit du pas 4 (octet 212) : 3"},
        {"negative pitch value", [](ImageTable &t) { t.poser16(250, -1000); }, "hauteur du pas 0"},
        {"list without the start of a tail",
         [](ImageTable &t) {
             for (int i = 0; i < 40; ++i) t.corps[300 - 61 + i] = 31;
         },
         "liste 0 (octet 300) : pas de début de queue"},
        {"tail without an end",
         [](ImageTable &t) {
             // Bytes from 3 on are made 8, without the 0x40 end flag. The tail that opens at byte
             // 302 then never ends.
             for (int i = 3; i < 40; ++i) t.corps[300 - 61 + i] = 8;
         },
         "liste 0 (octet 302) : queue sans fin"},
        {"list index entry outside the body", [](ImageTable &t) { t.poser16(440, 5000); }, "liste 0 : commence"},
        {"grid choosing a list past the index", [](ImageTable &t) { t.corps[330 - 61 + 55] = 150; }, "liste 50"},
    };
    for (const auto &c : cas) {
        ImageTable t = sain();
        c.abimer(t);
        moteur.table.chargerTable(ecrireFichier("abime.tab", t.octets()).c_str());
        EXPECT_FALSE(moteur.table.chargee()) << c.quoi;
        EXPECT_NE(std::string(moteur.table.raisonRefus()).find(c.raison), std::string::npos)
            << c.quoi << ": " << moteur.table.raisonRefus();
        // After any refusal, folding answers 0, even for a code that the sound table would
        // otherwise cover.
        EXPECT_EQ(moteur.table.plierCaractere(200), 0) << c.quoi;
    }
    moteur.table.liberer();
}

// Builds a segment file from the count, the body size, the 16-bit offsets and the body bytes, in
// that order.
std::vector<uint8_t> voix(int n, int s, std::vector<int> offsets, std::vector<uint8_t> corps)
{
    std::vector<uint8_t> v;
    mot16(v, n);
    mot16(v, s);
    for (int o : offsets) mot16(v, o);
    v.insert(v.end(), corps.begin(), corps.end());
    return v;
}

TEST(BaseSegments, LoadsSegmentsByNumber)
{
    // There are three segments in a 7-byte body. Segment 0 at offset 0 has length byte 2, followed
    // by 10 and 246 (read as -10 when signed). Segments 1 and 2 share offset 3, whose length byte
    // is 3.
    auto octets = voix(3, 7, {0, 3, 3}, {2, 10, 246, 3, 1, 2, 3});
    octets.push_back(99); // bytes after the body change nothing
    moteur.voix.chargerSegments(ecrireFichier("bon.seg", octets).c_str());
    const uint8_t *s0 = moteur.voix.segment(0);
    ASSERT_EQ(s0[0], 2);
    EXPECT_EQ(static_cast<int8_t>(s0[1]), 10);
    EXPECT_EQ(static_cast<int8_t>(s0[2]), -10);
    const uint8_t *s1 = moteur.voix.segment(1);
    ASSERT_EQ(s1[0], 3);
    EXPECT_EQ(s1[1] + s1[2] + s1[3], 6);
    EXPECT_EQ(moteur.voix.segment(2), s1);   // shared bytes
    // A number past the count yields bytes whose length byte is 0: a silent segment.
    EXPECT_EQ(moteur.voix.segment(3)[0], 0); // beyond the count: silent
    moteur.voix.liberer();
}

TEST(BaseSegments, HostileFilesNeverHandOutBytesOutsideTheBody)
{
    struct Cas {
        const char *quoi;
        std::vector<uint8_t> octets;
        int segment;
    };
    // In every case the whole file is refused: nombreSegments stays 0 and a reason is given. Any
    // segment number, up to 255, then reads a silent segment. A single bad offset is enough to
    // refuse the file, even when segment 0 is sound.
    const Cas cas[] = {
        {"length runs past the body", voix(1, 3, {0}, {5, 1, 2}), 0},
        {"offset past the body", voix(1, 3, {7}, {1, 1, 1}), 0},
        {"negative offset", voix(1, 3, {-2}, {1, 1, 1}), 0},
        {"negative count", voix(-1, 3, {}, {1, 1, 1}), 0},
        {"short body", voix(1, 9, {0}, {1, 1, 1}), 0},
        {"short offsets", voix(4, 3, {0}, {}), 0},
        {"all zero", std::vector<uint8_t>(64, 0), 0},
        {"empty body", voix(1, 0, {0}, {}), 0},
        {"one good segment, one past the body", voix(2, 3, {0, 2}, {1, 5, 4}), 0},
    };
    for (const auto &c : cas) {
        moteur.voix.chargerSegments(ecrireFichier("hostile.seg", c.octets).c_str());
        EXPECT_EQ(moteur.voix.segment(static_cast<uint8_t>(c.segment))[0], 0) << c.quoi;
        EXPECT_EQ(moteur.voix.segment(255)[0], 0) << c.quoi;
        // Each is refused whole, and says why.
        EXPECT_EQ(moteur.voix.nombreSegments, 0) << c.quoi;
        EXPECT_STRNE(moteur.voix.raisonRefus(), "") << c.quoi;
    }
    moteur.voix.chargerSegments("/nonexistent/Baryto.seg");
    EXPECT_EQ(moteur.voix.segment(0)[0], 0);
    moteur.voix.liberer();
}

} // namespace
