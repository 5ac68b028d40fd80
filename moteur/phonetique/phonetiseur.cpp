// The translator's primitives (reading, emitting, appending) and the two
// single-pass operations on the marked text: phonetic input and
// normalisation.
#include "phonetiseur.h"

#include "commun/tampons.h"
#include "donnees/table_langue.h"
#include "formats/codes_phonemes.h"

#include "commun/marques_mots.h"
#include "commun/passage_lexique.h"

#include <cstring>

namespace vocane {

namespace {

using namespace codes;

// Bytes of the decimal form of n (n >= 1).
int chiffresDecimaux(int32_t n)
{
    int k = 1;
    while (n >= 10) {
        n /= 10;
        ++k;
    }
    return k;
}

} // namespace

void Phonetiseur::lirePhonetique(const uint8_t *texte, uint8_t *s)
{
    lirePhonetique(texte, s, TAILLE_TAMPON_PHONEMES);
}

void Phonetiseur::normaliser(const uint8_t *texte, uint8_t *s)
{
    normaliser(texte, s, TAILLE_TAMPON_TEXTE);
}

void Phonetiseur::appliquerRegles(const uint8_t *texte, uint8_t *s)
{
    appliquerRegles(texte, s, TAILLE_TAMPON_PHONEMES);
}

void Phonetiseur::commencer(const uint8_t *texte, uint8_t *sortieTexte, int32_t capacite)
{
    entree = texte;
    sortie = sortieTexte;
    limite = capacite - 1;
    position = 0;
    longueur = 0;
    marquesDifferees = 0;
    differerMarques_ = false;
    interrompu = false;
    passages_ = table_.annexe.lexiqueActif();
}

void Phonetiseur::ajouter(uint8_t octet)
{
    if (longueur < limite) sortie[longueur++] = octet;
}

uint8_t Phonetiseur::caractereSuivant()
{
    uint8_t c;
    for (;;) {
        c = entree[position];
        caractere = c;
        if (c != 0) ++position;
        // A word mark is never a character: it goes to the output at once,
        // or, for the rule engine, once the codes of the rule that read
        // past it are out (see appliquerRegles).
        if (c == MARQUE_1 && entree[position] == MARQUE_2) {
            if (differerMarques_)
                ++marquesDifferees;
            else
                ajouter(OCTET_MARQUE_MOT);
            ++position;
            continue;
        }
        break;
    }
    classe = table_.classeCaractere(c);
    // The first byte of a lexicon word's passage is a letter for the rules
    // of the word before it: a vowel, or a consonant.
    if (passages_ && passage::debut(c)) classe = c == passage::DEBUT_VOYELLE ? CLASSE_VOYELLE : CLASSE_CONSONNE;
    --pasRestants;
    return c;
}

void Phonetiseur::emettreCode(int8_t code)
{
    const int8_t m = codeEnAttente;
    if (m > 0 &&
        ((m < PREMIERE_CONSONNE && code >= PREMIERE_CONSONNE) || (m >= PREMIERE_CONSONNE && code < PREMIERE_CONSONNE)))
        ajouter(static_cast<uint8_t>(m + DECALAGE_CODE));
    // code + 65 modulo 256: the codes 128..255 (negative) wrap round.
    ajouter(static_cast<uint8_t>(code + DECALAGE_CODE));
    codeEnAttente = 0;
}

bool Phonetiseur::lireDonnee(int32_t x, uint8_t &octet)
{
    if (--pasRestants < 0 || !table_.dansCorps(x)) {
        interrompre();
        return false;
    }
    octet = table_.octet(x);
    return true;
}

void Phonetiseur::lirePhonetique(const uint8_t *texte, uint8_t *s, int32_t capacite)
{
    if (capacite < 1) return;
    commencer(texte, s, capacite);
    if (table_.chargee()) {
        // With a sentence melody, . ? ! ; write its pause codes, so that a
        // melody can be written by hand; otherwise they are ignored.
        const AnnexeLangue &a = table_.annexe;
        const bool melodie = a.melodie();
        const PausesMelodie pauses = a.pausesMelodie();
        const int codes[4] = {pauses.phrase, pauses.question, pauses.exclamation, pauses.virgule};
        while (caractereSuivant() != 0) {
            uint8_t k = table_.codePhonetique(table_.plierCaractere(caractere));
            if (k == CODE_IGNORE && melodie) {
                const char *p = std::strchr(".?!;", caractere);
                if (p != nullptr && caractere != 0) k = static_cast<uint8_t>(codes[p - ".?!;"]);
            }
            if (k != CODE_IGNORE) ajouter(static_cast<uint8_t>(k + DECALAGE_CODE));
        }
    }
    terminer();
}

void Phonetiseur::normaliser(const uint8_t *texte, uint8_t *s, int32_t capacite)
{
    if (capacite < 1) return;
    commencer(texte, s, capacite);
    if (!table_.chargee()) {
        terminer();
        return;
    }
    for (;;) {
        const uint8_t c = entree[position++];
        caractere = c;
        if (c == 0) break;
        // Word mark: both bytes or none.
        if (c == MARQUE_1 && entree[position] == MARQUE_2) {
            if (longueur < limite - 1) {
                sortie[longueur++] = MARQUE_1;
                sortie[longueur++] = MARQUE_2;
            }
            ++position;
            continue;
        }
        // A lexicon word's passage goes through as it is, up to its end.
        if (passages_ && passage::debut(c)) {
            int32_t fin = position;
            while (entree[fin] != 0 && entree[fin] != passage::FIN && fin - position <= LONGUEUR_PASSAGE_MAX) ++fin;
            if (entree[fin] == passage::FIN && longueur + (fin - position) + 2 <= limite) {
                sortie[longueur++] = c;
                while (position <= fin) sortie[longueur++] = entree[position++];
                continue;
            }
        }
        // A run of three or more identical raw bytes (33..127, not digits)
        // becomes count, repetition mark, folded character, space. The
        // second byte is looked at only when the first matched, so nothing
        // past the NUL is read.
        const bool repetable = c >= 33 && c <= 127 && !(c >= '0' && c <= '9');
        if (repetable && entree[position] == c && entree[position + 1] == c) {
            int32_t fin = position + 2;
            while (entree[fin] == c) ++fin;
            const int32_t n = fin - position + 1;
            const int nChiffres = chiffresDecimaux(n);
            // Room for up to five count digits and three bytes, as for any
            // text the engine accepts; a longer count needs its own room.
            if (longueur < limite - 7 && longueur + nChiffres + 3 <= limite) {
                int32_t reste = n;
                for (int k = nChiffres - 1; k >= 0; --k) {
                    sortie[longueur + k] = static_cast<uint8_t>('0' + reste % 10);
                    reste /= 10;
                }
                longueur += nChiffres;
                sortie[longueur++] = table_.caractereRepetition;
                sortie[longueur++] = table_.plierCaractere(c);
                sortie[longueur++] = ' ';
                position = fin;
                continue;
            }
        }
        caractere = table_.plierCaractere(c);
        ajouter(caractere);
    }
    terminer();
}

} // namespace vocane
