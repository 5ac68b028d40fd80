// Streaming output of one utterance to the sound device, and the tracking of
// the word being heard.
//
// The device holds a ring of one second of audio, cut into 20 ms blocks. The
// generator hands over one sample at a time; samples gather in a staging
// block, and each full block is copied into the ring once the play cursor is
// far enough away. Playback starts once four blocks are queued, pauses when
// the writer is only one to three blocks ahead of the block being played and
// resumes at four or more. Every ring block remembers the word counter
// (compteMarques) as it stood when the block was begun; while the ring plays,
// the counter of the block under the cursor is published as indexMot. At
// the end the stream is drained: silence follows the last sample until the
// cursor has passed it. A stop request (arret) ends playback at the next
// sample.
//
// Everything runs on the speaking thread; other threads only see indexMot
// and raise arret, through what the engine shares (commun/partage.h).
#ifndef VOCANE_SORTIE_SON_H
#define VOCANE_SORTIE_SON_H

#include "peripherique_son.h"

#include "commun/partage.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace vocane {

class SortieSon {
public:
    // Opens the default device (creerPeripherique); the engine passes
    // 10000, 1, 16. The word counter and the stop flag are partage's.
    SortieSon(Partage &partage, int32_t frequenceFlux, int16_t canauxFlux, int16_t bitsFlux);
    // The same on a given device (tests, or a device chosen by the caller).
    SortieSon(Partage &partage, int32_t frequenceFlux, int16_t canauxFlux, int16_t bitsFlux,
              std::unique_ptr<PeripheriqueSon> peripheriqueFlux);
    // Releases the device, which silences it.
    ~SortieSon();
    SortieSon(const SortieSon &) = delete;
    SortieSon &operator=(const SortieSon &) = delete;

    // The device and its ring were opened; otherwise nothing may be played.
    bool estPret() const { return pret; }
    // Queues one sample (an 8-bit stream keeps its low byte). False once
    // playback has ended, by a stop request or at the end of the drain: the
    // caller must then stop pushing.
    bool pousserEchantillon(int16_t echantillon);
    // true: the samples pushed so far are the whole utterance, drain from
    // now on; false: streaming.
    void marquerFin(bool fin);
    // Plays out what is queued, then stops; returns when playback has ended.
    void viderSortie();

private:
    void ouvrirSon();
    void rangerEchantillon(int16_t echantillon);
    void terminerBloc();
    bool finAtteinte();
    void attendrePlace();
    int32_t moduloBlocs(int32_t bloc) const;
    bool jouerTampon();
    bool arreterTampon();
    void lirePosition();
    bool copierBloc(uint32_t debut, const uint8_t *source, uint32_t octets);

    Partage &partage_;                             // the word counter and the stop flag
    std::unique_ptr<PeripheriqueSon> peripherique; // the device and its ring
    uint32_t curseurLecture = 0;                   // play cursor in bytes, from the last read
    int32_t volumeTampon = 0;                      // attenuation applied at each start: none
    int32_t longueurAnneau = 0;                    // ring length in frames
    int32_t demiAnneau = 0;                        // threshold of the wrap detection
    std::vector<int16_t> blocCourant16;            // staging block of a 16-bit stream
    std::vector<uint8_t> blocCourant8;             // staging block of an 8-bit stream
    std::vector<int16_t> anneauMots;               // per ring block: compteMarques when it was begun
    int16_t canaux = 0;
    int32_t longueurBloc = 0;   // frames per block
    int32_t longueurGarde = 0;  // frames the writer keeps away from the player
    int32_t longueurAvance = 0; // start and pause threshold, in frames
    int32_t octetsBloc = 0;
    int16_t nombreBlocs = 0;
    int16_t bitsEchantillon = 0;
    int16_t octetsTrame = 0;
    int32_t frequence = 0;
    int16_t marqueBloc = 0;       // compteMarques when the block being filled was begun
    int32_t positionAnneau = 0;   // ring frame where the block being filled goes
    int32_t posDansBloc = 0;      // samples already in the staging block
    int32_t positionLecture = 0;  // last play cursor read, in frames
    int32_t dernierePosition = 0; // play cursor at the previous poll
    bool enLecture = false;       // told to play and not stopped since
    bool demarre = false;         // playback was started once
    int16_t etatFin = 0;          // 0 streaming; 1 and 2: the two stages of the drain
    int32_t positionFin = 0;      // end mark (stage 1: start of the last block;
                                  // stage 2: the frame after the last sample)
    int32_t resteFin = 0;         // samples of the last block that belong to the utterance
    bool pret = false;

    // Bounds on a device that stops reporting progress, which the cursor
    // tests alone would wait out forever.
    int32_t attenteImmobile = 0; // frames waited for room with the cursor standing still
    int32_t limiteImmobile = 0;  // after that many (the ring plus half), the device is given up
    int32_t blocsVidange = 0;    // blocks pushed since the drain began
    int32_t limiteVidange = 0;   // a drain never needs more (the ring plus half)
    bool enPanne = false;        // the device was given up: no more waits nor copies
};

// Destroys the sound output of the current utterance (partage.sortieCourante),
// if any.
void libererSortie(Partage &partage);

} // namespace vocane

#endif
