// The WAVE writer: every utterance spoken with sortieWave set is also written
// as 16-bit mono PCM at 10000 samples per second, to the file named by the
// request or, without a name, to standard output (with placeholder lengths,
// since a pipe cannot be rewound).
//
// Every write is checked. A failure ends the utterance's WAVE output: a
// regular file is then removed, so what is left is either a whole WAVE file
// or nothing. A stream that would pass 4 GiB, where the header's 32-bit
// lengths wrap, ends before that and is finished as a valid WAVE of what it
// holds. The library tells a host nothing of this; echec() tells the
// generator, which then stops an utterance that nothing else receives.
#ifndef VOCANE_WAVE_H
#define VOCANE_WAVE_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace vocane {

inline constexpr uint32_t WAVE_RIFF_FLUX = 0x7FFFF024; // RIFF length on standard output
inline constexpr uint32_t WAVE_DATA_FLUX = 0x7FFFF000; // data length on standard output
// The most samples one stream may hold: the RIFF length, 2 x samples + 36,
// must fit in 32 bits.
inline constexpr int32_t WAVE_MAX_ECHANTILLONS = static_cast<int32_t>((UINT32_MAX - 36u) / 2u);

// What went wrong with a WAVE stream.
enum class EchecWave : int {
    aucun = 0,
    ouverture, // the file could not be created or opened for writing
    ecriture,  // a write, seek, flush or close failed: the output ended there
    taille,    // the output stopped before passing 4 GiB
};

// One utterance's WAVE stream. Everything runs on the speaking thread.
class SortieWave {
public:
    SortieWave() = default;
    SortieWave(const SortieWave &) = delete;
    SortieWave &operator=(const SortieWave &) = delete;
    ~SortieWave() { fermer(); }

    // Opens the named file, or standard output when nom is null, and writes
    // the 44-byte header. A file that cannot be created leaves the stream
    // closed (echec() says why): the samples are then dropped and the
    // utterance is still generated. The name is copied.
    void ouvrir(const char *nom);
    // Patches the lengths and closes the file, or flushes standard output.
    // Does nothing when the stream was never opened or is already finished.
    void fermer();

    // Appends n samples, little-endian, and counts them; nothing once the
    // stream has failed or is full.
    void ecrire(const int16_t *echantillons, int n);
    void ecrire(int16_t e) { ecrire(&e, 1); }

    bool ouverte() const { return flux_ != nullptr; }
    int32_t compte() const { return compteur_; }         // samples appended since ouvrir
    EchecWave echec() const { return echec_; }           // the first failure since ouvrir
    int erreurSysteme() const { return erreurSysteme_; } // its errno, else 0

private:
    friend struct EssaiWave; // the tests' seam: a count near 4 GiB without writing it
    void signaler(EchecWave e, int numero);
    bool ecrireOctets(const void *o, std::size_t n);
    bool ecrire32(uint32_t v);
    bool ecrire16(uint16_t v);
    void abandonner();

    std::FILE *flux_ = nullptr; // null when no stream is open (or it failed)
    std::string nom_;           // the file's name; empty for standard output
    bool fichier_ = false;      // a named file (not standard output)
    bool ordinaire_ = false;    // a regular file, removed when it fails (never a device)
    bool plein_ = false;        // holds WAVE_MAX_ECHANTILLONS: further samples are dropped
    bool ouvertUneFois_ = false;
    bool ferme_ = false;
    int32_t compteur_ = 0;
    EchecWave echec_ = EchecWave::aucun;
    int erreurSysteme_ = 0;
};

} // namespace vocane

#endif
