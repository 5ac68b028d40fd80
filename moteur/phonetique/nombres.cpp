// Number reading: up to twelve digits said as a French number with the
// number words of the language table, then the choice of the rule list
// that the rule engine goes on with, from the last two digits.
//
// Groups: a number of N = 3 × G + g digits (g from 1 to 3) is said as a
// first group of g digits and G groups of three, each group followed by its
// power word (thousand, million, billion). With modeCompta on, a space may
// separate groups of exactly three digits inside one number.
#include "phonetiseur.h"

#include "donnees/table_langue.h"
#include "formats/codes_phonemes.h"
#include "formats/table_format.h"

namespace vocane {

namespace {

constexpr uint8_t CLASSE_CHIFFRE = 8;
using format_table::CONTROLE_FIN;
constexpr int AUCUN = -1; // a digit before the first one stored

// Codes that the reader emits itself.
// CODE_ET with a pause: "et" before a final 1 (21, 31 ... 71); a silence
// before the 1 of 81; CODE_LIAISON_VINGT: the t of vingt before its units;
// CODE_APRES_CINQ: after a final 5.
using namespace codes;

bool dixSeptNeuf(int t)
{
    return t == '1' || t == '7' || t == '9';
}

} // namespace

void Phonetiseur::emettreMot(int32_t mot)
{
    uint8_t b;
    if (!lireDonnee(mot, b) || b == CONTROLE_FIN) return; // an empty word keeps the pending code
    int32_t codes = 0;
    do {
        if (++codes > CODES_MOT_MAX) {
            interrompre(); // no number word is that long
            return;
        }
        emettreCode(static_cast<int8_t>(b));
        if (!lireDonnee(++mot, b)) return;
    } while (b != CONTROLE_FIN);
    if (!lireDonnee(mot + 1, b)) return;
    codeEnAttente = static_cast<int8_t>(b);
}

void Phonetiseur::lireNombre()
{
    // Collecting the digits.
    int n = 0;      // digits stored
    int g = 0;      // digits in the current group
    int G = 0;      // complete groups before it
    int e = 0;      // digits since the start or the last accepted space
    bool S = false; // a space was accepted
    struct {
        int G, g;
        int32_t position, longueur, marques;
    } R{};                                // state at the last accepted space
    int32_t p0 = position, l0 = longueur; // just before the character after the last digit was read
    int32_t m0 = marquesDifferees;

    auto finDernierChiffre = [&] { // E1
        position = p0;
        longueur = l0;
        marquesDifferees = m0;
    };
    auto finDernierEspace = [&] { // E2
        G = R.G;
        g = R.g;
        position = R.position;
        longueur = R.longueur;
        marquesDifferees = R.marques;
    };
    // Where to end when the digits after the last accepted space do not
    // form a group of their own.
    auto finSelonEspace = [&] {
        if (S)
            finDernierEspace();
        else
            finDernierChiffre();
    };

    for (;;) {
        if (classe != CLASSE_CHIFFRE) { // only right after an accepted space with modeCompta on
            finSelonEspace();
            break;
        }
        if (g == 3) {
            if (G == 3) { // twelve digits
                finSelonEspace();
                break;
            }
            g = 1;
            ++G;
        } else {
            ++g;
        }
        chiffres[n++] = caractere;
        p0 = position;
        l0 = longueur;
        m0 = marquesDifferees;
        ++e;
        caractereSuivant();
        if (reglages_.modeCompta() == 0) continue;

        if (caractere == ' ') {
            if (e == 3 || (!S && e < 3)) {
                R = {G, g, p0, l0, m0};
                e = 0;
                S = true;
                caractereSuivant();
                continue;
            }
            finSelonEspace();
            break;
        }
        if (classe == CLASSE_CHIFFRE) continue;
        if (e == 3 || !S)
            finDernierChiffre();
        else
            finDernierEspace();
        break;
    }

    // Saying the digits.
    const TableLangue &t = table_;
    auto C = [&](int k) { emettreMot(t.motChiffre(static_cast<int8_t>('0' + k))); };
    auto D = [&](uint8_t d) { emettreMot(t.motDizaine(static_cast<int8_t>(d))); };
    auto P = [&](int k) { emettreMot(t.motPuissance(static_cast<uint16_t>(k))); };
    auto chiffre = [&](int k) { return k >= 0 ? static_cast<int>(chiffres[k]) : AUCUN; };

    int i = 0;
    // Leading zeros, each said with the zero word.
    while (chiffres[i] == '0') {
        emettreMot(t.motZero());
        if (interrompu) return;
        --g;
        ++i;
        if (g == 0) {
            if (G == 0) { // every digit was a zero
                choisirSuiteNombre(i);
                return;
            }
            g = 3;
            --G;
        }
    }
    while (!interrompu && i < 12) {
        const uint8_t d = chiffres[i++];
        if (g == 3) { // hundreds
            g = 2;
            if (d == '1') {
                emettreMot(t.motCent());
            } else if (d != '0') {
                C(d - '0');
                emettreMot(t.motCentMultiple());
            }
        } else if (g == 2) { // tens; the units step says 10 to 16
            g = 1;
            const int u = i < 12 ? chiffres[i] : AUCUN;
            if (d != '0' && !(d == '1' && u < '7')) {
                D(d);
                if (d == '2' && u > '0') emettreCode(CODE_LIAISON_VINGT);
                if ((d == '7' || d == '9') && u >= '7') D('1');
            }
        } else { // units
            const int dizaine = chiffre(i - 2);
            const int centaine = chiffre(i - 3);
            if (d == '1' && dizaine >= '2' && dizaine <= '7') {
                emettreCode(CODE_ET);
                emettreCode(CODE_PAUSE);
            } else if (d == '1' && dizaine == '8') {
                emettreCode(CODE_SILENCE);
            }
            if (dixSeptNeuf(dizaine) && d >= '0' && d <= '6') {
                C(10 + d - '0');
            } else if (i == 1 || (dizaine == '0' && centaine == '0')) {
                if (d != '1')
                    C(d - '0');
                else if (G != 1)
                    emettreMot(t.motUn()); // a lone 1 before the thousands is not said
            } else {
                C(d - '0');
            }
            if (G == 0) break;
            --G;
            g = 3;
            if (!(d == '0' && dizaine == '0' && centaine == '0')) P(G); // a group 000 has no power word
        }
    }
    if (interrompu) return;
    choisirSuiteNombre(i);
}

void Phonetiseur::choisirSuiteNombre(int compte)
{
    const uint8_t d = chiffres[compte - 1];
    const int t = compte >= 2 ? chiffres[compte - 2] : AUCUN;
    const TableLangue &table = table_;
    if (d == '8') {
        regle = table.reglesApresHuit();
    } else {
        if (!dixSeptNeuf(t) && d == '5') emettreCode(CODE_APRES_CINQ);
        if (dixSeptNeuf(t))
            regle = d == '0' ? table.reglesApresSixDix() : table.reglesApresNombre();
        else
            regle = d == '6' ? table.reglesApresSixDix() : table.reglesApresNombre();
    }
    tracer(EvenementTrace::nombre, regle);
    caractereSuivant();
}

} // namespace vocane
