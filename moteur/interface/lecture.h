// One utterance from request to end: the request record, the speaking
// thread, the stop routine and the release of the sound output.
#ifndef VOCANE_LECTURE_H
#define VOCANE_LECTURE_H

#include <atomic>
#include <cstdint>

#include "generation/generateur.h"
#include "phonetique/phonetiseur.h"

namespace vocane {

// The receiver of a request of the sample interface: takes the samples and
// word marks in place of the sound output and the WAVE stream.
class RecepteurDemande : public RecepteurEchantillons {
public:
    // For each byte of the converted text, its offset in the host's text
    // (10001 entries at least); filled by the preparation.
    virtual int32_t *origines() = 0;
    // On the speaking thread, once the text is translated, before any sample.
    virtual void commencer() = 0;
    // The last call, on the speaking thread, once the utterance is over or
    // stopped; the receiver is then the speaking thread's no more.
    virtual void terminer() = 0;

protected:
    ~RecepteurDemande() = default;
};

// What vocTexte hands to the speaking thread, which frees it.
struct DemandeLecture {
    uint8_t *texte; // the marked text, owned
    int16_t modePhonetique;
    int16_t volume;
    int16_t debit;
    int16_t hauteur;
    int16_t modeBavard;
    int16_t modeCompta;
    int16_t sortieSon;
    int16_t sortieWave;
    char *nomFichierWave;                  // owned copy of the host's name, or null
    RecepteurDemande *recepteur = nullptr; // the sample interface's request, or null
};

// The body of vocTexte: takes its turn among the requests, stops the current utterance, prepares the text and
// starts a speaking thread on it. A null text only stops. With a receiver
// (the sample interface) the output switches and the file name are left as
// they are and the speech goes to the receiver only. True when a speaking
// thread was started (it then owns the receiver until terminer).
bool demanderLecture(const char *texte, int16_t volume, int16_t debit, int16_t hauteur, int16_t modePhonetique,
                     int16_t modeBavard, int16_t modeCompta, int16_t sortieSon, int16_t sortieWave,
                     const char *nomFichierWave, RecepteurDemande *recepteur = nullptr);

// Waits, without stopping it, until the speaking thread's body is over.
void attendreLecture();

// Converts (UTF-8 at the door), recognises the version keyword and marks
// the words of a host's text, as vocTexte does before starting the speaking
// thread. Returns the marked text (delete[] it), or null when out of memory.
// `origines`, when given, receives for each byte of the converted text its
// offset in `texte` (and one more entry for its end).
uint8_t *preparerTexte(const char *texte, int32_t *origines = nullptr);

// Translates a marked text into t.phonemes with the reading modes of
// `reglages` (phonetic input or rules) and the engine's language table, on the calling thread; `observateur`, when
// given, is told which rules fire.
struct Tampons;
class Reglages;
void traduire(const uint8_t *texteMarque, const Reglages &reglages, Tampons &t, ObservateurTrace observateur = nullptr,
              void *contexte = nullptr);

// The melody of the phoneme string just translated into t, into plan; false
// when the language table has none.
struct Melodie;
bool planifier(const Reglages &reglages, Tampons &t, Melodie &plan);

// The speaking thread's body; frees the request.
void tacheLecture(DemandeLecture *demande);

// Stops the utterance in progress and waits for its thread, which has
// finished its WAVE file by then; then sets indexMot to 0 and releases the
// output.
// Takes its turn among the requests, as demanderLecture does. With sound
// off nothing observes the stop flag: the wait lasts until the whole text
// is generated, so a WAVE file a host asked for is complete.
void arreterLecture();

// The same, but the generator also ends at its next period with sound off;
// a WAVE file being written is finished with what was made. For programs
// that link the engine (the command line on Ctrl+C); hosts keep vocStop.
void arreterLectureRapide();

// For tests: makes the next thread creations fail.
void simulerEchecTache(bool echec);

} // namespace vocane

#endif
