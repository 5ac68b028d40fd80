// The WAVE writer: every utterance spoken with sortieWave set is also written
// as 16-bit mono PCM at 10000 samples per second, to the file named by
// nomFichierWave or, without a name, to standard output (with placeholder
// lengths, since a pipe cannot be rewound).
#ifndef VOCANE_WAVE_H
#define VOCANE_WAVE_H

#include <cstdint>
#include <cstdio>

namespace vocane {

inline constexpr uint32_t WAVE_RIFF_FLUX = 0x7FFFF024; // RIFF length on standard output
inline constexpr uint32_t WAVE_DATA_FLUX = 0x7FFFF000; // data length on standard output

extern std::FILE *fluxWave;    // null when no stream is open (or it failed)
extern int32_t compteurWave;   // samples appended since ouvrirWave
extern bool waveFerme;         // fermerWave has finished the stream

// Opens the stream and writes the 44-byte header; does nothing when
// sortieWave is 0. A file that cannot be created leaves fluxWave null: the
// samples are then dropped and the utterance is still generated.
void ouvrirWave();
// Patches the lengths and closes the file, or flushes standard output.
// Does nothing when sortieWave is 0 or the stream is already finished.
void fermerWave();

// Appends one sample, little-endian, and counts it.
inline void ecrireEchantillonWave(int16_t e)
{
    if (fluxWave != nullptr) {
        const uint16_t u = static_cast<uint16_t>(e);
        const unsigned char octets[2] = {static_cast<unsigned char>(u & 0xFF),
                                         static_cast<unsigned char>(u >> 8)};
        std::fwrite(octets, 2, 1, fluxWave);
    }
    ++compteurWave;
}

} // namespace vocane

#endif
