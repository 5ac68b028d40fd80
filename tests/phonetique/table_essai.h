// The standard test table: identity folding, a class per character, one
// default list per character, number words with telling codes, and a
// reader that turns a phoneme string back into those names.
//
// Default lists (the list entered after a character is consumed):
//   letter L    8, code of L, 80 {0, default table}   emits the letter's code
//   any other   8, 80 {0, default table}              emits nothing
// Codes: letters 'A'..'Z' are 128..153 (shown as a..z); number words are
// C[0..16] 40..56, Z 57, U 58, H1 59, Hn 60, D[1..9] 61..69, P[0..2] 70..72;
// the lists after a number emit 73 (>Huit), 74 (>SixDix) or 75 (>Nombre).
#ifndef VOCANE_TESTS_TABLE_ESSAI_H
#define VOCANE_TESTS_TABLE_ESSAI_H

#include "assembleur.h"

#include "interface/moteur.h"
#include "phonetique/phonetiseur.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace essai {

constexpr int REPETITION = 0xA0; // caractereRepetition of the test table
constexpr int CODE_LETTRE = 128; // code of 'A'

inline int codeLettre(char l)
{
    return CODE_LETTRE + (l - 'A');
}

class TableEssai {
public:
    using Etiquette = Assembleur::Etiquette;

    TableEssai()
    {
        defaut = a.etiquette();
        suite = a.etiquette();
        classes.fill(7);
        classes[' '] = 0;
        for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = 1;
        for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = 8;
        for (int k = 0; k < 17; ++k) motsC[k] = {40 + k, FIN, 0};
        for (int k = 0; k < 9; ++k) motsD[k] = {61 + k, FIN, 0};
    }

    // Runs after everything else, so that what it writes ends the body.
    void aLaFin(std::function<void(Assembleur &)> f) { fin_.push_back(std::move(f)); }

    // Starts a new list here and makes it the default list of ch.
    Etiquette listePour(int ch)
    {
        const Etiquette e = a.marque();
        listes[static_cast<std::size_t>(ch)] = e;
        return e;
    }

    // Writes the standard parts and loads the table.
    void charger()
    {
        a.repetition(REPETITION);
        // The record {0, default table} that every standard list ends with.
        a.placer(suite);
        a.enregistrement(0, defaut);

        a.entete(Champ::pliage, a.marque());
        for (int c = 123; c <= 255; ++c) a.octet(pliage[static_cast<std::size_t>(c - 123)].value_or(c));
        a.entete(Champ::classes, a.marque());
        for (int c = 32; c <= REPETITION; ++c) a.octet(classes[static_cast<std::size_t>(c)]);
        a.entete(Champ::lettres, a.marque());
        for (int l = 0; l < 26; ++l) a.octet(1 + l); // phonetic input: A is code 1
        a.entete(Champ::signes, a.marque());
        for (int k = 0; k < 23; ++k) a.octet(100 + k);

        // Number words and their offset tables.
        std::array<Etiquette, 17> c;
        std::array<Etiquette, 9> d;
        std::array<Etiquette, 3> p;
        for (int k = 0; k < 17; ++k) {
            c[k] = a.marque();
            for (int b : motsC[k]) a.octet(b);
        }
        for (int k = 0; k < 9; ++k) {
            d[k] = a.marque();
            for (int b : motsD[k]) a.octet(b);
        }
        for (int k = 0; k < 3; ++k) {
            p[k] = a.marque();
            a.motNombre({70 + k});
        }
        a.entete(Champ::zero, a.marque());
        a.motNombre({57});
        a.entete(Champ::un, a.marque());
        a.motNombre({58});
        a.entete(Champ::cent, a.marque());
        a.motNombre({59});
        a.entete(Champ::centMultiple, a.marque());
        a.motNombre({60});
        a.entete(Champ::chiffres, a.marque());
        for (auto e : c) a.adresse(e);
        a.entete(Champ::dizaines, a.marque());
        for (auto e : d) a.adresse(e);
        a.entete(Champ::puissances, a.marque());
        for (auto e : p) a.adresse(e);

        // Lists after a number.
        a.entete(Champ::huit, a.marque());
        a.regle(8, {73}, FIN, suite);
        a.entete(Champ::sixDix, a.marque());
        a.regle(8, {74}, FIN, suite);
        a.entete(Champ::nombre, a.marque());
        a.regle(8, {75}, FIN, suite);

        // Standard default lists, then the default table.
        const Etiquette muette = a.marque();
        a.regle(8, {}, FIN, suite);
        std::array<Etiquette, 26> lettres;
        for (int l = 0; l < 26; ++l) {
            lettres[l] = a.marque();
            a.regle(8, {CODE_LETTRE + l}, FIN, suite);
        }
        a.placer(defaut);
        a.entete(Champ::regles, defaut);
        for (int ch = 32; ch <= 255; ++ch) {
            const auto &propre = listes[static_cast<std::size_t>(ch)];
            if (propre)
                a.adresse(*propre);
            else if (ch >= 'A' && ch <= 'Z')
                a.adresse(lettres[ch - 'A']);
            else
                a.adresse(muette);
        }
        for (auto &f : fin_) f(a);
        a.charger();
    }

    Assembleur a;
    Etiquette defaut; // the default rule-list table
    Etiquette suite;  // the record {0, default table}
    std::array<uint8_t, 256> classes{};
    std::array<std::optional<int>, 133> pliage{};
    std::array<std::optional<Etiquette>, 256> listes{};
    std::array<std::vector<int>, 17> motsC; // the bytes of C[k]: codes, 80, pending code
    std::array<std::vector<int>, 9> motsD;  // the bytes of D[d], entry d - 1

private:
    std::vector<std::function<void(Assembleur &)>> fin_;
};

// A phoneme string in the names of the standard table, space-separated:
// "|" for a word mark, "(n)" for any other code n.
inline std::string lire(const uint8_t *s)
{
    std::string r;
    for (; *s != 0; ++s) {
        const int code = static_cast<uint8_t>(*s - 65);
        std::string nom;
        if (code == 30)
            nom = "|";
        else if (code >= 40 && code <= 56)
            nom = "C[" + std::to_string(code - 40) + "]";
        else if (code == 57)
            nom = "Z";
        else if (code == 58)
            nom = "U";
        else if (code == 59)
            nom = "H1";
        else if (code == 60)
            nom = "Hn";
        else if (code >= 61 && code <= 69)
            nom = "D[" + std::to_string(code - 60) + "]";
        else if (code >= 70 && code <= 72)
            nom = "P[" + std::to_string(code - 70) + "]";
        else if (code == 73)
            nom = ">Huit";
        else if (code == 74)
            nom = ">SixDix";
        else if (code == 75)
            nom = ">Nombre";
        else if (code >= CODE_LETTRE && code < CODE_LETTRE + 26)
            nom = std::string(1, static_cast<char>('a' + code - CODE_LETTRE));
        else
            nom = "(" + std::to_string(code) + ")";
        if (!r.empty()) r += ' ';
        r += nom;
    }
    return r;
}

// A word mark, to concatenate (a hex escape in a literal would swallow a
// following letter).
inline const std::string MARQUE = "\xF8\xED";

inline std::vector<uint8_t> octetsDe(const std::string &texte)
{
    std::vector<uint8_t> v(texte.begin(), texte.end());
    v.push_back(0);
    return v;
}

// Applies the rules of the loaded table to an already normalised text and
// reads the result back in the names of the standard table.
inline std::string traduire(const std::string &texte, int32_t capacite = 4096)
{
    const std::vector<uint8_t> entree = octetsDe(texte);
    std::vector<uint8_t> sortie(static_cast<std::size_t>(capacite), 0xCC);
    vocane::Phonetiseur p(vocane::moteur.table, vocane::moteur.reglages);
    p.appliquerRegles(entree.data(), sortie.data(), capacite);
    return lire(sortie.data());
}

// Sets modeBavard and modeCompta for one test and puts back the defaults.
struct Modes {
    Modes(int bavard, int compta)
    {
        vocane::moteur.reglages.fixerModeBavard(static_cast<int16_t>(bavard));
        vocane::moteur.reglages.fixerModeCompta(static_cast<int16_t>(compta));
    }
    ~Modes()
    {
        vocane::moteur.reglages.fixerModeBavard(0);
        vocane::moteur.reglages.fixerModeCompta(1);
    }
};

} // namespace essai

#endif
