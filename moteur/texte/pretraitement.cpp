#include "pretraitement.h"

#include "adresses.h"
#include "ecriture_nombres.h"
#include "lexique.h"

#include "commun/passage_lexique.h"

#include "commun/marques_mots.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vocane {

namespace {

using namespace annexe;
using Vue = std::string_view;

bool separateur(uint8_t c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
bool chiffre(uint8_t c)
{
    return c >= '0' && c <= '9';
}
bool majuscule(uint8_t c)
{
    return c >= 'A' && c <= 'Z';
}
// Small letters of Windows-1252: a..z, and the accented ones from 0xDF up.
bool minuscule(uint8_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7);
}
bool marque(const uint8_t *t, int32_t i)
{
    return t[i] == MARQUE_1 && t[i + 1] == MARQUE_2;
}

// Punctuation that may open or close a word without belonging to it. The
// apostrophe is not among them: in French it joins an elided word.
bool ouvrante(uint8_t c)
{
    return std::strchr("([{\"", c) != nullptr || c == 0xAB || c == 0x93 || c == 0x91;
}
bool fermante(uint8_t c)
{
    return (c != 0 && std::strchr(".,;:!?)]}\"", c) != nullptr) || c == 0xBB || c == 0x94 || c == 0x85;
}
// What ends a sentence or a clause, and so the text as well.
bool ponctuationFinale(uint8_t c)
{
    return (c != 0 && std::strchr(".!?,;:", c) != nullptr) || c == 0x85;
}
bool finPhrase(Vue ponctuation)
{
    return ponctuation.find_first_of(".!?\x85") != Vue::npos;
}

bool tousChiffres(Vue v)
{
    if (v.empty()) return false;
    for (uint8_t c : v)
        if (!chiffre(c)) return false;
    return true;
}
bool toutesMajuscules(Vue v)
{
    if (v.empty()) return false;
    for (uint8_t c : v)
        if (!majuscule(c)) return false;
    return true;
}
// Value of at most 12 digits.
uint64_t valeur(Vue chiffres)
{
    uint64_t n = 0;
    for (uint8_t c : chiffres) n = n * 10 + static_cast<uint64_t>(c - '0');
    return n;
}
// A number as written in running text: digits, then a decimal part.
bool estNombre(Vue v)
{
    const std::size_t s = v.find_first_of(",.");
    if (s == Vue::npos) return tousChiffres(v) && v.size() <= 12;
    return tousChiffres(v.substr(0, s)) && s <= 12 && tousChiffres(v.substr(s + 1));
}

// A word of the text cut into its parts: opening punctuation, an elided
// article or pronoun ("l'", "qu'"), the core, closing punctuation.
struct Mot {
    Vue avant, elision, coeur, apres;
};

Mot decouper(Vue w)
{
    std::size_t i = 0, j = w.size();
    while (i < j && ouvrante(static_cast<uint8_t>(w[i]))) ++i;
    while (j > i && fermante(static_cast<uint8_t>(w[j - 1]))) --j;
    Mot m{w.substr(0, i), {}, w.substr(i, j - i), w.substr(j)};
    const std::size_t a = m.coeur.find_first_of("'\x92");
    if (a != Vue::npos && a + 1 < m.coeur.size() && a <= 6) {
        m.elision = m.coeur.substr(0, a + 1);
        m.coeur = m.coeur.substr(a + 1);
    }
    return m;
}

// Value of a roman numeral written the usual way (I..MMMCMXCIX), 0 if not.
uint64_t romain(Vue v)
{
    if (v.empty() || v.size() > 15) return 0;
    auto chiffreRomain = [](char c) -> int {
        switch (c) {
        case 'I':
            return 1;
        case 'V':
            return 5;
        case 'X':
            return 10;
        case 'L':
            return 50;
        case 'C':
            return 100;
        case 'D':
            return 500;
        case 'M':
            return 1000;
        default:
            return 0;
        }
    };
    int total = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int a = chiffreRomain(v[i]);
        if (a == 0) return 0;
        const int b = i + 1 < v.size() ? chiffreRomain(v[i + 1]) : 0;
        total += b > a ? -a : a;
    }
    if (total <= 0 || total > 3999) return 0;
    // Only the canonical spelling counts: IIII, VX or IM are not numbers.
    static constexpr struct {
        int valeur;
        const char *texte;
    } pas[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
               {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string canon;
    int r = total;
    for (const auto &p : pas)
        while (r >= p.valeur) {
            canon += p.texte;
            r -= p.valeur;
        }
    return canon == v ? static_cast<uint64_t>(total) : 0;
}

// The endings of ordinals after digits or roman numerals.
struct Suffixe {
    const char *texte;
    bool feminin, pluriel;
};
constexpr Suffixe SUFFIXES[] = {{"er", false, false},     {"re", true, false},   {"\xE8re", true, false},
                                {"ers", false, true},     {"res", true, true},   {"\xE8res", true, true},
                                {"e", false, false},      {"es", false, true},   {"\xE8me", false, false},
                                {"\xE8mes", false, true}, {"eme", false, false}, {"emes", false, true},
                                {"\xE8", false, false},   {"nd", false, false},  {"nde", true, false},
                                {"nds", false, true},     {"ndes", true, true}};

const Suffixe *suffixe(Vue v)
{
    for (const auto &s : SUFFIXES)
        if (v == s.texte) return &s;
    return nullptr;
}

class Etape {
public:
    Etape(const AnnexeLangue &a, bool grouper, bool ponctuationLue)
        : grouper_(grouper), ponctuationLue_(ponctuationLue), annexe_(a)
    {
    }

    // The rewritten core of the word at k, or false to keep it.
    bool reecrire(std::size_t k, std::string &r);

    std::vector<Mot> mots;
    std::vector<bool> effaces; // cores taken by the word before ("12,50 €")

private:
    const char *chercher(Section s, Vue cle) const { return annexe_.chercher(s, cle.data(), cle.size()); }
    bool ordinal(uint64_t n, const Suffixe &s, std::string &r) const;
    bool uniteApres(Vue nombre, Vue unite, std::string &r) const;
    bool epeler(Vue v, std::string &r) const;
    bool heure(Vue v, std::string &r) const;
    bool date(Vue v, std::string &r) const;
    bool code(Vue v, std::string &r) const;
    bool sigle(std::size_t k, std::string &r) const;
    bool lettreSeule(std::size_t k, std::string &r) const;
    bool sansVoyelle(Vue v, std::string &r) const;
    bool casseMelangee(Vue v, std::string &r) const;
    bool romainEnContexte(std::size_t k, std::string &r) const;
    bool nombreEnLettres(std::size_t k, std::string &r);
    bool lexique(Vue v, std::string &r) const;

    Vue precedent(std::size_t k) const { return k > 0 ? mots[k - 1].coeur : Vue{}; }
    Vue suivant(std::size_t k) const { return k + 1 < mots.size() ? mots[k + 1].coeur : Vue{}; }

    bool grouper_;        // spaces group digits: 1 000 000 is one number
    bool ponctuationLue_; // punctuation is read aloud
    const AnnexeLangue &annexe_;
};

// Groups of three digits, from the right, as a number is read.
bool lectureDifficile(Vue chiffres)
{
    // What the number words of the rules cannot say: 17, 77, 97 (dix-sept
    // with s, while 18 and 19 take z) in any group, and a 5 before mille,
    // million or milliard (the k of cinq).
    for (std::size_t fin = chiffres.size(), rang = 0; fin > 0; ++rang) {
        const std::size_t debut = fin >= 3 ? fin - 3 : 0;
        const uint64_t g = valeur(chiffres.substr(debut, fin - debut));
        const uint64_t d = g % 100;
        if (d == 17 || d == 77 || d == 97) return true;
        if (rang > 0 && g % 10 == 5 && d != 15 && d != 75 && d != 95) return true;
        fin = debut;
    }
    return false;
}

// A number the rules would misread, written out in words: with spaces
// grouping digits, its later groups are taken into the first word (they
// say nothing of their own). 13 to 15 digits in groups are said by value.
bool Etape::nombreEnLettres(std::size_t k, std::string &r)
{
    const Mot &m = mots[k];
    const Vue v = m.coeur;
    if (!tousChiffres(v) || (v.size() > 1 && v[0] == '0') || !m.avant.empty() || !m.elision.empty()) return false;
    std::string chiffres(v);
    std::size_t fin = k + 1;
    if (grouper_ && v.size() <= 3) {
        while (fin < mots.size() && mots[fin - 1].apres.empty() && mots[fin].avant.empty() &&
               mots[fin].elision.empty() && mots[fin].coeur.size() == 3 && tousChiffres(mots[fin].coeur)) {
            chiffres += mots[fin].coeur;
            ++fin;
        }
    }
    if (chiffres.size() > 15) return false;
    if (chiffres.size() <= 12 && !lectureDifficile(chiffres)) return false;
    if (chiffres.size() > 12 && fin == k + 1) return false; // one long run: a code
    if (!ecrireCardinal(annexe_, valeur(chiffres), false, r)) return false;
    for (std::size_t j = k + 1; j < fin; ++j) effaces[j] = true;
    return true;
}

bool Etape::ordinal(uint64_t n, const Suffixe &s, std::string &r) const
{
    const Vue t = s.texte;
    if (t.substr(0, 2) == "nd") { // second, seconde: only after 2
        if (n != 2) return false;
        const char *m = chercher(ORDINAUX, s.feminin ? "2nde" : "2nd");
        if (m == nullptr) return false;
        r += m;
        if (s.pluriel) r += 's';
        return true;
    }
    if (n != 1 && (t == "er" || t == "re" || t == "\xE8re" || t == "ers" || t == "res" || t == "\xE8res"))
        return false; // 3er is not an ordinal
    return ecrireOrdinal(annexe_, n, s.feminin, s.pluriel, r);
}

// "km" after "10": the unit's plural form, its singular below 2.
bool Etape::uniteApres(Vue nombre, Vue unite, std::string &r) const
{
    const char *u = chercher(UNITES, unite);
    if (u == nullptr) u = chercher(MONNAIES, unite);
    if (u == nullptr) return false;
    const Vue formes = u;
    const std::size_t barre = formes.find('|');
    const std::size_t entier = nombre.find_first_of(",.");
    const uint64_t n = valeur(nombre.substr(0, entier == Vue::npos ? nombre.size() : entier));
    if (barre == Vue::npos)
        r += formes;
    else if (n < 2)
        r += formes.substr(0, barre);
    else
        r += formes.substr(barre + 1);
    return true;
}

// Letter by letter with the names of the letters; digits stay as they are.
bool Etape::epeler(Vue v, std::string &r) const
{
    std::string e;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (chiffre(static_cast<uint8_t>(c))) {
            std::size_t j = i;
            while (j < v.size() && chiffre(static_cast<uint8_t>(v[j]))) ++j;
            if (!e.empty()) e += ' ';
            e += v.substr(i, j - i);
            i = j - 1;
            continue;
        }
        const char cle[1] = {static_cast<char>(majuscule(static_cast<uint8_t>(c)) ? c : c - 32)};
        const char *nom = chercher(LETTRES, Vue(cle, 1));
        if (nom == nullptr) return false;
        if (!e.empty()) e += ' ';
        e += nom;
    }
    r += e;
    return true;
}

// 14h30, 8h, 8H: hours (feminine) and minutes.
bool Etape::heure(Vue v, std::string &r) const
{
    const std::size_t h = v.find_first_of("hH");
    if (h == Vue::npos || h == 0 || h > 2 || !tousChiffres(v.substr(0, h))) return false;
    const Vue minutes = v.substr(h + 1);
    if (!minutes.empty() && (minutes.size() != 2 || !tousChiffres(minutes))) return false;
    const uint64_t heures = valeur(v.substr(0, h));
    if (heures > 24 || (!minutes.empty() && valeur(minutes) > 59)) return false;
    std::string e;
    if (!ecrireCardinal(annexe_, heures, true, e)) return false;
    e += ' ';
    if (!uniteApres(v.substr(0, h), "h", e)) return false;
    if (!minutes.empty() && valeur(minutes) > 0) {
        e += ' ';
        if (!ecrireCardinal(annexe_, valeur(minutes), true, e)) return false;
    }
    r += e;
    return true;
}

// 15/12/2026, 25/12: day, month in words, year; the first of the month is
// "premier". Without a year both parts take two digits (1/2 is a half).
bool Etape::date(Vue v, std::string &r) const
{
    const std::size_t a = v.find('/');
    if (a == Vue::npos) return false;
    const std::size_t b = v.find('/', a + 1);
    const Vue j = v.substr(0, a);
    const Vue m = v.substr(a + 1, b == Vue::npos ? Vue::npos : b - a - 1);
    const Vue an = b == Vue::npos ? Vue{} : v.substr(b + 1);
    if (j.empty() || j.size() > 2 || m.empty() || m.size() > 2 || !tousChiffres(j) || !tousChiffres(m)) return false;
    if (b == Vue::npos ? j.size() != 2 || m.size() != 2 : !(an.size() == 2 || an.size() == 4) || !tousChiffres(an))
        return false;
    const uint64_t jour = valeur(j);
    if (jour < 1 || jour > 31) return false;
    const std::string mois = std::to_string(valeur(m));
    const char *nom = chercher(MOIS, mois);
    if (nom == nullptr) return false;
    std::string e;
    if (jour == 1) {
        if (!ecrireOrdinal(annexe_, 1, false, false, e)) return false;
    } else {
        e += std::to_string(jour);
    }
    e += ' ';
    e += nom;
    if (!an.empty()) {
        e += ' ';
        e += an;
    }
    r += e;
    return true;
}

// Codes joined by hyphens, one of them with digits: 2-1, A-320, 0-800.
bool Etape::code(Vue v, std::string &r) const
{
    if (v.find('-') == Vue::npos || v.find_first_of("0123456789") == Vue::npos) return false;
    std::vector<Vue> parties;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t t = v.find('-', debut);
        parties.push_back(v.substr(debut, t == Vue::npos ? Vue::npos : t - debut));
        if (t == Vue::npos) break;
        debut = t + 1;
    }
    for (Vue p : parties) {
        if (p.empty()) return false;
        for (uint8_t c : p)
            if (!chiffre(c) && !majuscule(c)) return false;
    }
    std::string e;
    for (Vue p : parties) {
        if (!e.empty()) e += ' ';
        if (tousChiffres(p))
            e += p;
        else if (lecturesTechniques(annexe_) ? !lireLettresDeCode(annexe_, p, e) : !epeler(p, e))
            return false;
    }
    r += e;
    return true;
}

// A word of the lexicon, or a compound whose parts are: "Jean-Michael"
// keeps "Jean-" for the rules and gives "Michael" its passage.
bool Etape::lexique(Vue v, std::string &r) const
{
    if (ecrirePrononciation(annexe_, v, r)) return true;
    if (v.find('-') == Vue::npos || v.front() == '-' || v.back() == '-') return false;
    std::string e;
    bool trouve = false;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t t = v.find('-', debut);
        const Vue partie = v.substr(debut, t == Vue::npos ? Vue::npos : t - debut);
        if (partie.empty()) return false;
        if (ecrirePrononciation(annexe_, partie, e)) {
            trouve = true;
        } else {
            // "UTF-8", "USB-C": the rules would read "-8" as a negative
            // number and "C" as a letter of a word; with the annex's
            // technical readings, such a word is read as a code.
            if ((partie.size() == 1 || partie.find_first_of("0123456789") != Vue::npos) && lecturesTechniques(annexe_))
                return false;
            e += partie;
        }
        if (t == Vue::npos) break;
        e += '-';
        debut = t + 1;
    }
    if (!trouve) return false;
    r += e;
    return true;
}

// Letters of Windows-1252, and the vowels among them.
bool lettre(uint8_t c)
{
    return majuscule(c) || minuscule(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}
bool voyelle(uint8_t c)
{
    const uint8_t m = minusculeCp1252(c);
    return std::strchr("aeiouy", m) != nullptr ||
           (m >= 0xE0 && m != 0xE7 && m != 0xF0 && m != 0xF1 && m != 0xF7 && m != 0xFE) || m == 0x9C; // œ
}
bool toutesLettres(Vue v)
{
    for (uint8_t c : v)
        if (!lettre(c)) return false;
    return !v.empty();
}
bool sansVoyelles(Vue v)
{
    for (uint8_t c : v)
        if (voyelle(c)) return false;
    return true;
}

// A word of two letters or more without a vowel ("tcp", "gcc", "pwd"): no
// French word is written so, and it is spelled, but for the interjections
// that the annex lists as read (hmm, pff) and units, which are named.
bool Etape::sansVoyelle(Vue v, std::string &r) const
{
    if (v.size() < 2 || !toutesLettres(v) || !sansVoyelles(v)) return false;
    if (annexe_.chercherSansCasse(SIGLES_LUS, v.data(), v.size()) != nullptr) return false;
    // A unit without its number ("un cm", "en km") is named.
    if (const char *u = chercher(UNITES, v)) {
        const Vue formes = u;
        r += formes.substr(0, formes.find('|'));
        return true;
    }
    return epeler(v, r);
}

// A word whose case changes inside it ("ScummVM", "KCrash",
// "TimeoutStopSec") is made of words: each is said apart, through the
// lexicon, spelled when it is capitals or has no vowel, read otherwise.
bool Etape::casseMelangee(Vue v, std::string &r) const
{
    if (v.size() < 3 || !toutesLettres(v)) return false;
    std::vector<Vue> parties;
    std::size_t debut = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const auto a = static_cast<uint8_t>(v[i - 1]), b = static_cast<uint8_t>(v[i]);
        const bool coupe = (minuscule(a) && majuscule(b)) || (majuscule(a) && majuscule(b) && i + 1 < v.size() &&
                                                              minuscule(static_cast<uint8_t>(v[i + 1])));
        if (coupe) {
            parties.push_back(v.substr(debut, i - debut));
            debut = i;
        }
    }
    if (parties.empty()) return false;
    parties.push_back(v.substr(debut));
    std::string e;
    for (Vue p : parties) {
        if (!e.empty()) e += ' ';
        if (ecrirePrononciation(annexe_, p, e)) continue;
        const bool lu = annexe_.chercherSansCasse(SIGLES_LUS, p.data(), p.size()) != nullptr;
        if (!lu && (toutesMajuscules(p) || sansVoyelles(p))) {
            if (!epeler(p, e)) return false;
        } else {
            e += p;
        }
    }
    r += e;
    return true;
}

bool majusculesSeules(Vue v)
{
    std::size_t lettres = 0;
    for (uint8_t c : v) {
        if (majuscule(c))
            ++lettres;
        else if (!chiffre(c))
            return false;
    }
    return lettres > 0 && majuscule(static_cast<uint8_t>(v[0]));
}

// Whether a word of capitals reads as a French word would: its vowels
// single or in a usual pair, its consonants in groups that start or end a
// French syllable (NOTE, UNIX, POSIX, TIFF, GNOME, ISO), not SQL, USB, IBM,
// EDF, RATP, CEO, IEEE. The acronyms of that shape that French spells
// nonetheless (API, USA) are in the lexicon.
bool prononcable(Vue v)
{
    auto estVoyelle = [](char c) { return std::strchr("AEIOUY", c) != nullptr; };
    auto dans = [](Vue groupe, std::initializer_list<Vue> liste) {
        for (Vue g : liste)
            if (g == groupe) return true;
        return false;
    };
    std::vector<Vue> groupes;
    for (std::size_t i = 0; i < v.size();) {
        std::size_t j = i;
        while (j < v.size() && estVoyelle(v[j]) == estVoyelle(v[i])) ++j;
        groupes.push_back(v.substr(i, j - i));
        i = j;
    }
    bool voyelle = false;
    for (std::size_t g = 0; g < groupes.size(); ++g) {
        const Vue x = groupes[g];
        if (estVoyelle(x[0])) {
            voyelle = true;
            if (x.size() > 2 || (x.size() == 2 && !dans(x, {"AI", "AU", "EI", "EU", "OI", "OU", "UI", "IO", "IA"})))
                return false;
        } else if (g == 0) { // a syllable's onset
            if (x.size() > 1 && !dans(x, {"BL", "BR", "CH", "CL", "CR", "DR", "FL", "FR", "GL", "GN", "GR", "PH", "PL",
                                          "PR", "SC", "SK", "SL", "SP", "ST", "TH", "TR", "VR", "STR", "SCR", "SPR"}))
                return false;
        } else if (g + 1 == groupes.size()) { // a word's last consonants
            if (x.size() > 1 && !dans(x, {"CH", "CK", "CT", "FF", "FT", "LL", "LT", "MP", "NC", "ND", "NG", "NK", "NS",
                                          "NT", "PT", "RC", "RD", "RF", "RG", "RK", "RS", "RT", "SK", "SS", "ST", "TT",
                                          "XT", "SH", "TH", "PH"}))
                return false;
        } else if (x.size() > 2) {
            return false;
        }
    }
    return voyelle;
}

// A word of capitals that French spells: SNCF, PDF, CM1 (not OTAN, listed
// as read, nor a word of a text written all in capitals).
bool Etape::sigle(std::size_t k, std::string &r) const
{
    const Vue v = mots[k].coeur;
    if (v.size() < 2 || !majusculesSeules(v)) return false;
    std::size_t lettres = 0;
    bool voyelle = false;
    for (uint8_t c : v) {
        if (!majuscule(c)) continue;
        ++lettres;
        voyelle |= std::strchr("AEIOUY", c) != nullptr;
    }
    // Letters and then digits (CM1, CE2) are always spelled.
    const std::size_t finLettres = v.find_first_of("0123456789");
    if (finLettres == Vue::npos && chercher(SIGLES_LUS, v) != nullptr) return false;
    if (lettres > 5 && voyelle && finLettres == Vue::npos) return false;
    if (lettres >= 3 && finLettres == Vue::npos && prononcable(v)) return false; // NOTE, UNIX, TIFF
    if (lettres == 1 && v.size() > 1) { // A4, B12: the letter, then the number
        std::string e;
        if (!epeler(v, e)) return false;
        r += e;
        return true;
    }
    auto criant = [](Vue w) { return w.size() >= 2 && toutesMajuscules(w); };
    const bool avant = k > 0 && criant(precedent(k));
    const bool apres = k + 1 < mots.size() && criant(suivant(k));
    if ((avant || k == 0) && (apres || k + 1 == mots.size()) && (avant || apres)) return false;
    return epeler(v, r);
}

// A letter alone is said by its name ("voie C", "la lettre b"), but for the
// words of one letter: a, y, and a capital that starts a sentence.
bool Etape::lettreSeule(std::size_t k, std::string &r) const
{
    const Vue v = mots[k].coeur;
    if (v.size() != 1 || !mots[k].elision.empty()) return false;
    const uint8_t c = static_cast<uint8_t>(v[0]);
    if (c == 'a' || c == 'y' || c == 'A') return false;
    if (majuscule(c)) {
        // At the start of a sentence, a capital vowel may be a word of its
        // own (Y a-t-il, O mon pays); a consonant never is ("N est le
        // décalage").
        const bool debut = k == 0 || finPhrase(mots[k - 1].apres);
        const Vue s = suivant(k);
        if (debut && voyelle(c) && !s.empty() && minuscule(static_cast<uint8_t>(s[0])) && mots[k].apres.empty())
            return false;
    } else if (c < 'b' || c > 'z') {
        return false;
    }
    return epeler(v, r);
}

// A roman numeral without ending: a number after a word that calls for one
// (Louis XIV, chapitre XII), an ordinal before siècle.
bool Etape::romainEnContexte(std::size_t k, std::string &r) const
{
    const uint64_t n = romain(mots[k].coeur);
    if (n == 0) return false;
    const Vue p = precedent(k);
    if (k > 0 && mots[k - 1].apres.empty() && !p.empty() &&
        annexe_.chercherSansCasse(AVANT_ROMAIN, p.data(), p.size()) != nullptr)
        return ecrireCardinal(annexe_, n, false, r);
    const Vue s = suivant(k);
    if (mots[k].coeur.size() >= 2 && s.substr(0, 6) == "si\xE8"
                                                       "cle")
        return ecrireOrdinal(annexe_, n, false, false, r);
    return false;
}

bool Etape::reecrire(std::size_t k, std::string &r)
{
    Mot &m = mots[k];
    const Vue v = m.coeur;
    if (v.empty()) return false;

    // Titles and abbreviations, with or without their full stop.
    if (!m.apres.empty() && m.apres[0] == '.') {
        const std::string cle = std::string(v) + '.';
        if (const char *t = chercher(TITRES, cle)) {
            r += t;
            m.apres.remove_prefix(1);
            return true;
        }
        if (const char *a = chercher(ABREVIATIONS, cle)) {
            r += a;
            // The stop stays a sentence end unless the sentence goes on.
            const Vue s = suivant(k);
            if (m.apres.size() > 1 || (!s.empty() && minuscule(static_cast<uint8_t>(s[0]))) ||
                (!s.empty() && chiffre(static_cast<uint8_t>(s[0]))))
                m.apres.remove_prefix(1);
            return true;
        }
    }
    // A dash alone between two numbers: 10 - 4.
    if (v == "-" && m.avant.empty() && m.apres.empty() && k > 0 && estNombre(precedent(k)) && estNombre(suivant(k))) {
        if (const char *moins = chercher(NOMBRES, v)) return r += moins, true;
    }
    if (const char *t = chercher(TITRES, v)) return r += t, true;
    if (const char *a = chercher(ABREVIATIONS, v)) return r += a, true;
    // Addresses, paths, file names, command options (adresses.h).
    if (lireAdresse(annexe_, v, k == 0 || finPhrase(mots[k - 1].apres), ponctuationLue_, r)) return true;

    if (chiffre(static_cast<uint8_t>(v[0]))) {
        std::size_t n = 0;
        while (n < v.size() && chiffre(static_cast<uint8_t>(v[n]))) ++n;
        const Vue nombre = v.substr(0, n), reste = v.substr(n);
        if (reste.empty()) {
            if (nombreEnLettres(k, r)) return true;
            if (n >= 13) { // too long for a value: a code, digit by digit
                for (std::size_t i = 0; i < n; ++i) {
                    if (i > 0) r += ' ';
                    r += nombre[i];
                }
                return true;
            }
            return false;
        }
        if (n <= 12) {
            if (const Suffixe *s = suffixe(reste)) return ordinal(valeur(nombre), *s, r);
        }
        if (heure(v, r) || date(v, r) || code(v, r)) return true;
        if (lexique(v, r)) return true; // 3D, 4x4
        // A number with its unit: 50%, 10km, 25°C, 12,50€.
        std::size_t fin = n;
        if (fin + 1 < v.size() && (v[fin] == ',' || v[fin] == '.') && chiffre(static_cast<uint8_t>(v[fin + 1]))) {
            ++fin;
            while (fin < v.size() && chiffre(static_cast<uint8_t>(v[fin]))) ++fin;
        }
        const Vue valeurEcrite = v.substr(0, fin), unite = v.substr(fin);
        if (!unite.empty() && estNombre(valeurEcrite)) {
            const std::size_t virgule = valeurEcrite.find(',');
            if (chercher(MONNAIES, unite) != nullptr && virgule != Vue::npos &&
                valeurEcrite.size() - virgule == 3) { // 12,50€: 12 euros 50
                r += valeurEcrite.substr(0, virgule);
                r += ' ';
                uniteApres(valeurEcrite.substr(0, virgule), unite, r);
                r += ' ';
                r += valeurEcrite.substr(virgule + 1);
                return true;
            }
            std::string e(valeurEcrite);
            e += ' ';
            if (uniteApres(valeurEcrite, unite, e)) return r += e, true;
        }
        // 12,50 followed by €.
        const std::size_t virgule = v.find(',');
        const Vue s = suivant(k);
        if (virgule != Vue::npos && estNombre(v) && v.size() - virgule == 3 && !s.empty() && m.apres.empty() &&
            chercher(MONNAIES, s) != nullptr) {
            r += v.substr(0, virgule);
            r += ' ';
            uniteApres(v.substr(0, virgule), s, r);
            r += ' ';
            r += v.substr(virgule + 1);
            effaces[k + 1] = true;
            return true;
        }
        return lireCode(annexe_, v, ponctuationLue_, r); // 4G, 3.6-rc1
    }

    // A unit or a currency after a number.
    if (k > 0 && mots[k - 1].apres.empty() && estNombre(precedent(k)) && m.elision.empty() &&
        uniteApres(precedent(k), v, r))
        return true;

    if (lexique(v, r)) return true;

    // Roman numerals with an ordinal ending: XIXe, Ier, Ire, IIe.
    std::size_t n = 0;
    while (n < v.size() && std::strchr("IVXLCDM", v[n]) != nullptr && v[n] != 0) ++n;
    if (n > 0 && n < v.size()) {
        const Suffixe *s = suffixe(v.substr(n));
        const uint64_t valeurRomaine = romain(v.substr(0, n));
        // One letter and an ending is a roman numeral only for Ier, Ire, Ve,
        // Xe: Le, Ce, De, Me are words.
        bool lettreRomaine = false;
        if (n == 1 && s != nullptr) {
            const Vue t = s->texte;
            if (v[0] == 'I')
                lettreRomaine = t == "er" || t == "re" || t == "\xE8re";
            else if (v[0] == 'V' || v[0] == 'X')
                lettreRomaine = t == "e" || t == "\xE8me" || t == "eme" || t == "\xE8";
        }
        if (s != nullptr && valeurRomaine > 0 && (n > 1 || lettreRomaine)) return ordinal(valeurRomaine, *s, r);
    }
    if (romainEnContexte(k, r)) return true;
    if (code(v, r)) return true;
    if (casseMelangee(v, r)) return true;
    // Digits inside capitals (H2O, B2B): a code, where "deux" takes no liaison.
    const std::size_t chiffres = v.find_first_of("0123456789");
    if (chiffres != Vue::npos && v.find_first_not_of("0123456789", chiffres) != Vue::npos &&
        lireCode(annexe_, v, ponctuationLue_, r))
        return true;
    if (sigle(k, r)) return true;
    if (sansVoyelle(v, r)) return true;
    if (lireCode(annexe_, v, ponctuationLue_, r)) return true; // x86, IPv6, v2.1.3, SOCK_RAW
    return lettreSeule(k, r);
}

} // namespace

void pretraiter(const AnnexeLangue &annexe, const uint8_t *texte, uint8_t *sortie, int32_t capacite,
                bool ponctuationLue, bool grouperChiffres, uint8_t *motsInterrogatifs)
{
    // The bytes that carry the lexicon's pronunciations to the translator
    // are never the host's: its own become spaces.
    std::string propre;
    if (annexe.lexiqueActif()) {
        propre = reinterpret_cast<const char *>(texte);
        for (char &c : propre)
            if (passage::reserve(static_cast<uint8_t>(c))) c = ' ';
        texte = reinterpret_cast<const uint8_t *>(propre.c_str());
    }
    const int32_t longueur = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(texte)));
    std::string out;
    out.reserve(static_cast<std::size_t>(longueur) + 64);

    // The words: runs of bytes between separators and word marks.
    struct Etendue {
        int32_t debut, fin;
        int32_t mot; // word marks before it: the word it belongs to
    };
    std::vector<Etendue> etendues;
    int32_t marques = 0;
    for (int32_t i = 0; i < longueur;) {
        if (separateur(texte[i])) {
            ++i;
        } else if (marque(texte, i)) {
            i += 2;
            ++marques;
        } else {
            const int32_t d = i;
            while (i < longueur && !separateur(texte[i]) && !marque(texte, i)) ++i;
            etendues.push_back({d, i, marques});
        }
    }

    Etape etape(annexe, grouperChiffres, ponctuationLue);
    etape.mots.reserve(etendues.size());
    for (const auto &e : etendues)
        etape.mots.push_back(
            decouper(Vue(reinterpret_cast<const char *>(texte) + e.debut, static_cast<std::size_t>(e.fin - e.debut))));
    etape.effaces.assign(etendues.size(), false);

    // Question words: the first or second word of a sentence ("Quand",
    // "À quelle heure"), but not after "est-ce" ("Est-ce que" asks yes or no).
    uint8_t sansSuite[MAX_MARQUES + 1];
    if (motsInterrogatifs == nullptr) motsInterrogatifs = sansSuite;
    std::memset(motsInterrogatifs, 0, MAX_MARQUES + 1);
    bool apresEstCe = false;
    for (std::size_t k = 0, rang = 0; k < etendues.size(); ++k) {
        const Mot &m = etape.mots[k];
        if (rang == 0) apresEstCe = m.coeur == "Est-ce" || m.coeur == "est-ce" || m.coeur == "EST-CE";
        if (rang < 2 && !(rang == 1 && apresEstCe) && etendues[k].mot <= MAX_MARQUES) {
            const std::string mot = std::string(m.elision) + std::string(m.coeur);
            if (annexe.chercherSansCasse(INTERROGATIFS, mot.data(), mot.size()) != nullptr ||
                annexe.chercherSansCasse(INTERROGATIFS, m.coeur.data(), m.coeur.size()) != nullptr)
                motsInterrogatifs[etendues[k].mot] = 1;
        }
        rang = finPhrase(m.apres) ? 0 : rang + 1;
    }
    const bool normaliser = annexe.option(NORMALISATION);

    int32_t lu = 0;
    for (std::size_t k = 0; k <= etendues.size(); ++k) {
        const int32_t debut = k < etendues.size() ? etendues[k].debut : longueur;
        out.append(reinterpret_cast<const char *>(texte) + lu, static_cast<std::size_t>(debut - lu));
        if (k == etendues.size()) break;
        lu = etendues[k].fin;
        const Vue original(reinterpret_cast<const char *>(texte) + debut, static_cast<std::size_t>(lu - debut));
        if (!normaliser) {
            out += original;
            continue;
        }
        std::string coeur;
        const bool efface = etape.effaces[k];
        bool reecrit = efface || etape.reecrire(k, coeur);
        const Mot &m = etape.mots[k];
        // The rules end a word before a space, a comma, a full stop or a
        // hyphen; other closing signs ("commandes)", "fin;", "oui»") are
        // put a space apart, as French typography does before ; : ! ?.
        const bool espace = !m.coeur.empty() && !m.apres.empty() && m.apres[0] != ',' && m.apres[0] != '.';
        if (!reecrit && espace) {
            coeur = m.coeur;
            reecrit = true;
        }
        // What is left to copy must still fit, as it stands.
        const std::size_t taille = m.avant.size() + m.elision.size() + coeur.size() + m.apres.size() + (espace ? 1 : 0);
        if (!reecrit ||
            out.size() + taille + static_cast<std::size_t>(longueur - lu) + 2 > static_cast<std::size_t>(capacite)) {
            out += original;
            continue;
        }
        out += m.avant;
        out += m.elision;
        out += coeur;
        if (espace) out += ' ';
        out += m.apres;
    }

    if (annexe.option(FIN_TEXTE)) {
        // The end of the text ends a sentence: a text without final
        // punctuation is closed with a full stop, so that its last word is
        // said as before a pause (six, dix, plus), or, when punctuation is
        // read aloud, with a space, so that it is at least a word end.
        std::size_t i = out.size();
        bool espace = false; // a separator after the last word
        while (i > 0) {
            if (i >= 2 && static_cast<uint8_t>(out[i - 2]) == MARQUE_1 &&
                static_cast<uint8_t>(out[i - 1]) == MARQUE_2) {
                i -= 2;
            } else if (separateur(static_cast<uint8_t>(out[i - 1]))) {
                --i;
                espace = true;
            } else {
                break;
            }
        }
        const bool ponctuee = i > 0 && ponctuationFinale(static_cast<uint8_t>(out[i - 1]));
        if (i > 0 && !ponctuee && out.size() + 1 < static_cast<std::size_t>(capacite)) {
            if (!ponctuationLue)
                out += '.';
            else if (!espace)
                out += ' ';
        }
    }

    const std::size_t n =
        out.size() < static_cast<std::size_t>(capacite) ? out.size() : static_cast<std::size_t>(capacite) - 1;
    std::memcpy(sortie, out.data(), n);
    sortie[n] = 0;
}

} // namespace vocane
