// The sound device on Linux: ALSA's default device (which reaches PipeWire or
// PulseAudio through their ALSA plugins on a desktop).
//
// ALSA has no looping buffer with a play cursor, so this class plays the
// role of the sound card: the ring lives here, in memory, and a thread of the
// device feeds ALSA from it while it plays, wrapping at its end, up to what
// the stream has written (silence follows if the writer falls behind, where
// a card would replay the ring's old content). The cursor
// it reports is the frame being heard: the frames handed to ALSA minus those
// ALSA says are still queued (snd_pcm_delay), brought up to date every
// 20 ms. Stopping discards what ALSA still holds and leaves the
// cursor on the frame being heard; playing again resends from there.
//
// Only the device thread calls ALSA once the device is open; the stream's
// calls reach it through a mutex and a condition variable.
#ifndef VOCANE_PERIPHERIQUE_ALSA_H
#define VOCANE_PERIPHERIQUE_ALSA_H

#include "peripherique_son.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

typedef struct _snd_pcm snd_pcm_t;

namespace vocane {

class PeripheriqueAlsa final : public PeripheriqueSon {
public:
    PeripheriqueAlsa() = default;
    ~PeripheriqueAlsa() override;
    PeripheriqueAlsa(const PeripheriqueAlsa &) = delete;
    PeripheriqueAlsa &operator=(const PeripheriqueAlsa &) = delete;

    bool ouvrir(const FormatSon &format, uint32_t octetsAnneau) override;
    ResultatSon jouer() override;
    ResultatSon arreter() override;
    ResultatSon lireCurseur(uint32_t &octets) override;
    ResultatSon verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue) override;
    ResultatSon deverrouiller(const VueAnneau &vue) override;
    bool restaurer() override;
    ResultatSon fixerVolume(int32_t centiemesDb) override;
    void attendre(int32_t trames) override;
    void liberer() override;

private:
    void boucle();
    void envoyer(std::unique_lock<std::mutex> &verrou, std::vector<uint8_t> &morceau);
    void suspendre(std::unique_lock<std::mutex> &verrou);
    void majCurseur();
    void reprendre(std::unique_lock<std::mutex> &verrou, long erreur);
    void copierMorceau(uint8_t *vers, uint32_t debut, uint32_t trames) const;

    snd_pcm_t *pcm_ = nullptr;
    std::thread fil_;
    std::mutex verrou_;
    std::condition_variable signal_;

    // Everything below is guarded by verrou_, except ecriture_ and
    // debutEcriture_, which only the stream's thread touches.
    std::vector<uint8_t> anneau_;
    std::vector<uint8_t> ecriture_;   // the region handed out by verrouiller
    uint32_t debutEcriture_ = 0;
    int32_t frequence_ = 0;
    uint32_t octetsTrame_ = 0;
    uint32_t trames_ = 0;             // ring length in frames
    uint32_t periode_ = 0;            // ALSA period, in frames
    bool huitBits_ = false;
    uint32_t tailleTampon_ = 0;       // ALSA's buffer, in frames
    uint32_t tranche_ = 0;            // frames of silence handed over when nothing is written
    uint32_t seuilBas_ = 0;           // below this many frames queued, ALSA is about to run dry
    // Frame counts since the ring was opened, never wrapped: the ring frame
    // is the count modulo the ring length.
    uint64_t envoiAbs_ = 0;           // next frame to hand to ALSA
    uint64_t ecritAbs_ = 0;           // frame after the last one the stream wrote
    uint64_t enAttente_ = 0;          // frames handed over and not yet heard
    uint32_t curseur_ = 0;            // ring frame being heard
    uint64_t envoyes_ = 0;            // frames handed to ALSA since the last start
    bool jeuDemande_ = false;         // the stream wants the ring played
    bool enCours_ = false;            // the thread is feeding ALSA
    bool fin_ = false;
    double gain_ = 1.0;
};

} // namespace vocane

#endif
