// The language table Vocane.tab: a 61-byte header of offsets and a body that
// holds character folding and classes, the phonetic-input tables, number
// words, rule lists, the volume, rate and pitch tables and the generator's
// grids and segment lists.
//
// Positions are file offsets (counted from the first byte of the file,
// header included), as the file itself stores them. The file is untrusted:
// every read of the body goes through octet()/mot(), which answer 0 for a
// position outside the loaded body, so no lookup can read outside it.
// Lookups that lead to number words, rule lists or segment lists answer a
// file offset, not a pointer; callers walk it with octet() and dansCorps().
#ifndef VOCANE_TABLE_LANGUE_H
#define VOCANE_TABLE_LANGUE_H

#include "annexe_langue.h"
#include "formats/table_format.h"

#include <cstdint>
#include <cstdio>

namespace vocane {

class TableLangue {
public:
    static constexpr int TAILLE_ENTETE = format_table::TAILLE_ENTETE;

    // Loads the named file. A missing file, one that ends inside its header
    // or body, or one that fails the checks of verifierTable, leaves the
    // table empty (chargee() false): every lookup then answers 0 and the
    // translator produces nothing. raisonRefus() then says why.
    void chargerTable(const char *nom);
    // Why the last load left the table empty, with the file offset at fault
    // when there is one ("" after a good load).
    const char *raisonRefus() const { return raison_; }
    // Releases the body.
    void liberer();
    bool chargee() const { return corps_ != nullptr; }

    // Bounded reads at file offset x.
    bool dansCorps(int32_t x, int32_t n = 1) const
    {
        return x >= TAILLE_ENTETE && n >= 0 &&
               static_cast<int64_t>(x) + n <= static_cast<int64_t>(TAILLE_ENTETE) + tailleCorps;
    }
    uint8_t octet(int32_t x) const { return dansCorps(x) ? corps_[x - TAILLE_ENTETE] : 0; }
    // Little-endian signed 16-bit word at x (0 if any byte is outside).
    int16_t mot(int32_t x) const
    {
        if (!dansCorps(x, 2)) return 0;
        const uint8_t *p = corps_ + (x - TAILLE_ENTETE);
        return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    }
    // File offset one past the last byte of the body.
    int32_t finCorps() const { return TAILLE_ENTETE + tailleCorps; }

    // Character lookups.
    uint8_t plierCaractere(uint8_t ch) const;
    uint8_t classeCaractere(uint8_t ch) const;
    uint8_t codePhonetique(uint8_t ch) const; // codes::CODE_IGNORE: no phoneme

    // Number words (file offsets of the words).
    int32_t motChiffre(int8_t ch) const { return mot(debutChiffres + 2 * (ch - 48)); }
    int32_t motDizaine(int8_t ch) const { return mot(debutDizaines + 2 * (ch - 49)); }
    int32_t motPuissance(uint16_t n) const { return mot(debutPuissances + 2 * n); }
    int32_t motZero() const { return debutZero; }
    int32_t motUn() const { return debutUn; }
    int32_t motCent() const { return debutCent; }
    int32_t motCentMultiple() const { return debutCentMultiple; }

    // Value tables, in thousandths; called with step - 10, - 3 and - 6.
    int16_t valeurVolume(int8_t n) const { return mot(debutVolumes + 2 * (n + 10)); }
    int16_t valeurDebit(int8_t n) const { return mot(debutDebits + 2 * (n + 3)); }
    int16_t valeurHauteur(int8_t n) const { return mot(debutHauteurs + 2 * (n + 6)); }

    // Generator tables.
    uint8_t classePhoneme(uint16_t code) const { return octet(debutClassesPhonemes + code); }
    uint8_t listeEntree(int8_t a, int8_t b) const
    {
        return octet(debutListesEntree + format_table::NOMBRE_CLASSES * a + b);
    }
    uint8_t segmentEntree(uint16_t code) const { return octet(debutSegmentsEntree + code); }
    uint8_t listeTransition(int8_t a, int8_t b) const
    {
        return octet(debutListesTransition + format_table::NOMBRE_CLASSES * a + b);
    }
    uint8_t segmentTransition(int8_t a, int8_t b) const
    {
        return octet(debutSegmentsTransition + format_table::COLONNES_TRANSITION * a + b);
    }
    uint8_t listeTenue(int8_t a, int8_t b) const
    {
        return octet(debutListesTenue + format_table::NOMBRE_CLASSES * a + b);
    }
    uint8_t segmentTenue(uint16_t code) const { return octet(debutSegmentsTenue + code); }
    // File offset of segment list n.
    int32_t listeSegments(int16_t n) const { return debutListes + mot(debutIndexListes + 2 * n); }

    // Rule lists (file offsets).
    int32_t reglesPour(uint8_t ch) const { return mot(debutRegles + 2 * (ch - 32)); }
    int32_t cible(int32_t x) const { return mot(x); }
    int32_t reglesSelon(int32_t x, uint8_t ch) const { return mot(mot(x) + 2 * (ch - 32)); }
    int32_t reglesApresHuit() const { return debutReglesHuit; }
    int32_t reglesApresSixDix() const { return debutReglesSixDix; }
    int32_t reglesApresNombre() const { return debutReglesNombre; }

    // Header, in file order.
    int16_t tailleEntete = -1;
    int16_t debutPliage = 0, debutClasses = 0, debutLettres = 0, debutSignes = 0;
    int16_t reserve1 = 0, reserve2 = 0;
    int16_t debutChiffres = 0, debutDizaines = 0, debutPuissances = 0;
    int16_t debutZero = 0, debutUn = 0, debutCent = 0, debutCentMultiple = 0;
    int16_t debutVolumes = 0, debutDebits = 0, debutHauteurs = 0;
    int16_t debutClassesPhonemes = 0, debutListesEntree = 0, debutSegmentsEntree = 0;
    int16_t debutListesTransition = 0, debutSegmentsTransition = 0;
    int16_t debutListesTenue = 0, debutSegmentsTenue = 0;
    int16_t debutListes = 0, debutIndexListes = 0;
    int16_t debutRegles = 0, debutReglesHuit = 0, debutReglesSixDix = 0, debutReglesNombre = 0;
    int16_t tailleCorps = 0;
    uint8_t caractereRepetition = 0;

    // What follows the body, when the table carries an annex (none: empty).
    AnnexeLangue annexe;

    // Bounds the loader holds the data to. A sub-table whose header offset
    // is 0 is absent (its lookups answer 0); any other offset must hold the
    // whole sub-table inside the body. Rate and pitch values are kept in a
    // range where a phoneme lasts a bounded time (the voice's own run from
    // 620 to 1900 and from 707 to 1366); a segment list reached by the
    // grids must end its head and its tail within a bounded number of
    // elements (the voice's longest part has 4).
    static constexpr int16_t DEBIT_MIN = 250, DEBIT_MAX = 8000;
    static constexpr int16_t HAUTEUR_MIN = 250, HAUTEUR_MAX = 8000;
    static constexpr int ELEMENTS_LISTE_MAX = 32;

private:
    void chargerAnnexe(std::FILE *f);
    // Checks the loaded header and body against what the lookups, the
    // translator and the generator do with them; false with raison_ set.
    bool verifierTable();
    void refuser(const char *format, ...) __attribute__((format(printf, 2, 3)));
    char raison_[160] = {};
    uint8_t *corps_ = nullptr; // the body; file offset x is corps_[x - 61]
};

} // namespace vocane

#endif
