// The sound device as the stream sees it: a looping ring of audio in the
// device, a play cursor that runs over it, and the few operations needed to
// fill it, start it and pause it.
//
// This is the one abstract base of the engine. The stream talks to two
// devices: the real one (ALSA) and a simulated one driven by a clock that
// tests advance, chosen when the stream is built. A small virtual interface
// says that plainly and lets the compiler check both against it; a table of
// function pointers would be the same thing written by hand. The calls are
// made once per block of audio, never per sample, so their cost does not
// matter.
#ifndef VOCANE_PERIPHERIQUE_SON_H
#define VOCANE_PERIPHERIQUE_SON_H

#include <cstdint>
#include <memory>

namespace vocane {

// Interleaved PCM: 16-bit signed or 8-bit unsigned samples.
struct FormatSon {
    int32_t frequence;       // frames per second
    int16_t canaux;          // 1 or 2
    int16_t bitsEchantillon; // 8 or 16
};

// Outcome of a device call. `perdu` means the device lost its buffer (it was
// taken away or suspended): one `restaurer` makes it usable again, and the
// caller repeats the call once.
enum class ResultatSon : uint8_t { reussi, perdu, echec };

// A writable view of a region of the ring, split in two when the region runs
// past the end of the ring (`partie2` is then the start of the ring).
struct VueAnneau {
    uint8_t *partie1 = nullptr;
    uint32_t longueur1 = 0;
    uint8_t *partie2 = nullptr;
    uint32_t longueur2 = 0;
};

class PeripheriqueSon {
public:
    virtual ~PeripheriqueSon() = default;

    // Opens the default device and makes a ring of `octetsAnneau` bytes that
    // loops when played; the ring starts stopped, with the cursor at 0.
    virtual bool ouvrir(const FormatSon &format, uint32_t octetsAnneau) = 0;
    // Plays the ring in a loop from the cursor.
    virtual ResultatSon jouer() = 0;
    // Stops playing; the cursor stays on the frame where it stopped.
    virtual ResultatSon arreter() = 0;
    // The play cursor: offset in bytes from the start of the ring of the
    // frame being heard.
    virtual ResultatSon lireCurseur(uint32_t &octets) = 0;
    // A writable view of `octets` bytes from byte `debut` of the ring; the
    // data lands in the ring at `deverrouiller`.
    virtual ResultatSon verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue) = 0;
    virtual ResultatSon deverrouiller(const VueAnneau &vue) = 0;
    // Makes a lost buffer usable again (its content is not restored).
    virtual bool restaurer() = 0;
    // Attenuation in hundredths of a decibel: 0 is full level, -10000 silence.
    virtual ResultatSon fixerVolume(int32_t centiemesDb) = 0;
    // Lets about `trames` frames of playback go by, without using the
    // processor: how the stream waits for room in the ring.
    virtual void attendre(int32_t trames) = 0;
    // Closes the device; playback falls silent. Also done by destruction.
    virtual void liberer() = 0;
};

// The device the stream opens: ALSA's default device, unless a test has
// installed another maker. Installing nullptr restores the default.
using FabriquePeripherique = std::unique_ptr<PeripheriqueSon> (*)();
std::unique_ptr<PeripheriqueSon> creerPeripherique();
void fixerFabriquePeripherique(FabriquePeripherique fabrique);

// Whether the device opens for the engine's stream (10000 Hz, mono, 16 bits,
// a one-second ring); it is closed again at once. For programs that must
// tell their user there is no sound device, since the engine itself never
// reports a failure.
bool peripheriqueDisponible();

} // namespace vocane

#endif
