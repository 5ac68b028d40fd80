// The sound device on Windows: DirectSound's default device, with the ring
// as a looping secondary buffer of the device.
//
// Opening takes the foreground window for the cooperative level (priority,
// which lets the primary buffer take the stream's format). The foreground
// window is checked again once per block the stream writes: when it has
// changed, the cooperative level is set again with the new one. DirectSound
// plays the ring itself, so the device needs no thread of its own.
#ifndef VOCANE_PERIPHERIQUE_DIRECTSOUND_H
#define VOCANE_PERIPHERIQUE_DIRECTSOUND_H

#include "peripherique_son.h"

#include <cstdint>

struct IDirectSound;
struct IDirectSoundBuffer;
struct HWND__;

namespace vocane {

class PeripheriqueDirectSound final : public PeripheriqueSon {
public:
    PeripheriqueDirectSound() = default;
    ~PeripheriqueDirectSound() override;
    PeripheriqueDirectSound(const PeripheriqueDirectSound &) = delete;
    PeripheriqueDirectSound &operator=(const PeripheriqueDirectSound &) = delete;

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
    void definirFormatPrimaire(const FormatSon &format);
    bool creerTampon(const FormatSon &format, uint32_t octetsAnneau);
    void verifierFenetre();

    IDirectSound *objetSon = nullptr;
    IDirectSoundBuffer *tampon = nullptr;
    HWND__ *fenetre = nullptr;      // the window last given to the cooperative level
    uint32_t curseurEcriture = 0;   // the device's write cursor; not used further
    int32_t frequence = 0;
    bool blocEcrit = false;         // a block went into the ring since the last window check
};

} // namespace vocane

#endif
