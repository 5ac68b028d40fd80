// The normalisation stage with the French table's annex: what it rewrites,
// family by family; that it keeps every word mark where it stands; that a
// word alone is read as inside a sentence; and that a damaged annex is
// refused whole while the table itself still loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "commun/marques_mots.h"
#include "commun/tampons.h"
#include "donnees/table_langue.h"
#include "formats/annexe_format.h"
#include "generation/melodie.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "texte/conversion_utf8.h"
#include "texte/pretraitement.h"

namespace {
// The work buffers of the utterances this file translates.
vocane::Tampons &tampons()
{
    static vocane::TamponsEnonce t = vocane::allouerTampons();
    return *t;
}
} // namespace

namespace {

// UTF-8 source text to the engine's Windows-1252 marked text, rewritten.
std::string reecrire(const std::string &texte, bool ponctuationLue = false)
{
    uint8_t *marque = vocane::preparerTexte(texte.c_str());
    vocane::pretraiter(vocane::moteur.table.annexe, marque, tampons().pretraitement,
                       vocane::TAILLE_TAMPON_PRETRAITEMENT, ponctuationLue);
    delete[] marque;
    return reinterpret_cast<const char *>(tampons().pretraitement);
}

std::string sansMarques(std::string s)
{
    for (size_t p = s.find("\xF8\xED"); p != std::string::npos; p = s.find("\xF8\xED")) s.erase(p, 2);
    if (!s.empty() && s.back() == '.') s.pop_back(); // the closing stop
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int marques(const std::string &s)
{
    int n = 0;
    for (size_t p = s.find("\xF8\xED"); p != std::string::npos; p = s.find("\xF8\xED", p + 2)) ++n;
    return n;
}

// Windows-1252 to UTF-8, for messages and expectations written in UTF-8.
std::string utf8(const std::string &s)
{
    std::string r;
    for (unsigned char c : s) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c >= 0xA0) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += '?';
        }
    }
    return r;
}

// The phoneme string without word marks, pauses and silences (27, 28, 34..37).
std::string phonemes(const std::string &texte)
{
    uint8_t *marque = vocane::preparerTexte(texte.c_str());
    vocane::traduire(marque, vocane::moteur.reglages, tampons());
    delete[] marque;
    std::string r;
    for (const uint8_t *p = tampons().phonemes; *p; ++p)
        if (const int code = *p - 65; code != 30 && code != 27 && code != 28 && (code < 34 || code > 37))
            r += static_cast<char>(*p);
    return r;
}

// The French table without its lexicon: what the stage itself writes is
// checked here, not which words the lexicon lists (tests/langue/
// test_lexique.cpp checks how listed words are said).
std::string sansLexique()
{
    std::ifstream f(VOCANE_TABLE, std::ios::binary);
    std::string o(std::istreambuf_iterator<char>(f), {});
    const std::size_t corps = 61 + (static_cast<uint8_t>(o[58]) | (static_cast<uint8_t>(o[59]) << 8));
    std::string t = o.substr(0, corps + vocane::annexe::TAILLE_MAGIE);
    for (std::size_t i = corps + vocane::annexe::TAILLE_MAGIE; i + 3 <= o.size();) {
        const std::size_t n = static_cast<uint8_t>(o[i + 1]) | (static_cast<uint8_t>(o[i + 2]) << 8);
        if (static_cast<uint8_t>(o[i]) != vocane::annexe::LEXIQUE) t += o.substr(i, 3 + n);
        i += 3 + n;
    }
    const std::string chemin = ::testing::TempDir() + "sans_lexique.tab";
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << t;
    return chemin;
}

class Pretraitement : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vocane::moteur.table.chargerTable(sansLexique().c_str());
        ASSERT_TRUE(vocane::moteur.table.annexe.presente());
        ASSERT_FALSE(vocane::moteur.table.annexe.lexique());
        vocane::moteur.reglages.fixerModePhonetique(0);
        vocane::moteur.reglages.fixerModeBavard(0);
        vocane::moteur.reglages.fixerModeCompta(1);
    }
    static void TearDownTestSuite() { vocane::moteur.table.chargerTable(VOCANE_TABLE); }
};

TEST_F(Pretraitement, ReecritCeQueLesReglesLiraientMal)
{
    ASSERT_TRUE(vocane::moteur.table.annexe.presente());
    struct Cas {
        const char *texte;
        const char *attendu;
    };
    const Cas cas[] = {
        // ordinals
        {"le 1er mai", "le premier mai"},
        {"la 1re fois", "la première fois"},
        {"la 1ère fois", "la première fois"},
        {"3ème étage", "troisième étage"},
        {"le 21e siècle", "le vingt et unième siècle"},
        {"les 2nds", "les seconds"},
        {"80e", "quatre-vingtième"},
        {"100e", "centième"},
        {"1000e", "millième"},
        {"3er", "3er"},
        // roman numerals
        {"XIXe siècle", "dix-neuvième siècle"},
        {"le XXe", "le vingtième"},
        {"François Ier", "François premier"},
        {"Louis XIV", "Louis quatorze"},
        {"Charles V", "Charles cinq"},
        {"chapitre XII", "chapitre douze"},
        {"le XIX siècle", "le dix-neuvième siècle"},
        {"Ce livre", "Ce livre"},
        {"Le chat", "Le chat"},
        // units and currencies after a number
        {"10 cm", "10 centimètres"},
        {"1 km", "1 kilomètre"},
        {"130 km/h", "130 kilomètres heure"},
        {"20 m²", "20 mètres carrés"},
        {"25 °C", "25 degrés Celsiuss"},
        {"50 %", "50 %"}, // the rules say it, without a liaison of cent
        {"12 €", "12 euros"},
        {"12,50 €", "12 euros 50"},
        {"12,50€", "12 euros 50"},
        {"1,5 kg", "1,5 kilogramme"},
        {"n° 5", "numéro 5"},
        {"un cm", "un centimètre"},
        // times, dates, decimals
        {"14h30", "quatorze heures trente"},
        {"8h", "huit heures"},
        {"1h05", "une heure cinq"},
        {"21h", "vingt et une heures"},
        {"25h", "25 heures"},
        {"15/12/2026", "15 décembre 2026"},
        {"1/5/26", "premier mai 26"},
        {"le 25/12", "le 25 décembre"},
        {"1/2 litre", "1/2 litre"},
        {"3,5", "3,5"},
        // titles and abbreviations
        {"M. Dupont", "monsieur Dupont"},
        {"Mme Martin", "madame Martin"},
        {"Dr Petit", "docteur Petit"},
        {"des fruits, etc. Puis", "des fruits, etcétéra. Puis"},
        {"etc. et puis", "etcétéra et puis"},
        {"env. 10 km", "environ 10 kilomètres"},
        // acronyms and letters
        {"la SNCB", "la esse enne cé bé"},
        {"un CRS", "un cé erre esse"},
        {"classe de CM1", "classe de cé emme 1"},
        {"en CE2", "en cé euh 2"},
        {"l'OTAN", "l'OTAN"},
        {"l'UNESCO", "l'UNESCO"},
        {"l'UGC", "l'u gé cé"},
        {"voie C", "voie cé"},
        {"N est le décalage", "enne est le décalage"},
        {"O mon pays", "O mon pays"},
        // words without a vowel, words whose case changes inside
        {"zst et cpt", "zède esse té et cé pé té"},
        {"hmm, pff", "hmm, pff"},
        {"en km", "en kilomètre"},
        {"FrobVM", "Frob vé emme"},
        {"KCrash", "ka Crash"},
        // capitals that read as a word
        {"le GUNOD", "le GUNOD"},
        {"le PALOT", "le PALOT"},
        {"la BNF", "la bé enne effe"},
        {"la lettre b", "la lettre bé"},
        {"Y a-t-il", "Y a-t-il"},
        {"il y a", "il y a"},
        {"BONJOUR TOUT LE MONDE", "BONJOUR TOUT LE MONDE"},
        // hyphens between digits and codes
        {"score 2-1", "score 2 1"},
        {"A-320", "a 320"},
        {"0-800", "0 800"},
        {"dix-sept", "dix-sept"},
        {"10 - 4 = 6", "10 moins 4 = 6"},
        {"Paris - Lyon", "Paris - Lyon"},
        // numbers too long for their value
        {"1234567890123", "1 2 3 4 5 6 7 8 9 0 1 2 3"},
        // numbers the number words cannot say, in words
        {"17", "dix-sept"},
        {"en 2077", "en deux mille soixante-dix-sept"},
        {"97 ans", "quatre-vingt-dix-sept ans"},
        {"45 000", "quarante-cinq mille"},
        {"1 000 000 000 000", "mille milliards"},
        {"2 300 000 000 000", "deux mille trois cents milliards"},
        {"18", "18"},
        {"1 000", "1 000"},
        {"0 800 17", "0 800 dix-sept"},
        {"123456789012", "123456789012"},
    };
    for (const auto &c : cas) {
        const auto r = reecrire(c.texte);
        EXPECT_EQ(utf8(sansMarques(r)), c.attendu) << c.texte;
        // Words are rewritten between the marks, never across them.
        uint8_t *marque = vocane::preparerTexte(c.texte);
        EXPECT_EQ(marques(r), marques(reinterpret_cast<const char *>(marque))) << c.texte;
        delete[] marque;
    }
}

// Addresses, paths, file names, options and codes: every sign named, the
// parts read or spelled, numbers as numbers joined to what follows (so that
// they keep their form before a pause); ordinary words, numbers and
// punctuation as they were. Items whose parts the lexicon lists are left to
// the family set (familles-adresses.tsv), as the lexicon writes phonemes.
TEST_F(Pretraitement, LitAdressesCheminsOptionsEtCodes)
{
    struct Cas {
        const char *texte;
        const char *attendu;
    };
    const Cas cas[] = {
        // web and e-mail addresses
        {"www.exemple.fr", "doublevé doublevé doublevé point exemple point effe erre"},
        {"Voir www.exemple.fr/aide.", "Voir doublevé doublevé doublevé point exemple point effe erre slash aide"},
        {"tftp://exemple.org/a", "té effe té pé deux points slash slash exemple point orgue slash a"},
        {"exemple.com/page?id=3", "exemple point comme slash page point d'interrogation i dé égale trois"},
        {"jean.dupont@exemple.com", "jean point dupont arobase exemple point comme"},
        {"(contact@mairie-exemple.fr)", "(contact arobase mairie tiret exemple point effe erre )"},
        // paths and file names
        {"/usr/local/bin", "slash u esse erre slash local slash bine"},
        {"~/.config", "tilde slash point config"},
        {"C:\\Programmes\\Vocane", "cé deux points antislash Programmes antislash Vocane"},
        {"../images/", "point point slash images slash"},
        {"vocane.conf", "vocane point conf"},
        {"rapport.sh", "rapport point esse ache"},
        // command options
        {"-rf", "tiret erre effe"},
        {"voir -v", "voir tiret vé"},
        {"--version", "tiret tiret version"},
        {"--sortie=notes.conf", "tiret tiret sortie égale notes point conf"},
        // codes and versions
        {"x86_64", "ixe quatre-vingt-six-tiret bas soixante-quatre"},
        {"x86-64", "ixe quatre-vingt-six-soixante-quatre"},
        {"3.6-rc1", "trois-point six-tiret erre cé un"},
        {"v2.1.3", "vé deux-point un-point trois"},
        {"1.0-2", "un-point zéro-tiret deux"},
        {"la 4G", "la quatre-gé"},
        {"ext4", "euh ixe té quatre"},
        {"H2O", "ache deux-o"},
        {"TAILLE_LIGNE", "TAILLE tiret bas LIGNE"},
        {"ISO-8859-1", "ISO 8859 1"},
        // ordinary text stays as it was
        {"peut-être", "peut-être"},
        {"grand-mère", "grand-mère"},
        {"dix-sept", "dix-sept"},
        {"fin.puis", "fin.puis"},
        {"M.Dupont", "M.Dupont"},
        {"p.ex.", "p.ex"},
        {"voir p.12", "voir p.12"},
        {"parti.je reste", "parti.je reste"},
        {"et/ou", "et/ou"},
        {"130 km/h", "130 kilomètres heure"},
        {"2.5", "2.5"},
        {"3,5", "3,5"},
        {"20h-22h", "20h-22h"},
        {"2e-3e", "2e-3e"},
        {"-5", "-5"},
        {"-Oui, dit-il.", "-Oui, dit-il"},
        {"Pierre & Marie", "Pierre & Marie"},
        {"voici : la fin", "voici : la fin"},
        {"mot... autre", "mot... autre"},
    };
    for (const auto &c : cas) {
        const auto r = reecrire(c.texte);
        EXPECT_EQ(utf8(sansMarques(r)), c.attendu) << c.texte;
        uint8_t *marque = vocane::preparerTexte(c.texte);
        EXPECT_EQ(marques(r), marques(reinterpret_cast<const char *>(marque))) << c.texte;
        delete[] marque;
    }
    // Where the rules name every hyphen, a number is not joined by one.
    EXPECT_EQ(utf8(sansMarques(reecrire("3.6-rc1", true))), "trois point six tiret erre cé un");
}

TEST_F(Pretraitement, LaFinDuTexteFinitLeDernierMot)
{
    vocane::Melodie plan;
    vocane::TamponsEnonce a = vocane::allouerTampons();
    a->phonemes[0] = 'A';
    ASSERT_TRUE(vocane::planifier(vocane::moteur.reglages, *a, plan)) << "the table has a melody";
    // A word alone is read as it is before a full stop and inside a sentence.
    const char *mots[] = {
        "parler",  "je",         "sept",  "ville",       "Ils parlent",   "minutes",       "soleil",
        "Bonjour", "tranquille", "femme", "les enfants", "un ami",        "monsieur",      "1er",
        "la SNCF", "six",        "dix",   "huit",        "J'en veux six", "cinquante-six", "il en reste 8"};
    for (const char *m : mots) {
        const std::string seul = phonemes(m);
        EXPECT_EQ(seul, phonemes(std::string(m) + ".")) << m;
        EXPECT_EQ(phonemes(std::string("Voici : ") + m + ", merci."), phonemes("Voici :") + seul + phonemes(", merci."))
            << m;
    }
    // The text is closed with a full stop, unless it ends with punctuation
    // already, or punctuation is read aloud (then a space only).
    EXPECT_EQ(reecrire("oui"), "oui\xF8\xED.");
    EXPECT_EQ(reecrire("oui "), "oui\xF8\xED \xF8\xED.");
    EXPECT_EQ(reecrire("oui ?"), "oui\xF8\xED ?\xF8\xED");
    EXPECT_EQ(reecrire("oui", true), "oui\xF8\xED ");
    EXPECT_EQ(reecrire("oui ", true), "oui\xF8\xED \xF8\xED");
}

// Table files made of the real table's header and body followed by an annex.
class AnnexeAbimee : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream f(VOCANE_TABLE, std::ios::binary);
        octets_.assign(std::istreambuf_iterator<char>(f), {});
        ASSERT_GT(octets_.size(), 61u);
        const int corps = static_cast<uint8_t>(octets_[58]) | (static_cast<uint8_t>(octets_[59]) << 8);
        octets_.resize(61 + static_cast<size_t>(corps));
    }
    void TearDown() override
    {
        std::remove(chemin_.c_str());
        vocane::moteur.table.chargerTable(VOCANE_TABLE);
    }
    // Loads the table with this annex; whether the annex was taken.
    bool charger(const std::string &annexe)
    {
        {
            std::ofstream f(chemin_, std::ios::binary | std::ios::trunc);
            f << octets_ << annexe;
        }
        vocane::moteur.table.chargerTable(chemin_.c_str());
        EXPECT_TRUE(vocane::moteur.table.chargee());
        return vocane::moteur.table.annexe.presente();
    }
    static std::string section(uint8_t genre, const std::string &contenu)
    {
        std::string s(1, static_cast<char>(genre));
        s += static_cast<char>(contenu.size() & 0xFF);
        s += static_cast<char>(contenu.size() >> 8);
        return s + contenu;
    }
    // The French table's own annex, without the sections of these kinds.
    static std::string annexeSans(std::initializer_list<uint8_t> genres)
    {
        std::ifstream f(VOCANE_TABLE, std::ios::binary);
        const std::string t(std::istreambuf_iterator<char>(f), {});
        const size_t corps = static_cast<uint8_t>(t[58]) | (static_cast<size_t>(static_cast<uint8_t>(t[59])) << 8);
        const size_t debut = 61 + corps + vocane::annexe::TAILLE_MAGIE;
        std::string r = t.substr(61 + corps, vocane::annexe::TAILLE_MAGIE);
        for (size_t i = debut; i + 3 <= t.size();) {
            const size_t n =
                static_cast<uint8_t>(t[i + 1]) | (static_cast<size_t>(static_cast<uint8_t>(t[i + 2])) << 8);
            if (std::find(genres.begin(), genres.end(), static_cast<uint8_t>(t[i])) == genres.end())
                r += t.substr(i, 3 + n);
            i += 3 + n;
        }
        return r;
    }
    std::string octets_;
    std::string chemin_ = ::testing::TempDir() + "annexe_abimee.tab";
};

// Without its SYMBOLES and COMPOSANTS sections the French annex reads
// addresses and codes exactly as before they were known.
TEST_F(AnnexeAbimee, SansSymbolesLesAdressesRestentCommeAvant)
{
    namespace ax = vocane::annexe;
    ASSERT_TRUE(charger(annexeSans({ax::SYMBOLES, ax::COMPOSANTS})));
    ASSERT_TRUE(vocane::moteur.table.annexe.presente());
    const char *inchanges[] = {
        "www.exemple.fr", "jean.dupont@exemple.com", "/usr/local/bin", "-rf", "x86_64", "3.6-rc1", "4G", "ext4",
        "vocane.conf"};
    for (const char *t : inchanges) EXPECT_EQ(utf8(sansMarques(reecrire(t))), t);
    EXPECT_EQ(utf8(sansMarques(reecrire("H2O"))), "ache 2 o");
    EXPECT_EQ(utf8(sansMarques(reecrire("A-320"))), "a 320");
}

// The names the annex gives may not place word marks nor the bytes that
// carry the lexicon's phonemes: they become spaces.
TEST_F(AnnexeAbimee, LesNomsDesSymbolesNePlacentRien)
{
    namespace ax = vocane::annexe;
    const std::string magie(ax::MAGIE_ANNEXE, ax::TAILLE_MAGIE);
    const std::string options = section(ax::OPTIONS, std::string("\x02\x00", 2));
    static const char noms[] = "@\0aro\xF8\xED"
                               "ba\x1D"
                               "se\0.\0point";
    const std::string symboles = section(ax::SYMBOLES, std::string(noms, sizeof noms)); // with the last NUL
    ASSERT_TRUE(charger(magie + options + symboles));
    const auto r = reecrire("jean@exemple.com");
    EXPECT_EQ(marques(r), 1) << r;
    EXPECT_EQ(sansMarques(r), "jean aro ba se exemple point com");
}

TEST_F(AnnexeAbimee, EstRefuseeEntiere)
{
    namespace ax = vocane::annexe;
    const std::string magie(ax::MAGIE_ANNEXE, ax::TAILLE_MAGIE);
    const std::string options = section(ax::OPTIONS, std::string("\x03\x00", 2));
    const std::string titres = section(ax::TITRES, std::string("M.\0monsieur\0", 12));
    EXPECT_TRUE(charger(magie + options + titres));
    EXPECT_TRUE(vocane::moteur.table.annexe.option(ax::NORMALISATION));
    EXPECT_TRUE(charger(magie + section(200, "inconnue") + titres)) << "an unknown kind is skipped";
    EXPECT_FALSE(charger("")) << "no annex";

    struct Cas {
        const char *nom;
        std::string annexe;
    };
    const Cas cas[] = {
        {"wrong magic", "VOCANEX\x02" + options},
        {"magic cut short", magie.substr(0, 5)},
        {"section header cut", magie + options + std::string("\x02\x10", 2)},
        {"section longer than the file", magie + options + titres.substr(0, titres.size() - 1)},
        {"string without its end", magie + section(ax::TITRES, "M.")},
        {"key without its value", magie + section(ax::TITRES, std::string("M.\0", 3))},
        {"symbol without its name", magie + section(ax::SYMBOLES, std::string("@\0arobase", 9))},
        {"options of 3 bytes", magie + section(ax::OPTIONS, std::string("\x01\x00\x00", 3))},
        {"annex over 1 MiB", magie +
                                 [] {
                                     std::string s; // sections of a later kind, sound but for their size
                                     for (int i = 0; i < 18; ++i) s += section(200, std::string(60000, 'x'));
                                     return s;
                                 }()},
    };
    for (const auto &c : cas) EXPECT_FALSE(charger(c.annexe)) << c.nom;
    // Without its annex the table reads the end of a text as it always did,
    // and has no melody: the generator makes its periods as it always did.
    EXPECT_NE(phonemes("parler"), phonemes("parler."));
    vocane::Melodie plan;
    EXPECT_FALSE(vocane::planifier(vocane::moteur.reglages, tampons(), plan));
}

} // namespace
