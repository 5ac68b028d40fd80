// The WAVE writer: every utterance spoken with sortieWave set is also written
// as 16-bit mono PCM at 10000 samples per second, to the file named by
// nomFichierWave or, without a name, to standard output (with placeholder
// lengths, since a pipe cannot be rewound).
//
// Every write is checked. A failure ends the utterance's WAVE output: a
// regular file is then removed, so what is left is either a whole WAVE file
// or nothing. A stream that would pass 4 GiB, where the header's 32-bit
// lengths wrap, ends before that and is finished as a valid WAVE of what it
// holds. The library tells a host nothing of this; echecWave tells programs
// that link the engine.
#ifndef VOCANE_WAVE_H
#define VOCANE_WAVE_H

#include <cstdint>
#include <cstdio>

namespace vocane {

inline constexpr uint32_t WAVE_RIFF_FLUX = 0x7FFFF024; // RIFF length on standard output
inline constexpr uint32_t WAVE_DATA_FLUX = 0x7FFFF000; // data length on standard output
// The most samples one stream may hold: the RIFF length, 2 x samples + 36,
// must fit in 32 bits.
inline constexpr int32_t WAVE_MAX_ECHANTILLONS = static_cast<int32_t>((UINT32_MAX - 36u) / 2u);

extern std::FILE *fluxWave;    // null when no stream is open (or it failed)
extern int32_t compteurWave;   // samples appended since ouvrirWave
extern bool waveFerme;         // fermerWave has finished the stream

// What went wrong with the WAVE output of the latest utterance that asked
// for one; reset by ouvrirWave.
enum class EchecWave : int {
    aucun = 0,
    ouverture, // the file could not be created or opened for writing
    ecriture,  // a write, seek, flush or close failed: the output ended there
    taille,    // the output stopped before passing 4 GiB
};
EchecWave echecWave();
// The system's error number of an ouverture or ecriture failure, else 0.
int erreurSystemeWave();

// Opens the stream and writes the 44-byte header; does nothing when
// sortieWave is 0. A file that cannot be created leaves fluxWave null: the
// samples are then dropped and the utterance is still generated.
void ouvrirWave();
// Patches the lengths and closes the file, or flushes standard output.
// Does nothing when sortieWave is 0 or the stream is already finished.
void fermerWave();

// Appends n samples, little-endian, and counts them; nothing once the
// stream has failed or is full.
void ecrireEchantillonsWave(const int16_t *echantillons, int n);
inline void ecrireEchantillonWave(int16_t e) { ecrireEchantillonsWave(&e, 1); }

} // namespace vocane

#endif
