// The letter-to-sound rule engine: an interpreter of the rule lists of the
// language table. At every moment there is a current character, read but
// not consumed, and a current rule list that tests it; the first matching
// rule emits codes and its control byte says how to go on.
//
// The rules' bytes are laid out in formats/table_format.h.
#include "phonetiseur.h"

#include "commun/passage_lexique.h"
#include "commun/tampons.h"
#include "donnees/table_langue.h"
#include "formats/table_format.h"

#include <cstring>

namespace vocane {

namespace {

using format_table::CONTROLE_FIN;
using format_table::CONTROLE_LISTE;
using format_table::CONTROLE_SUITE;
constexpr uint8_t CLASSE_CHIFFRE = 8;
constexpr uint8_t CLASSE_LOOKAHEAD = 5;
constexpr uint8_t CLASSE_RECLASSEE = 6;

// Steps (bytes of rule data read, characters read) allowed for a text of n
// bytes: the whole body, plus a margin for tiny tables, for every
// character. A French table spends about 30 steps a character, so this is
// far above what a table that ends needs, and a bound (a few hundred
// million steps at most) on one that does not.
int64_t budgetPour(int64_t n, int32_t tailleCorps)
{
    return (n + 1) * (static_cast<int64_t>(tailleCorps) + 256);
}

} // namespace

void Phonetiseur::appliquerRegles(const uint8_t *texte, uint8_t *s, int32_t capacite)
{
    if (capacite < 1) return;
    const int16_t bavard = reglages_.modeBavard();
    commencer(texte, s, capacite);
    codeEnAttente = 0;
    reclassement_ = false;
    // The mark after a word's last letter is passed when that letter is
    // consumed, which happens before its sounds are emitted (an exact match
    // consumes, then emits; a list entered at an 80 control emits the
    // consumed letter's sounds in its next rule). Written at once, it would
    // tell the generator, and the host's word index, that the word is over
    // while its last sounds are still to come. Marks are held back and
    // written at the next 80 control, when the piece of text that read past
    // them has been emitted whole, and at the end.
    differerMarques_ = true;
    if (!table_.chargee()) {
        terminer();
        return;
    }
    const auto n = static_cast<int64_t>(std::strlen(reinterpret_cast<const char *>(texte)));
    pasRestants = budgetPour(n, table_.tailleCorps);
    // The output is bounded by the text: OCTETS_PAR_CARACTERE_MAX bytes a
    // byte, twice what the French table needs anywhere.
    if (n * OCTETS_PAR_CARACTERE_MAX < limite) limite = static_cast<int32_t>(n * OCTETS_PAR_CARACTERE_MAX);
    positionMorceau_ = -1;
    codesMorceau_ = 0;
    plusLongMorceau_ = 0;

    // The text is read as if a space came before it.
    regle = table_.reglesPour(' ');
    if (caractereSuivant() == 0) {
        ecrireMarques();
        terminer();
        return;
    }
    // Before the first exact match there is nowhere to resume: a follow
    // string that fails then restores this state and ends the translation.
    retour_ = {caractere, classe, position, longueur, marquesDifferees, SANS_REGLE};

    // Each turn: search the current list, then emit until a control byte
    // hands back to the search (or ends).
    while (chercherRegle(bavard) && emettreSuite() && codeEnAttente >= 0) {}
    ecrireMarques();
    terminer();
}

bool Phonetiseur::chercherRegle(int16_t bavard)
{
    for (;;) {
        const int32_t debut = regle;
        uint8_t x;
        if (!lireDonnee(regle++, x)) return false;
        if (x == caractere) {
            retour_ = {caractere, classe, position, longueur, marquesDifferees, regle};
            tracer(EvenementTrace::regleExacte, debut);
            caractereSuivant();
            return true;
        }
        const int8_t sx = static_cast<int8_t>(x);
        if (sx >= 0 && sx <= 8 && classe <= sx) {
            tracer(EvenementTrace::regleClasse, debut);
            return true;
        }
        if ((x == 1 && bavard != 0) || (x == 2 && bavard == 1)) {
            tracer(EvenementTrace::regleBavard, debut);
            return true;
        }
        // Skip the rule: its codes, its control byte and the operand.
        uint8_t y;
        do {
            if (!lireDonnee(regle++, y)) return false;
        } while (static_cast<int8_t>(y) < CONTROLE_FIN);
        regle += 2;
    }
}

bool Phonetiseur::emettreSuite()
{
    for (;;) {
        uint8_t y;
        if (!lireDonnee(regle++, y)) return false;
        const int8_t sy = static_cast<int8_t>(y);
        if (sy < CONTROLE_FIN) {
            // A run ends when the text is read further than ever before: a
            // backtrack reads characters again without ending it.
            if (position > positionMorceau_) {
                positionMorceau_ = position;
                longueurMorceau_ = longueur;
                codesMorceau_ = 0;
            }
            if (++codesMorceau_ > CODES_MORCEAU_MAX) {
                // A rule that loops: the codes since the last character
                // read are taken back and the translation ends.
                if (longueur > longueurMorceau_) longueur = longueurMorceau_;
                interrompre();
                return false;
            }
            if (codesMorceau_ > plusLongMorceau_) plusLongMorceau_ = codesMorceau_;
            emettreCode(sy);
            continue;
        }
        // A control byte: its operand is the file offset of the target.
        uint8_t bas, haut;
        if (!lireDonnee(regle, bas) || !lireDonnee(regle + 1, haut)) return false;
        regle = static_cast<int16_t>(static_cast<uint16_t>(bas | (haut << 8)));
        switch (sy) {
        case CONTROLE_LISTE:
            return true;
        case CONTROLE_FIN:
            ecrireMarques();
            return finirMorceau();
        case CONTROLE_SUITE: {
            bool reussie = false;
            if (!suivreChaine(reussie)) return false;
            if (!reussie) return true; // backtracked: search again
            break;                     // emission goes on after the string
        }
        default:
            break; // 83..127: a shared tail
        }
    }
}

bool Phonetiseur::finirMorceau()
{
    uint8_t p;
    if (!lireDonnee(regle, p)) return false;
    if (static_cast<int8_t>(p) > 0) codeEnAttente = static_cast<int8_t>(p);
    ++regle;

    if (caractere == 0) {
        // The end of the text: a pending code is never written.
        codeEnAttente = -1;
        return true;
    }
    if (classe == CLASSE_CHIFFRE) {
        lireNombre();
        return !interrompu;
    }
    if (!table_.dansCorps(regle, 2)) {
        interrompre();
        return false;
    }
    if (passages_ && passage::debut(caractere)) return lirePassage(regle);
    regle = table_.reglesSelon(regle, caractere);
    if (regle == table_.reglesPour(caractere) && classe == CLASSE_LOOKAHEAD) regarderClasseCinq();
    caractereSuivant();
    if (reclassement_) {
        if (classe == CLASSE_LOOKAHEAD)
            classe = CLASSE_RECLASSEE;
        else
            reclassement_ = false;
    }
    return true;
}

bool Phonetiseur::lirePassage(int32_t table)
{
    // A word of the lexicon: its codes are said as they are, then the text
    // goes on as after a word, with the list that follows a space in the
    // table that the rule named. A word that starts as a consonant does
    // not take the liaison of the word before it.
    if (caractere == passage::DEBUT_CONSONNE) codeEnAttente = 0;
    int8_t liaison = 0;
    for (int32_t n = 0; n <= LONGUEUR_PASSAGE_MAX; ++n) {
        const uint8_t b = entree[position];
        if (b == 0) break;
        ++position;
        if (b == passage::FIN) break;
        if (b == passage::LIAISON) {
            const uint8_t l = entree[position];
            if (l != 0 && l != passage::FIN) {
                liaison = static_cast<int8_t>(l - codes::DECALAGE_CODE);
                ++position;
            }
            continue;
        }
        const int code = b - codes::DECALAGE_CODE;
        if (annexe::codeLexique(code)) emettreCode(static_cast<int8_t>(code));
    }
    if (--pasRestants < 0) {
        interrompre();
        return false;
    }
    positionMorceau_ = position;
    longueurMorceau_ = longueur;
    codesMorceau_ = 0;
    regle = table_.reglesSelon(table, ' ');
    reclassement_ = false;
    caractereSuivant();
    if (liaison > 0) codeEnAttente = liaison;
    return true;
}

void Phonetiseur::regarderClasseCinq()
{
    // Looks past the run of class-5 characters that starts here: unless a
    // class-3 or class-4 character follows it, the rest of the run is seen
    // as class 6. Word marks passed on the way are taken out again. The
    // place to come back to is kept here, apart from the backtracking
    // state, so that a later backtrack restores a character and a position
    // that belong together.
    const int32_t positionAvant = position;
    const int32_t longueurAvant = longueur;
    const int32_t marquesAvant = marquesDifferees;
    do {
        caractereSuivant();
    } while (classe == CLASSE_LOOKAHEAD);
    reclassement_ = classe != 3 && classe != 4;
    position = positionAvant;
    longueur = longueurAvant;
    marquesDifferees = marquesAvant;
}

bool Phonetiseur::suivreChaine(bool &reussie)
{
    // The terminator is tested before the comparison, so a follow string
    // never matches the end of the text.
    for (;;) {
        uint8_t b;
        if (!lireDonnee(regle, b)) return false;
        if (b == 0) {
            ++regle;
            reclassement_ = false;
            reussie = true;
            return true;
        }
        if (b != caractere) break;
        ++regle;
        caractereSuivant();
    }
    revenir();
    reussie = false;
    return !interrompu;
}

void Phonetiseur::revenir()
{
    // Back to the last exact match: what was emitted and read since is
    // undone, and the search resumes four bytes after the matched rule's
    // first byte. The pending code and reclassement stay as they are.
    caractere = retour_.caractere;
    classe = retour_.classe;
    position = retour_.position;
    longueur = retour_.longueur;
    marquesDifferees = retour_.marques;
    if (retour_.regle == SANS_REGLE) {
        interrompre();
        return;
    }
    regle = retour_.regle + 3;
}

} // namespace vocane
