// The waveform generator: turns a phoneme string into samples by playing,
// period after period, voice segments chosen by the language table's
// segment lists, cross-faded, scaled by the volume, high-pass filtered and
// clipped, to the WAVE stream and to the sound output.
//
// The phoneme string is NUL-terminated; each byte is 65 plus a code: 0..26
// and 29, 31 phonemes, 27 silence, 28 a pause, 30 a word mark.
//
// Two sides walk the same string and the same lists: side 0 (outgoing) is
// faded out over each period, side 1 (incoming) faded in. Each side has two
// voices: voice 1 walks the side's current list, voice 2 plays the tail of
// the list before it. One Generateur speaks one utterance.
//
// The data files are untrusted. List positions are file offsets into the
// language table and every list walk stops at the end of its body; a code
// the table cannot place (outside 0..31, or whose class is outside 0..9) is
// skipped; a segment number beyond the voice plays as silence; a zero or
// negative pitch or rate factor speaks nothing; a period of length 0 makes
// no sample but is charged as one, so time still moves on.
#ifndef VOCANE_GENERATEUR_H
#define VOCANE_GENERATEUR_H

#include "filtre.h"

#include "commun/partage.h"
#include "commun/reglages.h"
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"

#include <atomic>
#include <cstdint>

namespace vocane {

class SortieSon;
class SortieWave;
struct Melodie;

// Takes the samples of an utterance in place of the sound output and the
// WAVE stream (the sample interface): each period as it is made, and each
// word mark as the reader passes it.
class RecepteurEchantillons {
public:
    // false ends the utterance.
    virtual bool recevoir(const int16_t *echantillons, int nombre) = 0;
    // A word mark was read, before the samples of the period being made.
    virtual void marque() = 0;

protected:
    ~RecepteurEchantillons() = default;
};

class Generateur {
public:
    // Speaks with the given data files and settings; `partage` is where the
    // word counter, the stop flags and the current sound output are shared
    // with the other threads. All four must outlive the generator.
    Generateur(const TableLangue &table, const BaseSegments &voix, const Reglages &reglages, Partage &partage)
        : table_(table), voix_(voix), reglages_(reglages), partage_(partage)
    {
    }

    // Speaks one utterance: factors from the settings and the table, the
    // sound output when sortieSon is on, then period after period until the
    // string is spoken or the sound output refuses a sample (stop).
    void parler(const uint8_t *chaine);

    // The sentence melody of the string (melodie.h), when the table has one.
    // Without it the pitch and rate factors act alone, exactly as ever.
    const Melodie *melodie = nullptr;

    // When set, the samples go here only: neither sound output nor WAVE
    // stream, whatever the settings say; a stop request (arret) ends the
    // utterance after the current period.
    RecepteurEchantillons *recepteur = nullptr;
    // The utterance's WAVE stream, when it writes one (sortieWave on and no
    // receiver): each period is appended to it.
    SortieWave *wave = nullptr;

private:
    // The tests of the walk and of the periods reach the steps and the
    // state below through their own seam (tests/generation/essai_generateur.h).
    friend struct EssaiGenerateur;

    // One output period; false when the utterance is over or stopped.
    bool genererPeriode();
    // Contribution of one voice to sample j of the period, faded out
    // (outgoing side) or in (incoming side).
    int16_t echantillonSortant(int16_t j, const int8_t *echantillons, uint8_t longueur, uint8_t poids) const;
    int16_t echantillonEntrant(int16_t j, const int8_t *echantillons, uint8_t longueur, uint8_t poids) const;

    // The walk over the phoneme string and the segment lists.
    // Next phoneme code for a side at `position`, or 255 once the string is
    // exhausted (after one final 27).
    uint8_t lirePhoneme(int32_t &position, int8_t precedent);
    // Gives voice 1 of side s its next list; false when the string is over.
    bool choisirListe(int s);
    // Moves side s on by one element and sets the next period length;
    // false when both voices of the side were already silent.
    bool avancer(int s, bool avecTemps);
    // longueurPeriode from the weighted mean segment length of the four
    // voices, over the pitch factor, rounded; 0 when every weight is 0.
    void calculerLongueurPeriode();
    // Copies the walker state of the incoming side onto the outgoing side.
    void copierEntrant();
    // Sets up both sides on the first phoneme; false when there is none.
    bool demarrerMarche();
    // A phoneme code is 0..127 (a byte of the string minus 65, signed) and
    // its class must fit the 10-column grids. Codes of 32 and up are
    // phonemes that skip the transition list (its grid has 32 columns);
    // should the data give them one anyway, the lookup stays inside the
    // table's body and only picks a wrong segment.
    bool phonemePlacable(int8_t code) const;

    // Fields. Widths are those of the data they hold: they wrap as such.
    float facteurHauteur = 0; // period = segment length / facteurHauteur
    float facteurDebit = 0;   // time earned per output sample
    float facteurVolume = 0;
    int16_t avecSon = 0; // copies of the output switches at the start
    int16_t avecWave = 0;
    const uint8_t *chaine = nullptr;
    float creditTemps = 0;    // the incoming side moves on while >= 0
    float creditPause = 0;    // while > 0, time is charged here instead
    int32_t indexLecture = 0; // next byte of chaine to read
    int32_t positionPhoneme[2] = {};
    int8_t codePrecedent[2] = {};
    int8_t codeCourant[2] = {};
    uint8_t dernierCode = 0; // last code the reader returned, 255 at the end
    int8_t classePrecedente[2] = {};
    int8_t classeCourante[2] = {};
    uint8_t etape[2] = {}; // next list: 0 transition, 1 hold, 2 next phoneme's entry
    uint8_t voix1Active[2] = {};
    uint8_t voix2Active[2] = {};
    uint8_t segmentVoix1[2] = {};
    uint8_t segmentVoix2[2] = {};
    uint8_t baseVoix1[2] = {};
    uint8_t baseVoix2[2] = {};
    const int8_t *echantillonsVoix1[2] = {};
    const int8_t *echantillonsVoix2[2] = {};
    uint8_t longueurVoix1[2] = {};
    uint8_t longueurVoix2[2] = {};
    uint8_t longueurPeriode = 0;
    int32_t listeVoix1[2] = {}; // file offsets in the language table
    int32_t listeVoix2[2] = {};
    uint8_t poidsVoix1[2] = {};
    uint8_t poidsVoix2[2] = {};
    int16_t indexEchantillon = 0;
    EtatFiltre filtre; // the output filter, from silence at each utterance

    // When set, samples for the sound output go to this function instead of
    // a SortieSon, and parler creates none (the tests' stand-in device).
    bool (*pousserRemplacant)(int16_t echantillon) = nullptr;

    // The sound output side (sortie_generateur.cpp): releases any previous
    // stream, then with avecSon creates this utterance's one; false when it
    // cannot be used.
    bool ouvrirSortie();
    bool pousserSon(int16_t e); // false: playback has ended (stop)
    void viderSon();
    // With a melody: glides the pitch offset one step towards the target
    // of the incoming side's phoneme; the pitch factor the periods use.
    void suivreMelodie();
    double hauteurEffective() const { return melodie != nullptr ? multiplicateur_ : facteurHauteur; }
    void chargerSegmentVoix1(int s);
    void chargerSegmentVoix2(int s);

    const TableLangue &table_;
    const BaseSegments &voix_;
    const Reglages reglages_;
    Partage &partage_;
    SortieSon *sortie_ = nullptr; // the utterance's stream while avecSon
    double dixiemes_ = 0;         // melody: the pitch offset reached, tenths of a semitone
    double multiplicateur_ = 0;   // melody: facteurHauteur raised by that offset
    uint16_t sommes_[256] = {};   // the period's voice sums, modulo 2^16
    int16_t periode_[256] = {};   // the period's output samples
};

} // namespace vocane

#endif
