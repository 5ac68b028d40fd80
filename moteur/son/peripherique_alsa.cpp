#include "peripherique_alsa.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <new>
#include <system_error>

namespace vocane {

namespace {

// ALSA's own buffer: 200 ms, topped up every 20 ms. Through a sound server
// every top-up costs a round of messages and wake-ups, and these dominate
// the processor time of speaking; a stop does not wait for the buffer,
// which is dropped, and the cursor accounts for what it holds, so a larger
// buffer costs neither stop latency nor honesty.
constexpr unsigned LATENCE_US = 200000;
// The thread's sleep while ALSA's buffer is full, in milliseconds: the grain
// of the cursor (within a block of the stream), and a tenth of the buffer,
// so ALSA never runs dry.
constexpr int ATTENTE_MS = 20;
// How long `arreter` waits for the thread to stop feeding ALSA.
constexpr auto DELAI_ARRET = std::chrono::milliseconds(500);

// libasound is loaded when a device is first opened, not with the program:
// a process that only writes WAVE files or hands samples to its host never
// maps it nor binds its symbols (which the dynamic loader would otherwise do
// for every process at start). The pointers below carry the names of ALSA's
// functions, so that the calls in this file read as ALSA's own; they are set
// once, before the first device is opened, and never change after.
#define VOCANE_FONCTIONS_ALSA(X)                                                                                       \
    X(snd_lib_error_set_handler)                                                                                       \
    X(snd_pcm_open)                                                                                                    \
    X(snd_pcm_close)                                                                                                   \
    X(snd_pcm_set_params)                                                                                              \
    X(snd_pcm_get_params)                                                                                              \
    X(snd_pcm_sw_params_malloc)                                                                                        \
    X(snd_pcm_sw_params_free)                                                                                          \
    X(snd_pcm_sw_params_current)                                                                                       \
    X(snd_pcm_sw_params_set_start_threshold)                                                                           \
    X(snd_pcm_sw_params_set_avail_min)                                                                                 \
    X(snd_pcm_sw_params)                                                                                               \
    X(snd_pcm_avail)                                                                                                   \
    X(snd_pcm_delay)                                                                                                   \
    X(snd_pcm_writei)                                                                                                  \
    X(snd_pcm_drop)                                                                                                    \
    X(snd_pcm_prepare)                                                                                                 \
    X(snd_pcm_recover)
#define VOCANE_POINTEUR_ALSA(nom) decltype(&::nom) nom = nullptr;
VOCANE_FONCTIONS_ALSA(VOCANE_POINTEUR_ALSA)
#undef VOCANE_POINTEUR_ALSA

// ALSA reports its errors on standard error unless told otherwise; with no
// sound device (a server, a container) that would be chatter for every
// utterance, and failures are silent in this engine.
void sansMessage(const char *, int, const char *, int, const char *, ...) {}

// Loads libasound and its functions, once; false when it or one of them is
// missing, and then no device opens.
bool chargerAlsa()
{
    static std::once_flag fait;
    static bool charge = false;
    std::call_once(fait, [] {
        void *bibliotheque = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (bibliotheque == nullptr) return;
        bool complet = true;
#define VOCANE_CHARGER_ALSA(nom)                                                                                       \
    nom = reinterpret_cast<decltype(nom)>(dlsym(bibliotheque, #nom));                                                  \
    complet = complet && nom != nullptr;
        VOCANE_FONCTIONS_ALSA(VOCANE_CHARGER_ALSA)
#undef VOCANE_CHARGER_ALSA
        if (!complet) return; // the library stays loaded, unused, for the process's life
        snd_lib_error_set_handler(sansMessage);
        charge = true;
    });
    return charge;
}

} // namespace

PeripheriqueAlsa::~PeripheriqueAlsa()
{
    liberer();
}

bool PeripheriqueAlsa::ouvrir(const FormatSon &format, uint32_t octetsAnneau)
{
    if (pcm_ != nullptr || fil_.joinable()) return false;
    if ((format.canaux != 1 && format.canaux != 2) || (format.bitsEchantillon != 8 && format.bitsEchantillon != 16) ||
        format.frequence <= 0)
        return false;
    const uint32_t octetsTrame = static_cast<uint32_t>(format.canaux * format.bitsEchantillon / 8);
    if (octetsAnneau == 0 || octetsAnneau % octetsTrame != 0) return false;

    if (!chargerAlsa()) return false;
    // Non-blocking: a device held by another program must fail the opening,
    // not hang the speaking thread.
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
    const snd_pcm_format_t alsaFormat = format.bitsEchantillon == 16 ? SND_PCM_FORMAT_S16 : SND_PCM_FORMAT_U8;
    if (snd_pcm_set_params(pcm, alsaFormat, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(format.canaux),
                           static_cast<unsigned>(format.frequence), 1 /* let ALSA resample */, LATENCE_US) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    // Start as soon as one period is queued, and wake the thread whenever a
    // period of room is free.
    snd_pcm_uframes_t tailleTampon = 0, periode = 0;
    snd_pcm_sw_params_t *logiciel = nullptr;
    if (snd_pcm_get_params(pcm, &tailleTampon, &periode) < 0 || periode == 0 ||
        snd_pcm_sw_params_malloc(&logiciel) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    const bool logicielPret = snd_pcm_sw_params_current(pcm, logiciel) >= 0 &&
                              snd_pcm_sw_params_set_start_threshold(pcm, logiciel, periode) >= 0 &&
                              snd_pcm_sw_params_set_avail_min(pcm, logiciel, periode) >= 0 &&
                              snd_pcm_sw_params(pcm, logiciel) >= 0;
    snd_pcm_sw_params_free(logiciel);
    if (!logicielPret) {
        snd_pcm_close(pcm);
        return false;
    }
    try {
        // Under the lock: another thread may already be asking for the cursor.
        std::lock_guard<std::mutex> garde(verrou_);
        periode_ = static_cast<uint32_t>(periode);
        tailleTampon_ = static_cast<uint32_t>(tailleTampon);
        tranche_ = static_cast<uint32_t>(std::max(1, format.frequence * ATTENTE_MS / 1000));
        seuilBas_ = std::min(2 * tranche_, tailleTampon_ / 2);
        huitBits_ = format.bitsEchantillon == 8;
        // A new ring holds silence, as a sound card's fresh buffer does.
        anneau_.assign(octetsAnneau, huitBits_ ? 0x80 : 0x00);
        frequence_ = format.frequence;
        octetsTrame_ = octetsTrame;
        trames_ = octetsAnneau / octetsTrame;
        envoiAbs_ = ecritAbs_ = enAttente_ = 0;
        curseur_ = 0;
        jeuDemande_ = enCours_ = fin_ = false;
        pcm_ = pcm;
        fil_ = std::thread(&PeripheriqueAlsa::boucle, this);
    } catch (const std::exception &) { // no memory, or no thread
        pcm_ = nullptr;
        snd_pcm_close(pcm);
        return false;
    }
    return true;
}

void PeripheriqueAlsa::liberer()
{
    if (fil_.joinable()) {
        {
            std::lock_guard<std::mutex> garde(verrou_);
            fin_ = true;
        }
        signal_.notify_all();
        fil_.join();
    }
    snd_pcm_t *pcm = nullptr;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        std::swap(pcm, pcm_);
    }
    if (pcm != nullptr) {
        snd_pcm_drop(pcm);
        snd_pcm_close(pcm);
    }
}

ResultatSon PeripheriqueAlsa::jouer()
{
    {
        std::lock_guard<std::mutex> garde(verrou_);
        if (pcm_ == nullptr) return ResultatSon::echec;
        jeuDemande_ = true;
    }
    signal_.notify_all();
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueAlsa::arreter()
{
    std::unique_lock<std::mutex> verrou(verrou_);
    if (pcm_ == nullptr) return ResultatSon::echec;
    jeuDemande_ = false;
    signal_.notify_all();
    // The cursor must be where playback stopped when this returns: wait for
    // the thread to drop what ALSA still holds.
    const bool arrete = signal_.wait_for(verrou, DELAI_ARRET, [this] { return !enCours_ || fin_; });
    return arrete ? ResultatSon::reussi : ResultatSon::echec;
}

ResultatSon PeripheriqueAlsa::lireCurseur(uint32_t &octets)
{
    std::lock_guard<std::mutex> garde(verrou_);
    if (pcm_ == nullptr) return ResultatSon::echec;
    octets = curseur_ * octetsTrame_;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueAlsa::verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue)
{
    const uint32_t taille = static_cast<uint32_t>(anneau_.size());
    if (pcm_ == nullptr || debut >= taille || octets == 0 || octets > taille) return ResultatSon::echec;
    try {
        ecriture_.resize(octets);
    } catch (const std::bad_alloc &) {
        return ResultatSon::echec;
    }
    debutEcriture_ = debut;
    vue.partie1 = ecriture_.data();
    vue.longueur1 = std::min(octets, taille - debut);
    vue.longueur2 = octets - vue.longueur1;
    vue.partie2 = vue.longueur2 > 0 ? ecriture_.data() + vue.longueur1 : nullptr;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueAlsa::deverrouiller(const VueAnneau &vue)
{
    if (pcm_ == nullptr || vue.partie1 != ecriture_.data() ||
        static_cast<size_t>(vue.longueur1) + vue.longueur2 > ecriture_.size())
        return ResultatSon::echec;
    std::lock_guard<std::mutex> garde(verrou_);
    std::memcpy(anneau_.data() + debutEcriture_, vue.partie1, vue.longueur1);
    if (vue.longueur2 > 0) std::memcpy(anneau_.data(), vue.partie2, vue.longueur2);
    // Move the written frontier: the region's place in the stream is the
    // one nearest the frontier (the stream writes the ring in order).
    const uint64_t debut = debutEcriture_ / octetsTrame_;
    const uint64_t ecart = (debut + trames_ - ecritAbs_ % trames_) % trames_;
    const uint64_t debutAbs =
        ecart < trames_ / 2 ? ecritAbs_ + ecart : ecritAbs_ - std::min<uint64_t>(ecritAbs_, trames_ - ecart);
    ecritAbs_ = std::max(ecritAbs_, debutAbs + (vue.longueur1 + vue.longueur2) / octetsTrame_);
    return ResultatSon::reussi;
}

// ALSA recovers from underruns and suspends inside the device thread, so the
// ring is never reported lost.
bool PeripheriqueAlsa::restaurer()
{
    return pcm_ != nullptr;
}

ResultatSon PeripheriqueAlsa::fixerVolume(int32_t centiemesDb)
{
    std::lock_guard<std::mutex> garde(verrou_);
    if (pcm_ == nullptr) return ResultatSon::echec;
    const int32_t borne = std::clamp(centiemesDb, -10000, 0);
    gain_ = borne == 0 ? 1.0 : std::pow(10.0, borne / 2000.0);
    return ResultatSon::reussi;
}

void PeripheriqueAlsa::attendre(int32_t trames)
{
    if (trames <= 0 || frequence_ <= 0) return;
    std::this_thread::sleep_for(std::chrono::microseconds(int64_t{trames} * 1000000 / frequence_));
}

// The device thread: feeds ALSA from the ring while the stream wants it
// played, and keeps the cursor on the frame being heard.
void PeripheriqueAlsa::boucle()
{
    std::vector<uint8_t> morceau;
    std::unique_lock<std::mutex> verrou(verrou_);
    while (!fin_) {
        if (!jeuDemande_) {
            suspendre(verrou);
            continue;
        }
        if (!enCours_) {
            enCours_ = true;
            envoyes_ = 0;
        }
        envoyer(verrou, morceau);
    }
    if (enCours_) {
        snd_pcm_drop(pcm_);
        enCours_ = false;
    }
}

// Stops feeding ALSA: what it still holds is dropped, and the next frame to
// send becomes the one that was being heard.
void PeripheriqueAlsa::suspendre(std::unique_lock<std::mutex> &verrou)
{
    if (enCours_) {
        majCurseur();
        envoiAbs_ -= enAttente_;
        enCours_ = false;
        signal_.notify_all(); // the cursor is settled: `arreter` may return
        // Dropping can take a round trip to a sound server; the stream's
        // calls need not wait for it.
        verrou.unlock();
        snd_pcm_drop(pcm_);
        snd_pcm_prepare(pcm_);
        verrou.lock();
    }
    signal_.wait(verrou, [this] { return fin_ || jeuDemande_; });
}

// Hands ALSA what the stream has written and ALSA has room for. With
// nothing written and ALSA about to run dry, hands it a slice of silence and
// moves on through the ring, as a sound card plays on: the cursor keeps
// moving and the stream's wait ends. It never hands over stale ring content
// ahead of the writer, which a buffer this long would otherwise read.
// ALSA is called without holding verrou_, so that the stream's cursor reads
// and block copies never wait for the device.
void PeripheriqueAlsa::envoyer(std::unique_lock<std::mutex> &verrou, std::vector<uint8_t> &morceau)
{
    // snd_pcm_avail, which syncs with the device: plugins such as
    // PulseAudio's do not move their pointer on snd_pcm_avail_update alone.
    const snd_pcm_sframes_t libre = snd_pcm_avail(pcm_);
    if (libre < 0) {
        reprendre(verrou, libre);
        return;
    }
    const uint64_t place = static_cast<uint64_t>(libre);
    const uint64_t ecrits = ecritAbs_ > envoiAbs_ ? ecritAbs_ - envoiAbs_ : 0;
    const uint64_t enFile = tailleTampon_ > place ? tailleTampon_ - place : 0;
    uint64_t trames = 0;
    bool silence = false;
    if (place >= periode_ && ecrits > 0) {
        trames = std::min(place, ecrits);
    } else if (place >= periode_ && enFile < seuilBas_) {
        trames = std::min<uint64_t>(place, tranche_);
        silence = true;
    }
    if (trames == 0) {
        // Sleep rather than poll ALSA: a sound server's plugin wakes its
        // poll for every message, and a stop request must wake us at once.
        signal_.wait_for(verrou, std::chrono::milliseconds(ATTENTE_MS));
        majCurseur();
        return;
    }
    const uint32_t position = static_cast<uint32_t>(envoiAbs_ % trames_);
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(trames, trames_ - position));
    morceau.resize(static_cast<size_t>(n) * octetsTrame_);
    if (silence)
        std::memset(morceau.data(), huitBits_ ? 0x80 : 0x00, morceau.size());
    else
        copierMorceau(morceau.data(), position, n);
    verrou.unlock();
    const snd_pcm_sframes_t remis = snd_pcm_writei(pcm_, morceau.data(), n);
    verrou.lock();
    if (remis == -EAGAIN) return;
    if (remis < 0) {
        reprendre(verrou, remis);
        return;
    }
    envoiAbs_ += static_cast<uint64_t>(remis);
    envoyes_ += static_cast<uint64_t>(remis);
    majCurseur();
}

// The frame being heard: what was handed over, less what ALSA still holds.
// A failed delay read keeps the previous cursor.
void PeripheriqueAlsa::majCurseur()
{
    snd_pcm_sframes_t retard = 0;
    if (snd_pcm_delay(pcm_, &retard) < 0) return;
    uint64_t enAttente = retard > 0 ? static_cast<uint64_t>(retard) : 0;
    enAttente_ = std::min(enAttente, std::min(envoyes_, envoiAbs_));
    curseur_ = static_cast<uint32_t>((envoiAbs_ - enAttente_) % trames_);
}

// After an underrun or a suspend; a device that is gone stays failed and the
// thread idles, so the cursor stops and the stream gives up on its own.
void PeripheriqueAlsa::reprendre(std::unique_lock<std::mutex> &verrou, long erreur)
{
    if (snd_pcm_recover(pcm_, static_cast<int>(erreur), 1) >= 0) {
        majCurseur();
        envoyes_ = 0;
        return;
    }
    signal_.wait_for(verrou, std::chrono::milliseconds(ATTENTE_MS));
}

void PeripheriqueAlsa::copierMorceau(uint8_t *vers, uint32_t debut, uint32_t trames) const
{
    const uint8_t *de = anneau_.data() + static_cast<size_t>(debut) * octetsTrame_;
    const size_t octets = static_cast<size_t>(trames) * octetsTrame_;
    if (gain_ == 1.0) {
        std::memcpy(vers, de, octets);
    } else if (huitBits_) {
        for (size_t i = 0; i < octets; ++i) vers[i] = static_cast<uint8_t>(std::lround((de[i] - 128) * gain_) + 128);
    } else {
        for (size_t i = 0; i < octets; i += 2) {
            int16_t s;
            std::memcpy(&s, de + i, 2);
            s = static_cast<int16_t>(std::lround(s * gain_));
            std::memcpy(vers + i, &s, 2);
        }
    }
}

} // namespace vocane
