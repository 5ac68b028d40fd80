#include "wave.h"

#include <sys/stat.h>

#include <bit>
#include <cerrno>

#ifndef S_ISREG // not every Windows runtime defines it
#define S_ISREG(m) (((m)&S_IFMT) == S_IFREG)
#endif

namespace vocane {

void SortieWave::signaler(EchecWave e, int numero)
{
    if (echec_ != EchecWave::aucun) return; // the first cause counts
    erreurSysteme_ = numero;
    echec_ = e;
}

bool SortieWave::ecrireOctets(const void *o, std::size_t n)
{
    return std::fwrite(o, 1, n, flux_) == n;
}

bool SortieWave::ecrire32(uint32_t v)
{
    const unsigned char o[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return ecrireOctets(o, 4);
}

bool SortieWave::ecrire16(uint16_t v)
{
    const unsigned char o[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    return ecrireOctets(o, 2);
}

// A write has failed: the stream ends here. A file is closed and removed,
// standard output is left open but no longer written.
void SortieWave::abandonner()
{
    signaler(EchecWave::ecriture, errno);
    if (fichier_) {
        std::fclose(flux_);
        if (ordinaire_) std::remove(nom_.c_str());
    }
    flux_ = nullptr;
}

void SortieWave::ouvrir(const char *nom)
{
    fermer();
    echec_ = EchecWave::aucun;
    erreurSysteme_ = 0;
    compteur_ = 0;
    plein_ = false;
    fichier_ = nom != nullptr;
    nom_ = fichier_ ? nom : "";
    ouvertUneFois_ = true;
    ferme_ = false;
    errno = 0;
    flux_ = fichier_ ? std::fopen(nom, "wb") : stdout;
    if (flux_ == nullptr) {
        signaler(EchecWave::ouverture, errno);
        return;
    }
    struct stat etat {};
    ordinaire_ = fichier_ && fstat(fileno(flux_), &etat) == 0 && S_ISREG(etat.st_mode);
    errno = 0;
    const bool ecrit =
        ecrireOctets("RIFF", 4) && ecrire32(fichier_ ? static_cast<uint32_t>(compteur_ + 36) : WAVE_RIFF_FLUX) &&
        ecrireOctets("WAVEfmt ", 8) && ecrire32(16) && // format chunk length
        ecrire16(1) &&                                 // PCM
        ecrire16(1) &&                                 // mono
        ecrire32(10000) &&                             // samples per second
        ecrire32(20000) &&                             // bytes per second
        ecrire16(2) &&                                 // bytes per frame
        ecrire16(16) &&                                // bits per sample
        ecrireOctets("data", 4) && ecrire32(fichier_ ? static_cast<uint32_t>(compteur_) : WAVE_DATA_FLUX);
    if (!ecrit) abandonner();
}

void SortieWave::ecrire(const int16_t *echantillons, int n)
{
    if (n <= 0 || flux_ == nullptr || plein_) return;
    if (n > WAVE_MAX_ECHANTILLONS - compteur_) {
        // The header could not tell a longer length: the stream keeps the
        // samples that fit, and fermer finishes it as usual.
        n = WAVE_MAX_ECHANTILLONS - compteur_;
        plein_ = true;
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
    compteur_ += n;
}

void SortieWave::fermer()
{
    if (!ouvertUneFois_ || ferme_) return;
    if (flux_ != nullptr) {
        errno = 0;
        if (fichier_) {
            // Lengths in unsigned 32-bit arithmetic: the header's own width.
            const uint32_t octetsData = static_cast<uint32_t>(compteur_) * 2u;
            const bool ecrit = std::fseek(flux_, 40, SEEK_SET) == 0 && ecrire32(octetsData) &&
                               std::fseek(flux_, 4, SEEK_SET) == 0 && ecrire32(octetsData + 36u) &&
                               std::fflush(flux_) == 0;
            if (!ecrit) {
                abandonner();
            } else if (std::fclose(flux_) != 0) {
                flux_ = nullptr;
                signaler(EchecWave::ecriture, errno);
                if (ordinaire_) std::remove(nom_.c_str());
            }
        } else if (std::fflush(flux_) != 0) {
            abandonner();
        }
    }
    flux_ = nullptr;
    ferme_ = true;
}

} // namespace vocane
