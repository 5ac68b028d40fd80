#include "wave.h"

#include "interface/reglages.h"

namespace vocane {

std::FILE *fluxWave = nullptr;
int32_t compteurWave = 0;
bool waveFerme = false;

namespace {

void ecrire32(std::FILE *f, uint32_t v)
{
    const unsigned char o[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(o, 4, 1, f);
}

void ecrire16(std::FILE *f, uint16_t v)
{
    const unsigned char o[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(o, 2, 1, f);
}

} // namespace

void ouvrirWave()
{
    if (reglages.sortieWave() == 0) return;
    compteurWave = 0;
    const char *nom = reglages.nomFichierWave();
    fluxWave = nom != nullptr ? std::fopen(nom, "wb") : stdout;
    waveFerme = false;
    if (fluxWave == nullptr) return;
    const bool fichier = nom != nullptr;
    std::fwrite("RIFF", 4, 1, fluxWave);
    ecrire32(fluxWave, fichier ? static_cast<uint32_t>(compteurWave + 36) : WAVE_RIFF_FLUX);
    std::fwrite("WAVEfmt ", 8, 1, fluxWave);
    ecrire32(fluxWave, 16);    // format chunk length
    ecrire16(fluxWave, 1);     // PCM
    ecrire16(fluxWave, 1);     // mono
    ecrire32(fluxWave, 10000); // samples per second
    ecrire32(fluxWave, 20000); // bytes per second
    ecrire16(fluxWave, 2);     // bytes per frame
    ecrire16(fluxWave, 16);    // bits per sample
    std::fwrite("data", 4, 1, fluxWave);
    ecrire32(fluxWave, fichier ? static_cast<uint32_t>(compteurWave) : WAVE_DATA_FLUX);
}

void fermerWave()
{
    if (reglages.sortieWave() == 0 || waveFerme) return;
    if (fluxWave != nullptr) {
        if (reglages.nomFichierWave() != nullptr) {
            // Lengths in unsigned 32-bit arithmetic: the header's own width.
            const uint32_t octetsData = static_cast<uint32_t>(compteurWave) * 2u;
            std::fseek(fluxWave, 40, SEEK_SET);
            ecrire32(fluxWave, octetsData);
            std::fseek(fluxWave, 4, SEEK_SET);
            ecrire32(fluxWave, octetsData + 36u);
            std::fclose(fluxWave);
        } else {
            std::fflush(fluxWave);
        }
    }
    fluxWave = nullptr;
    waveFerme = true;
}

} // namespace vocane
