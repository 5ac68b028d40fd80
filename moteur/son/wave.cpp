#include "wave.h"

#include "commun/reglages.h"

#include <sys/stat.h>

#include <atomic>
#include <bit>
#include <cerrno>

#ifndef S_ISREG // not every Windows runtime defines it
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#endif

namespace vocane {

std::FILE *fluxWave = nullptr;
int32_t compteurWave = 0;
bool waveFerme = false;

namespace {

// Written by the speaking thread, read by the program once it is idle.
std::atomic<int> echec{0};
std::atomic<int> erreurSysteme{0};
// The stream is a regular file: it may be removed when it fails (never a
// device such as /dev/null, nor standard output).
bool fichierOrdinaire = false;
// The stream holds WAVE_MAX_ECHANTILLONS: further samples are dropped.
bool plein = false;

void signaler(EchecWave e, int numero)
{
    if (echec.load(std::memory_order_relaxed) != 0) return; // the first cause counts
    erreurSysteme.store(numero, std::memory_order_relaxed);
    echec.store(static_cast<int>(e), std::memory_order_release);
}

bool ecrireOctets(const void *o, std::size_t n)
{
    return std::fwrite(o, 1, n, fluxWave) == n;
}

bool ecrire32(uint32_t v)
{
    const unsigned char o[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return ecrireOctets(o, 4);
}

bool ecrire16(uint16_t v)
{
    const unsigned char o[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    return ecrireOctets(o, 2);
}

// A write has failed: the stream ends here. A file is closed and removed,
// standard output is left open but no longer written.
void abandonner()
{
    signaler(EchecWave::ecriture, errno);
    const char *nom = reglages.nomFichierWave();
    if (nom != nullptr) {
        std::fclose(fluxWave);
        if (fichierOrdinaire) std::remove(nom);
    }
    fluxWave = nullptr;
}

} // namespace

EchecWave echecWave() { return static_cast<EchecWave>(echec.load(std::memory_order_acquire)); }
int erreurSystemeWave() { return erreurSysteme.load(std::memory_order_relaxed); }

void ouvrirWave()
{
    if (reglages.sortieWave() == 0) return;
    echec.store(0, std::memory_order_relaxed);
    erreurSysteme.store(0, std::memory_order_relaxed);
    compteurWave = 0;
    plein = false;
    const char *nom = reglages.nomFichierWave();
    errno = 0;
    fluxWave = nom != nullptr ? std::fopen(nom, "wb") : stdout;
    waveFerme = false;
    if (fluxWave == nullptr) {
        signaler(EchecWave::ouverture, errno);
        return;
    }
    const bool fichier = nom != nullptr;
    struct stat etat {};
    fichierOrdinaire = fichier && fstat(fileno(fluxWave), &etat) == 0 && S_ISREG(etat.st_mode);
    errno = 0;
    const bool ecrit = ecrireOctets("RIFF", 4) &&
                       ecrire32(fichier ? static_cast<uint32_t>(compteurWave + 36) : WAVE_RIFF_FLUX) &&
                       ecrireOctets("WAVEfmt ", 8) &&
                       ecrire32(16) &&    // format chunk length
                       ecrire16(1) &&     // PCM
                       ecrire16(1) &&     // mono
                       ecrire32(10000) && // samples per second
                       ecrire32(20000) && // bytes per second
                       ecrire16(2) &&     // bytes per frame
                       ecrire16(16) &&    // bits per sample
                       ecrireOctets("data", 4) &&
                       ecrire32(fichier ? static_cast<uint32_t>(compteurWave) : WAVE_DATA_FLUX);
    if (!ecrit) abandonner();
}

void ecrireEchantillonsWave(const int16_t *echantillons, int n)
{
    if (n <= 0 || fluxWave == nullptr || plein) return;
    if (n > WAVE_MAX_ECHANTILLONS - compteurWave) {
        // The header could not tell a longer length: the stream keeps the
        // samples that fit, and fermerWave finishes it as usual.
        n = WAVE_MAX_ECHANTILLONS - compteurWave;
        plein = true;
        signaler(EchecWave::taille, 0);
    }
    errno = 0;
    bool ecrit;
    if constexpr (std::endian::native == std::endian::little) {
        ecrit = ecrireOctets(echantillons, 2 * static_cast<std::size_t>(n)); // already in file order
    } else {
        ecrit = true;
        for (int k = 0; k < n && ecrit; ++k) ecrit = ecrire16(static_cast<uint16_t>(echantillons[k]));
    }
    if (!ecrit) {
        abandonner();
        return;
    }
    compteurWave += n;
}

void fermerWave()
{
    if (reglages.sortieWave() == 0 || waveFerme) return;
    if (fluxWave != nullptr) {
        errno = 0;
        if (reglages.nomFichierWave() != nullptr) {
            // Lengths in unsigned 32-bit arithmetic: the header's own width.
            const uint32_t octetsData = static_cast<uint32_t>(compteurWave) * 2u;
            const bool ecrit = std::fseek(fluxWave, 40, SEEK_SET) == 0 && ecrire32(octetsData) &&
                               std::fseek(fluxWave, 4, SEEK_SET) == 0 && ecrire32(octetsData + 36u) &&
                               std::fflush(fluxWave) == 0;
            if (!ecrit) {
                abandonner();
            } else if (std::fclose(fluxWave) != 0) {
                fluxWave = nullptr;
                signaler(EchecWave::ecriture, errno);
                if (fichierOrdinaire) std::remove(reglages.nomFichierWave());
            }
        } else if (std::fflush(fluxWave) != 0) {
            abandonner();
        }
    }
    fluxWave = nullptr;
    waveFerme = true;
}

} // namespace vocane
