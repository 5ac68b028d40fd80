#include "adresses.h"

#include "ecriture_nombres.h"
#include "lexique.h"

#include "commun/marques_mots.h"

#include <cstring>
#include <vector>

namespace vocane {

namespace {

using namespace annexe;
using Vue = std::string_view;

uint8_t octet(char c)
{
    return static_cast<uint8_t>(c);
}
bool chiffre(uint8_t c)
{
    return c >= '0' && c <= '9';
}
bool majusculeAscii(uint8_t c)
{
    return c >= 'A' && c <= 'Z';
}
bool minusculeAscii(uint8_t c)
{
    return c >= 'a' && c <= 'z';
}
bool lettreAscii(uint8_t c)
{
    return majusculeAscii(c) || minusculeAscii(c);
}
// Letters of Windows-1252: ASCII, À..ÿ but × and ÷, Š Œ Ž š œ ž Ÿ.
bool lettre(uint8_t c)
{
    return lettreAscii(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}
bool majuscule(uint8_t c)
{
    return lettre(c) && minusculeCp1252(c) != c;
}
bool voyelle(uint8_t c)
{
    const uint8_t m = minusculeCp1252(c);
    return std::strchr("aeiouy", m) != nullptr ||
           (m >= 0xE0 && m != 0xE7 && m != 0xF0 && m != 0xF1 && m != 0xF7 && m != 0xFE) || m == 0x9C || m == 0xFF;
}
bool consonne(uint8_t c)
{
    return lettre(c) && !voyelle(c);
}
bool toutes(Vue v, bool (*f)(uint8_t))
{
    for (char c : v)
        if (!f(octet(c))) return false;
    return !v.empty();
}
bool aucune(Vue v, bool (*f)(uint8_t))
{
    for (char c : v)
        if (f(octet(c))) return false;
    return true;
}
bool commence(Vue v, Vue debut)
{
    return v.substr(0, debut.size()) == debut;
}

// The clusters of consonants that French (and the English of computing)
// writes before and after the vowels of a syllable, in small letters.
constexpr const char *ATTAQUES[] = {"bl",  "br",  "ch", "chr", "cl",  "cr",  "dr", "fl", "fr",  "gl",
                                    "gn",  "gr",  "kl", "kr",  "ph",  "phr", "pl", "pr", "ps",  "sc",
                                    "sch", "scr", "sh", "sk",  "sl",  "sm",  "sn", "sp", "spl", "spr",
                                    "st",  "str", "sw", "th",  "thr", "tr",  "tw", "vr", "wh",  "wr"};
constexpr const char *CODAS[] = {"ch", "ck",  "ct", "ff", "ft",  "ght", "gn", "ld", "lf", "lk", "ll",  "lm", "lp",
                                 "lt", "mb",  "mp", "nc", "nch", "nct", "nd", "nf", "ng", "nk", "nn",  "ns", "nst",
                                 "nt", "ph",  "pt", "rb", "rc",  "rch", "rd", "rf", "rg", "rk", "rl",  "rm", "rn",
                                 "rp", "rst", "rt", "rv", "sc",  "sh",  "sk", "sp", "ss", "st", "tch", "th", "tt"};

template <std::size_t N> bool parmi(const char *const (&liste)[N], const std::string &grappe)
{
    for (const char *g : liste)
        if (grappe == g) return true;
    return false;
}

// Whether a run of letters reads as a word: a vowel, and consonants that a
// French reader can say around it ("exemple", "config", "script", "shells";
// not "usr", "sbin", "nsswitch", "etc").
bool prononcable(Vue v)
{
    if (v.size() < 3 || !toutes(v, lettre) || aucune(v, voyelle)) return false;
    std::string bas;
    for (char c : v) bas += static_cast<char>(minusculeCp1252(octet(c)));
    for (std::size_t i = 2; i < bas.size(); ++i)
        if (bas[i] == bas[i - 1] && bas[i] == bas[i - 2]) return false;
    std::size_t debut = 0;
    while (consonne(octet(bas[debut]))) ++debut;
    std::size_t fin = bas.size();
    while (consonne(octet(bas[fin - 1]))) --fin;
    const std::string attaque = bas.substr(0, debut);
    std::string coda = bas.substr(fin);
    if (coda.size() >= 2 && coda.back() == 's') coda.pop_back(); // plural
    if (attaque.size() > 1 && !parmi(ATTAQUES, attaque)) return false;
    if (coda.size() > 1 && !parmi(CODAS, coda)) return false;
    for (std::size_t i = debut, grappe = 0; i < fin; ++i) {
        grappe = consonne(octet(bas[i])) ? grappe + 1 : 0;
        if (grappe > 4) return false;
    }
    return true;
}

// The endings of ordinals, which a code does not take ("2e-3e").
bool suffixeOrdinal(Vue v)
{
    static constexpr const char *SUFFIXES[] = {"e",   "er",   "re", "es",  "ers", "res", "me",
                                               "eme", "emes", "nd", "nde", "nds", "ndes"};
    std::string bas;
    for (char c : v) bas += static_cast<char>(c == '\xE8' ? 'e' : minusculeCp1252(octet(c))); // è
    for (const char *s : SUFFIXES)
        if (bas == s) return true;
    return false;
}

// How a run of letters is read, besides the lexicon and the annex's parts.
enum class Sorte {
    adresse,   // a part of an address, a path or an identifier: a word of capitals that reads is read
    code,      // a part of a code of letters and digits: capitals are spelled (MP, UTF, IP)
    extension, // after a dot: two letters are spelled (fr, de, sh), even when they make a word
    grappe,    // the letters of a short option ("-rf", "-la"): spelled
};

// What is said, built item by item: each item a word or a few.
class Lecture {
public:
    Lecture(const AnnexeLangue &a, bool ponctuationLue) : annexe_(a), joindre_(!ponctuationLue) {}

    bool symbole(uint8_t c);
    void nombre(Vue chiffres);
    bool lettres(Vue l, Sorte s);
    // What the annex writes for this part, or null (an empty value: the
    // part as written).
    const char *composant(Vue v) const { return annexe_.chercherSansCasse(COMPOSANTS, v.data(), v.size()); }
    // Appends an item from the annex (its bytes below 32 and a word mark
    // become spaces: the annex is not trusted to place either).
    void donnee(Vue v) { ajouter(v, true); }

    std::string texte;

private:
    void ajouter(Vue v, bool donnee);
    bool epeler(Vue l);
    bool mot(Vue l);
    bool motSeul(Vue l, Sorte s);

    const AnnexeLangue &annexe_;
    bool joindre_;             // a number is joined to what follows by a hyphen
    bool apresNombre_ = false; // the last item is a number
};

void Lecture::ajouter(Vue v, bool donnee)
{
    if (!texte.empty()) texte += apresNombre_ && joindre_ ? '-' : ' ';
    apresNombre_ = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const uint8_t c = octet(v[i]);
        const bool marque = c == MARQUE_1 && i + 1 < v.size() && octet(v[i + 1]) == MARQUE_2;
        texte += donnee && (c < 0x20 || marque) ? ' ' : v[i];
        if (donnee && marque) ++i;
    }
}

bool Lecture::symbole(uint8_t c)
{
    const char cle[1] = {static_cast<char>(c)};
    const char *nom = annexe_.chercher(SYMBOLES, cle, 1);
    if (nom == nullptr) return false;
    donnee(nom);
    return true;
}

// A number as a number; with a leading zero ("04" of "10.04") or of more
// than twelve digits, digit by digit.
void Lecture::nombre(Vue chiffres)
{
    const bool unParUn = (chiffres.size() > 1 && chiffres[0] == '0') || chiffres.size() > 12;
    for (std::size_t i = 0; i < chiffres.size(); i = unParUn ? i + 1 : chiffres.size()) {
        const Vue n = unParUn ? chiffres.substr(i, 1) : chiffres;
        uint64_t valeur = 0;
        for (char c : n) valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
        std::string mots;
        if (!ecrireCardinal(annexe_, valeur, false, mots)) mots = n; // digits, for the rules
        ajouter(mots, true);
        apresNombre_ = true;
    }
}

bool Lecture::epeler(Vue l)
{
    for (char c : l) {
        const char cle[1] = {minusculeAscii(octet(c)) ? static_cast<char>(c - ('a' - 'A')) : c};
        const char *nom = annexe_.chercher(LETTRES, cle, 1);
        if (nom != nullptr)
            donnee(nom);
        else if (lettreAscii(octet(c)))
            return false;
        else
            ajouter(Vue(&c, 1), false); // an accented letter, for the rules
    }
    return true;
}

bool Lecture::lettres(Vue l, Sorte s)
{
    if (s == Sorte::grappe) return epeler(l);
    if (mot(l)) return true;
    // A run whose case changes inside ("IPv", "CMakeLists") is made of
    // words, each read on its own.
    std::size_t debut = 0;
    for (std::size_t i = 1; i <= l.size(); ++i) {
        const bool fin = i == l.size();
        const uint8_t a = octet(l[i - 1]), b = fin ? 0 : octet(l[i]);
        const bool coupe = !fin && ((!majuscule(a) && majuscule(b)) ||
                                    (majuscule(a) && majuscule(b) && i + 1 < l.size() && !majuscule(octet(l[i + 1]))));
        if (!fin && !coupe) continue;
        if (debut == 0 && fin) return motSeul(l, s);
        if (!mot(l.substr(debut, i - debut)) && !motSeul(l.substr(debut, i - debut), s)) return false;
        debut = i;
    }
    return true;
}

// A run of letters that the annex or the lexicon knows.
bool Lecture::mot(Vue l)
{
    if (l.size() == 1) return false;
    if (const char *c = composant(l)) {
        ajouter(*c != 0 ? Vue(c) : l, *c != 0);
        return true;
    }
    std::string passage;
    if (!ecrirePrononciation(annexe_, l, passage)) return false;
    ajouter(passage, false);
    return true;
}

// A run of letters of one case: read when it reads as a word, else spelled.
bool Lecture::motSeul(Vue l, Sorte s)
{
    if (l.size() == 1) return epeler(l);
    const bool lu = annexe_.chercherSansCasse(SIGLES_LUS, l.data(), l.size()) != nullptr;
    if (l.size() == 2) return lu && s != Sorte::extension ? (ajouter(l, false), true) : epeler(l);
    if (toutes(l, majuscule) && s == Sorte::code) {
        // As the stage reads capitals elsewhere: spelled, but for the
        // acronyms listed as read and the long words.
        const bool long_ = l.size() > 5 && !aucune(l, voyelle);
        return lu || long_ ? (ajouter(l, false), true) : epeler(l);
    }
    return lu || prononcable(l) ? (ajouter(l, false), true) : epeler(l);
}

// Reads v sign by sign: runs of letters, runs of digits, and every other
// sign by its name; a hyphen is silent when tiretMuet.
bool lireSuite(Lecture &l, Vue v, Sorte sorte, bool tiretMuet)
{
    for (std::size_t i = 0; i < v.size();) {
        const uint8_t c = octet(v[i]);
        std::size_t j = i + 1;
        if (lettre(c)) {
            while (j < v.size() && lettre(octet(v[j]))) ++j;
            if (!l.lettres(v.substr(i, j - i), i > 0 && v[i - 1] == '.' ? Sorte::extension : sorte)) return false;
        } else if (chiffre(c)) {
            while (j < v.size() && chiffre(octet(v[j]))) ++j;
            l.nombre(v.substr(i, j - i));
        } else if (!(c == '-' && tiretMuet) && !l.symbole(c)) {
            return false;
        }
        i = j;
    }
    return true;
}

// The signs of a path, a file name or an option, besides letters and digits.
bool signeChemin(uint8_t c)
{
    return lettre(c) || chiffre(c) || (c != 0 && std::strchr("._-~+@=%#:/\\", c) != nullptr);
}

std::vector<Vue> couper(Vue v, char separateur)
{
    std::vector<Vue> parties;
    for (std::size_t debut = 0;;) {
        const std::size_t s = v.find(separateur, debut);
        parties.push_back(v.substr(debut, s == Vue::npos ? Vue::npos : s - debut));
        if (s == Vue::npos) return parties;
        debut = s + 1;
    }
}

// "https://": the scheme of a web address, and where it ends.
std::size_t finSchema(Vue v)
{
    if (v.empty() || !lettreAscii(octet(v[0]))) return 0;
    std::size_t i = 1;
    while (i < v.size() && (lettreAscii(octet(v[i])) || chiffre(octet(v[i])) || v[i] == '+' || v[i] == '-')) ++i;
    return v.substr(i, 3) == "://" && i + 3 < v.size() ? i + 3 : 0;
}

// A host name: labels of letters, digits and hyphens between dots, the last
// one of letters ("exemple.fr", "mairie-exemple.fr").
bool domaine(Vue h)
{
    const auto labels = couper(h, '.');
    if (labels.size() < 2) return false;
    for (Vue e : labels) {
        if (e.empty() || e.front() == '-' || e.back() == '-') return false;
        for (char c : e)
            if (!lettreAscii(octet(c)) && !chiffre(octet(c)) && c != '-') return false;
    }
    return labels.back().size() >= 2 && toutes(labels.back(), lettreAscii);
}

bool courriel(Vue v)
{
    const std::size_t a = v.find('@');
    if (a == Vue::npos || a == 0 || v.find('@', a + 1) != Vue::npos) return false;
    const Vue local = v.substr(0, a);
    if (local.front() == '.' || local.back() == '.') return false;
    for (char c : local)
        if (!lettre(octet(c)) && !chiffre(octet(c)) && std::strchr("._%+-", c) == nullptr) return false;
    return domaine(v.substr(a + 1));
}

class Reconnaissance {
public:
    explicit Reconnaissance(const AnnexeLangue &a) : annexe_(a) {}

    // "rapport.pdf", "exemple.com", "README.md": a name, a dot, a known
    // ending (not "fin.puis", "p.ex", "2.5", "M.Dupont").
    bool fichier(Vue v) const
    {
        const auto parties = couper(v, '.');
        if (parties.size() < 2 || parties.front().size() < 2) return false;
        bool lettres = false;
        for (Vue p : parties) {
            if (p.empty()) return false;
            for (char c : p) {
                if (!lettre(octet(c)) && !chiffre(octet(c)) && c != '-' && c != '_' && c != '+') return false;
                lettres |= lettre(octet(c));
            }
        }
        return lettres && finConnue(parties.back());
    }

    // "exemple.com/page?id=3": a domain or file name and a path after it.
    bool domaineEtChemin(Vue v) const
    {
        const std::size_t barre = v.find('/');
        return barre != Vue::npos && barre > 0 && fichier(v.substr(0, barre));
    }

    bool chemin(Vue v) const
    {
        if (v.size() < 2 || !toutes(v, signeChemin) || v.find("//") != Vue::npos) return false;
        const uint8_t second = octet(v[1]);
        if (v[0] == '/') return lettre(second) || second == '.' || second == '_' || second == '~';
        if (commence(v, "~/") || commence(v, "./") || commence(v, "../")) return true;
        if (v[0] == '~') { // ~jean/
            std::size_t i = 1;
            while (i < v.size() && lettreAscii(octet(v[i]))) ++i;
            return i > 1 && i < v.size() && v[i] == '/';
        }
        if (v.size() >= 3 && lettreAscii(octet(v[0])) && v[1] == ':' && (v[2] == '\\' || v[2] == '/')) return true;
        const bool lettres = !aucune(v, lettre);
        if (v.find('\\') != Vue::npos) return lettres;
        // A relative path: "src/main.cpp", "donnees/" (not "et/ou", "km/h").
        if (v.find('/') == Vue::npos || v.find(':') != Vue::npos) return false;
        const auto parties = couper(v, '/');
        for (std::size_t i = 0; i + 1 < parties.size(); ++i)
            if (parties[i].empty()) return false;
        return lettres && (parties.back().empty() || fichier(parties.back()));
    }

    // "--help", "-v", "-rf", "--output=fichier" (not "-5", "-là", "-ci", nor
    // "-Oui" opening a sentence).
    bool option(Vue v, bool debutPhrase) const
    {
        const std::size_t tirets = v.size() > 2 && v[1] == '-' ? 2 : 1;
        if (v.size() <= tirets || v[0] != '-' || !lettreAscii(octet(v[tirets])) || !toutes(v, signeChemin))
            return false;
        if (tirets == 2) return true;
        std::size_t i = 1;
        while (i < v.size() && lettre(octet(v[i]))) ++i;
        const Vue mot = v.substr(1, i - 1);
        if (!toutes(mot, lettreAscii) || mot == "ci") return false;
        const bool capitalise = mot.size() >= 3 && majuscule(octet(mot[0])) && aucune(mot.substr(1), majuscule);
        return !(debutPhrase && capitalise);
    }

private:
    // The ending of a file or domain name: listed in the annex or the
    // lexicon, a letter or two ("c", "sh", "fr", not "le"), digits
    // ("mp3"), or letters that are spelled ("pdf", "html").
    bool finConnue(Vue fin) const
    {
        if (fin.size() > 10 || !minusculeAscii(octet(fin[0]))) return false;
        for (char c : fin)
            if (!minusculeAscii(octet(c)) && !chiffre(octet(c))) return false;
        if (annexe_.chercherSansCasse(COMPOSANTS, fin.data(), fin.size()) != nullptr) return true;
        std::string passage;
        if (ecrirePrononciation(annexe_, fin, passage)) return true;
        if (!toutes(fin, lettreAscii) || fin.size() == 1) return true;
        if (fin.size() == 2) return annexe_.chercherSansCasse(SIGLES_LUS, fin.data(), fin.size()) == nullptr;
        return !prononcable(fin);
    }

    const AnnexeLangue &annexe_;
};

bool lireOption(Lecture &l, Vue v)
{
    std::size_t i = 0;
    for (; i < v.size() && v[i] == '-'; ++i)
        if (!l.symbole('-')) return false;
    if (i == 1) { // -rf: letters spelled; -quiet: a word
        std::size_t j = i;
        while (j < v.size() && lettre(octet(v[j]))) ++j;
        if (!l.lettres(v.substr(i, j - i), j - i <= 2 ? Sorte::grappe : Sorte::adresse)) return false;
        i = j;
    }
    return lireSuite(l, v.substr(i), Sorte::adresse, false);
}

} // namespace

bool lecturesTechniques(const AnnexeLangue &annexe)
{
    return annexe.contient(SYMBOLES);
}

bool lireAdresse(const AnnexeLangue &annexe, std::string_view mot, bool debutPhrase, bool ponctuationLue,
                 std::string &r)
{
    if (mot.size() < 2 || !lecturesTechniques(annexe)) return false;
    const Reconnaissance reconnaitre(annexe);
    Lecture l(annexe, ponctuationLue);
    bool lu = false;
    if (mot[0] == '-') {
        lu = reconnaitre.option(mot, debutPhrase) && lireOption(l, mot);
    } else if (const std::size_t schema = finSchema(mot)) {
        // The annex may say a scheme its own way, or not at all ("").
        const Vue debut = mot.substr(0, schema);
        if (const char *s = l.composant(debut)) {
            if (*s != 0) l.donnee(s);
            lu = lireSuite(l, mot.substr(schema), Sorte::adresse, false);
        } else {
            lu = lireSuite(l, mot, Sorte::adresse, false);
        }
    } else {
        const bool www = mot.size() > 4 && (commence(mot, "www.") || commence(mot, "WWW."));
        lu = (www || courriel(mot) || reconnaitre.chemin(mot) || reconnaitre.domaineEtChemin(mot) ||
              reconnaitre.fichier(mot)) &&
             lireSuite(l, mot, Sorte::adresse, false);
    }
    if (!lu || l.texte.empty()) return false;
    r += l.texte;
    return true;
}

bool lireCode(const AnnexeLangue &annexe, std::string_view mot, bool ponctuationLue, std::string &r)
{
    if (mot.size() < 2 || !lecturesTechniques(annexe)) return false;
    bool lettres = false, chiffres = false, souligne = false, point = false, tiret = false;
    for (std::size_t i = 0; i < mot.size(); ++i) {
        const uint8_t c = octet(mot[i]);
        const bool alnum = lettreAscii(c) || chiffre(c);
        lettres |= lettreAscii(c);
        chiffres |= chiffre(c);
        souligne |= c == '_';
        point |= c == '.';
        tiret |= c == '-';
        if (alnum) continue;
        // Signs between letters and digits; "+" at the end only (C++, 3G+).
        const bool fin = c == '+' && mot.find_first_not_of('+', i) == Vue::npos;
        if (std::strchr("-._+", c) == nullptr || c == 0 || i == 0 || (!fin && i + 1 == mot.size())) return false;
        if (!fin && (c == '+' || !(lettreAscii(octet(mot[i + 1])) || chiffre(octet(mot[i + 1]))))) return false;
    }
    // A letter and a full stop open an abbreviation ("p.12", "t.2").
    if (mot.size() > 2 && mot[1] == '.' && lettreAscii(octet(mot[0]))) return false;
    // Letters and digits; or letters joined by "_"; or a version with a
    // hyphen ("1.0-2"); or capitals ending in a letter alone ("USB-C").
    const auto parties = couper(mot, '-');
    const bool capitales = parties.size() >= 2 && parties.front().size() >= 2 && parties.back().size() == 1 &&
                           toutes(parties.front(), majusculeAscii) && toutes(parties.back(), majusculeAscii);
    if (!(lettres && chiffres) && !(lettres && souligne) && !(chiffres && point && tiret) && !capitales) return false;
    // Numbers with their unit, times, ordinals: the stage reads them otherwise.
    for (std::size_t i = 1; i < mot.size(); ++i) {
        if (!chiffre(octet(mot[i - 1])) || !lettreAscii(octet(mot[i]))) continue;
        std::size_t j = i;
        while (j < mot.size() && lettreAscii(octet(mot[j]))) ++j;
        const Vue suite = mot.substr(i, j - i);
        if (annexe.chercher(UNITES, suite.data(), suite.size()) != nullptr ||
            annexe.chercher(MONNAIES, suite.data(), suite.size()) != nullptr || suffixeOrdinal(suite))
            return false;
    }
    Lecture l(annexe, ponctuationLue);
    if (!lireSuite(l, mot, souligne ? Sorte::adresse : Sorte::code, !point) || l.texte.empty()) return false;
    r += l.texte;
    return true;
}

bool lireLettresDeCode(const AnnexeLangue &annexe, std::string_view lettres, std::string &r)
{
    Lecture l(annexe, true);
    if (!l.lettres(lettres, Sorte::code)) return false;
    r += l.texte;
    return true;
}

} // namespace vocane
