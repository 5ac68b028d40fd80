#include "peripherique_directsound.h"

#include <windows.h>
#include <mmreg.h>
#include <dsound.h>

namespace vocane {

namespace {

ResultatSon resultat(HRESULT hr)
{
    if (SUCCEEDED(hr)) return ResultatSon::reussi;
    return hr == DSERR_BUFFERLOST ? ResultatSon::perdu : ResultatSon::echec;
}

// PCM in the stream's format: the primary buffer's and the ring's.
WAVEFORMATEX formatPcm(const FormatSon &format)
{
    WAVEFORMATEX f{};
    const WORD octetsTrame = static_cast<WORD>(format.canaux * format.bitsEchantillon / 8);
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(format.canaux);
    f.nSamplesPerSec = static_cast<DWORD>(format.frequence);
    f.nAvgBytesPerSec = static_cast<DWORD>(format.frequence) * octetsTrame;
    f.nBlockAlign = octetsTrame;
    f.wBitsPerSample = static_cast<WORD>(format.bitsEchantillon);
    f.cbSize = 0;
    return f;
}

// The buffer description of the first DirectSound, which every version
// accepts: size, flags, bytes, reserved, format (20 bytes on 32-bit
// Windows).
DSBUFFERDESC1 description(DWORD drapeaux, DWORD octets, WAVEFORMATEX *format)
{
    DSBUFFERDESC1 d{};
    d.dwSize = sizeof(DSBUFFERDESC1);
    d.dwFlags = drapeaux;
    d.dwBufferBytes = octets;
    d.dwReserved = 0;
    d.lpwfxFormat = format;
    return d;
}

// The ring: play cursor as precise as the device can give it, heard also
// when another program has the focus, volume control.
constexpr DWORD DRAPEAUX_ANNEAU = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME;
static_assert(DRAPEAUX_ANNEAU == 0x18080);
static_assert(DSSCL_PRIORITY == 2 && DSBCAPS_PRIMARYBUFFER == 1 && DSBPLAY_LOOPING == 1);
static_assert(static_cast<uint32_t>(DSERR_BUFFERLOST) == 0x88780096u);
static_assert(sizeof(void *) != 4 || sizeof(DSBUFFERDESC1) == 20);

} // namespace

PeripheriqueDirectSound::~PeripheriqueDirectSound() { liberer(); }

bool PeripheriqueDirectSound::ouvrir(const FormatSon &format, uint32_t octetsAnneau)
{
    if (objetSon != nullptr) return false;
    if ((format.canaux != 1 && format.canaux != 2) ||
        (format.bitsEchantillon != 8 && format.bitsEchantillon != 16) || format.frequence <= 0 ||
        octetsAnneau == 0)
        return false;
    frequence = format.frequence;
    if (FAILED(DirectSoundCreate(nullptr, &objetSon, nullptr))) {
        objetSon = nullptr;
        return false;
    }
    fenetre = GetForegroundWindow();
    if (FAILED(objetSon->SetCooperativeLevel(fenetre, DSSCL_PRIORITY))) {
        liberer();
        return false;
    }
    definirFormatPrimaire(format);
    if (!creerTampon(format, octetsAnneau)) {
        liberer();
        return false;
    }
    if (FAILED(tampon->SetCurrentPosition(0))) {
        liberer();
        return false;
    }
    blocEcrit = false;
    return true;
}

// Best effort: the primary buffer plays the stream's format when the device
// allows it; the reference is not kept.
void PeripheriqueDirectSound::definirFormatPrimaire(const FormatSon &format)
{
    DSBUFFERDESC1 d = description(DSBCAPS_PRIMARYBUFFER, 0, nullptr);
    IDirectSoundBuffer *primaire = nullptr;
    if (FAILED(objetSon->CreateSoundBuffer(reinterpret_cast<const DSBUFFERDESC *>(&d), &primaire, nullptr)) ||
        primaire == nullptr)
        return;
    WAVEFORMATEX f = formatPcm(format);
    primaire->SetFormat(&f);
    primaire->Release();
}

bool PeripheriqueDirectSound::creerTampon(const FormatSon &format, uint32_t octetsAnneau)
{
    WAVEFORMATEX f = formatPcm(format);
    DSBUFFERDESC1 d = description(DRAPEAUX_ANNEAU, octetsAnneau, &f);
    if (FAILED(objetSon->CreateSoundBuffer(reinterpret_cast<const DSBUFFERDESC *>(&d), &tampon, nullptr))) {
        tampon = nullptr;
        return false;
    }
    return tampon != nullptr;
}

// When another window has come to the foreground, the cooperative level is
// set again with it; a failure is not retried until the window changes.
void PeripheriqueDirectSound::verifierFenetre()
{
    HWND actuelle = GetForegroundWindow();
    if (actuelle == fenetre) return;
    fenetre = actuelle;
    objetSon->SetCooperativeLevel(fenetre, DSSCL_PRIORITY);
}

ResultatSon PeripheriqueDirectSound::jouer()
{
    if (tampon == nullptr) return ResultatSon::echec;
    return resultat(tampon->Play(0, 0, DSBPLAY_LOOPING));
}

ResultatSon PeripheriqueDirectSound::arreter()
{
    if (tampon == nullptr) return ResultatSon::echec;
    return resultat(tampon->Stop());
}

// The stream reads the cursor first whenever it is about to make room for a
// block (or, while draining, to test the end): the foreground window is
// checked there, once for each block written.
ResultatSon PeripheriqueDirectSound::lireCurseur(uint32_t &octets)
{
    if (tampon == nullptr) return ResultatSon::echec;
    if (blocEcrit) {
        blocEcrit = false;
        verifierFenetre();
    }
    DWORD lecture = 0;
    DWORD ecriture = 0;
    const HRESULT hr = tampon->GetCurrentPosition(&lecture, &ecriture);
    if (FAILED(hr)) return resultat(hr);
    octets = lecture;
    curseurEcriture = ecriture;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueDirectSound::verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue)
{
    if (tampon == nullptr) return ResultatSon::echec;
    void *partie1 = nullptr;
    void *partie2 = nullptr;
    DWORD longueur1 = 0;
    DWORD longueur2 = 0;
    const HRESULT hr = tampon->Lock(debut, octets, &partie1, &longueur1, &partie2, &longueur2, 0);
    if (FAILED(hr)) return resultat(hr);
    vue.partie1 = static_cast<uint8_t *>(partie1);
    vue.longueur1 = longueur1;
    vue.partie2 = static_cast<uint8_t *>(partie2);
    vue.longueur2 = longueur2;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueDirectSound::deverrouiller(const VueAnneau &vue)
{
    if (tampon == nullptr) return ResultatSon::echec;
    blocEcrit = true;
    return resultat(tampon->Unlock(vue.partie1, vue.longueur1, vue.partie2, vue.longueur2));
}

bool PeripheriqueDirectSound::restaurer() { return tampon != nullptr && SUCCEEDED(tampon->Restore()); }

ResultatSon PeripheriqueDirectSound::fixerVolume(int32_t centiemesDb)
{
    if (tampon == nullptr) return ResultatSon::echec;
    return resultat(tampon->SetVolume(centiemesDb));
}

// The stream asks for a wait of at least a quarter of a block (5 ms at
// 10000 Hz); the system's sleep has a grain of a few milliseconds.
void PeripheriqueDirectSound::attendre(int32_t trames)
{
    if (trames <= 0 || frequence <= 0) {
        Sleep(0);
        return;
    }
    Sleep(static_cast<DWORD>(int64_t{trames} * 1000 / frequence));
}

// Releasing the ring silences it; the device object goes after it.
void PeripheriqueDirectSound::liberer()
{
    if (tampon != nullptr) {
        tampon->Release();
        tampon = nullptr;
    }
    if (objetSon != nullptr) {
        objetSon->Release();
        objetSon = nullptr;
    }
}

} // namespace vocane
