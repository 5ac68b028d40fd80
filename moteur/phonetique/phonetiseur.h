// The translator: marked text to phoneme string, either read as phonetic
// notation or normalised and then translated by the letter-to-sound rules
// of the language table, with numbers read aloud by the number reader.
//
// The phoneme string holds one byte per code, the code plus 65 (modulo 256);
// a word mark becomes the byte 95 (code 30); a NUL ends it (the codes:
// formats/codes_phonemes.h).
//
// The language table is untrusted: rule offsets are file offsets, every read
// of rule data is checked against the loaded body, and the work of one
// translation is bounded by a budget of steps proportional to the text
// length times the body size. Reading outside the body, a number word that
// runs off the body without its end byte, and a spent budget all end the
// translation cleanly with what it has produced so far.
#ifndef VOCANE_PHONETISEUR_H
#define VOCANE_PHONETISEUR_H

#include "commun/reglages.h"
#include "donnees/table_langue.h"
#include "formats/annexe_format.h"
#include "formats/codes_phonemes.h"

#include <cstdint>

namespace vocane {

// Trace of the rule engine: what the observer is told.
enum class EvenementTrace : uint8_t {
    regleExacte, // a rule matched the current character exactly (offset: the rule's first byte)
    regleClasse, // a rule matched by its class byte (offset: the rule's first byte)
    regleBavard, // a class-1 or class-2 rule matched through modeBavard (offset: the rule's first byte)
    nombre,      // a number was read (offset: the rule list chosen after it)
};

// Observer of the trace: a plain function and its context, both null by
// default. With a null function nothing is called and nothing is computed.
// Offsets are file offsets of Vocane.tab.
using ObservateurTrace = void (*)(void *contexte, EvenementTrace evenement, int32_t decalage);

class Phonetiseur {
public:
    // Translates with the given language table (which must outlive it) and
    // reading modes.
    explicit Phonetiseur(const TableLangue &table, const Reglages &reglages = Reglages{})
        : table_(table), reglages_(reglages)
    {
    }

    // Entry points of the speaking thread. The two-argument forms write
    // into buffers of the sizes of Tampons::texte (normaliser) and
    // Tampons::phonemes (lirePhonetique, appliquerRegles); the others take the
    // capacity of sortie in bytes, terminator included.
    void lirePhonetique(const uint8_t *texte, uint8_t *sortie);
    void normaliser(const uint8_t *texte, uint8_t *sortie);
    void appliquerRegles(const uint8_t *texte, uint8_t *sortie);
    void lirePhonetique(const uint8_t *texte, uint8_t *sortie, int32_t capacite);
    void normaliser(const uint8_t *texte, uint8_t *sortie, int32_t capacite);
    void appliquerRegles(const uint8_t *texte, uint8_t *sortie, int32_t capacite);

    // Installs (or, with null, removes) the trace observer.
    void observer(ObservateurTrace fonction, void *contexte)
    {
        observateur_ = fonction;
        contexteObservateur_ = contexte;
    }

    // The last translation: the bytes written before its NUL, and whether it
    // was cut short (table data outside the body, budget spent, a bound met).
    int32_t longueurEcrite() const { return longueur; }
    bool interrompue() const { return interrompu; }

    // A lexicon word's passage holds at most this many bytes between its
    // first byte and its end (codes, and a liaison with its code).
    static constexpr int32_t LONGUEUR_PASSAGE_MAX = annexe::LEXIQUE_CODES_MAX + 2;
    static constexpr uint8_t CLASSE_VOYELLE = 4, CLASSE_CONSONNE = 5;

    // Bounds of the output, so that a request's speech is bounded by its
    // text whatever the table holds. The French table's longest run of
    // codes that the rules emit without reading further into the text
    // (backtracks read characters again) is 18, and its longest number word
    // 9 codes: a table that goes past about four times that has a rule that
    // loops. The translation then ends, without the runaway codes.
    static constexpr int32_t CODES_MORCEAU_MAX = 64;
    static constexpr int32_t CODES_MOT_MAX = 32;
    // The longest such run in the last translation by the rules (for the
    // tests that hold the French table well inside the bound).
    int32_t plusLongMorceau() const { return plusLongMorceau_; }

private:
    friend struct EssaiPhonetiseur; // the tests of the two primitives below

    // Primitives shared by the rule engine and the number reader.
    // Reads the next character into caractere and its class into classe,
    // appending the byte 95 for every word mark passed; 0 at the end.
    uint8_t caractereSuivant();
    // Emits one code, preceded by the pending code when the two lie on
    // different sides of the boundary between 9 and 10; clears the pending
    // code.
    void emettreCode(int8_t code);
    // Appends one byte while the output has room (limite bytes).
    void ajouter(uint8_t octet);

    // Number reader: reads the digits at the current character, says them,
    // chooses the rule list that follows and reads the character after.
    void lireNombre();
    void choisirSuiteNombre(int compte);
    // Emits a number word (file offset): its codes up to the byte 80, then
    // leaves the byte after the 80 as the pending code.
    void emettreMot(int32_t mot);

    // State, set by every entry point before use.
    const uint8_t *entree = nullptr; // the text being read, NUL-terminated
    uint8_t *sortie = nullptr;       // the output being written
    int32_t limite = 0;              // bytes the output may hold before its NUL
    int32_t position = 0;            // index in entree of the next byte to read
    int32_t longueur = 0;            // bytes written to sortie
    // Word marks passed but not yet written (rule engine only, see
    // caractereSuivant); saved and restored wherever position and longueur are.
    int32_t marquesDifferees = 0;
    uint8_t caractere = 0;     // the character read last
    uint8_t classe = 0;        // its class, as the rules see it
    int8_t codeEnAttente = 0;  // 0 none; > 0 a pending code; < 0 the end
    int32_t regle = 0;         // file offset of the next rule byte
    uint8_t chiffres[12] = {}; // digits of the number being read

    // Bound of the work: steps left, and whether the translation was cut
    // short (table data outside the body, budget spent, a bound below met).
    int64_t pasRestants = 0;
    bool interrompu = false;
    int32_t plusLongMorceau_ = 0;

    // The state saved at the last exact match, for backtracking.
    struct EtatRetour {
        uint8_t caractere;
        uint8_t classe;
        int32_t position;
        int32_t longueur;
        int32_t marques;
        int32_t regle; // byte after the matched first byte; SANS_REGLE before any match
    };
    static constexpr int32_t SANS_REGLE = -1;

    void commencer(const uint8_t *texte, uint8_t *sortieTexte, int32_t capacite);
    void terminer() { sortie[longueur] = 0; }
    // Writes the word marks passed since the last search of a rule.
    void ecrireMarques()
    {
        for (; marquesDifferees > 0; --marquesDifferees) ajouter(codes::OCTET_MARQUE_MOT);
    }
    bool differerMarques_ = false;
    void interrompre()
    {
        interrompu = true;
        codeEnAttente = -1;
    }
    // Reads the byte of rule data at x, charging one step; false (and the
    // translation cut short) when x is outside the body or the budget is spent.
    bool lireDonnee(int32_t x, uint8_t &octet);
    void tracer(EvenementTrace evenement, int32_t decalage) const
    {
        if (observateur_ != nullptr) [[unlikely]]
            observateur_(contexteObservateur_, evenement, decalage);
    }

    // Steps of the rule engine; each returns false when the translation ends.
    bool chercherRegle(int16_t bavard);
    bool emettreSuite();
    bool finirMorceau();
    bool suivreChaine(bool &reussie);
    void regarderClasseCinq();
    void revenir();
    bool lirePassage(int32_t table);
    // The table has a lexicon whose passages the text may hold.
    bool passages_ = false;

    EtatRetour retour_{};
    bool reclassement_ = false;
    // Where the current run of codes emitted without reading further
    // started: the furthest read position, and the output length to go back
    // to if it runs away.
    int32_t positionMorceau_ = -1;
    int32_t longueurMorceau_ = 0;
    int32_t codesMorceau_ = 0;
    ObservateurTrace observateur_ = nullptr;
    void *contexteObservateur_ = nullptr;
    const TableLangue &table_;
    Reglages reglages_;
};

} // namespace vocane

#endif
