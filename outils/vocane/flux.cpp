#include "flux.h"

#include "decoupage.h"
#include "erreurs.h"

#include "interface/vocane_echantillons.h"
#include "son/wave.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

namespace vocane::outil {

namespace {

constexpr std::size_t TAILLE_LECTURE = 65536;

} // namespace

LecteurTexte::LecteurTexte(std::string texte) : tampon_(std::move(texte)), ordinaire_(true), fin_(true) {}

LecteurTexte::LecteurTexte(int descripteur) : fd_(descripteur)
{
    struct stat etat {};
    ordinaire_ = fstat(fd_, &etat) == 0 && S_ISREG(etat.st_mode);
}

bool LecteurTexte::lirePlus()
{
    const std::size_t avant = tampon_.size();
    tampon_.resize(avant + TAILLE_LECTURE);
    const ssize_t n = read(fd_, tampon_.data() + avant, TAILLE_LECTURE);
    tampon_.resize(avant + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n > 0) return true;
    if (n == 0) fin_ = true;
    else if (errno != EINTR) erreur_ = errno; // EINTR: a signal asks to stop
    return false;
}

bool LecteurTexte::calme()
{
    if (ordinaire_ || fd_ < 0) return false;
    struct pollfd p {fd_, POLLIN, 0};
    return poll(&p, 1, ATTENTE_MS) == 0;
}

bool LecteurTexte::suivant(std::string &morceau)
{
    for (;;) {
        std::size_t coupe = 0;
        if (tampon_.size() > TAILLE_DEMANDE) {
            coupe = pointDeCoupe(tampon_, 0, TAILLE_DEMANDE);
        } else if (fin_) {
            coupe = tampon_.size();
            if (coupe == 0) return false;
        } else if (derniereFin(tampon_, tampon_.size()) > 0 && calme()) {
            coupe = derniereFin(tampon_, tampon_.size());
        } else {
            if (!lirePlus() && !fin_) return false; // error, or interrupted
            continue;
        }
        morceau.assign(tampon_, 0, coupe);
        tampon_.erase(0, coupe);
        if (nettoyer(morceau)) return true;
    }
}

namespace {

// The WAVE stream being written; its callback runs on the engine's
// speaking thread, the rest on the main thread between requests.
struct Sortie {
    std::FILE *flux = nullptr;
    bool ordinaire = false;   // a regular file: removed when it fails
    bool reecrivable = false; // the header can be patched at `debut`
    off_t debut = 0;
    uint32_t echantillons = 0;
    EchecWave echec = EchecWave::aucun;
    int numero = 0;
    bool premierBloc = true;
    std::atomic<bool> fini{false}; // VOC_ECH_FIN of the current request seen
};

bool ecrireOctets(Sortie &s, const void *o, std::size_t n)
{
    if (std::fwrite(o, 1, n, s.flux) == n) return true;
    s.echec = EchecWave::ecriture;
    s.numero = errno;
    return false;
}

void poser32(unsigned char *o, uint32_t v)
{
    for (int k = 0; k < 4; ++k) o[k] = static_cast<unsigned char>(v >> (8 * k));
}

int VOCANE_APPEL recevoir(const VocEchEvenement *e, void *contexte)
{
    Sortie &s = *static_cast<Sortie *>(contexte);
    if (e->genre == VOC_ECH_FIN) {
        s.fini.store(true, std::memory_order_release);
        return 0;
    }
    if (e->genre != VOC_ECH_BLOC || s.echec != EchecWave::aucun) return s.echec != EchecWave::aucun;
    uint32_t n = static_cast<uint32_t>(e->nombre);
    const uint32_t place = static_cast<uint32_t>(WAVE_MAX_ECHANTILLONS) - s.echantillons;
    bool plein = false;
    if (n >= place) {
        n = place;
        plein = true;
    }
    errno = 0;
    bool ecrit = true;
    if constexpr (std::endian::native == std::endian::little) {
        ecrit = ecrireOctets(s, e->echantillons, 2 * std::size_t{n});
    } else {
        for (uint32_t k = 0; k < n && ecrit; ++k) {
            const auto v = static_cast<uint16_t>(e->echantillons[k]);
            const unsigned char o[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
            ecrit = ecrireOctets(s, o, 2);
        }
    }
    if (!ecrit) return 1;
    s.echantillons += n;
    // The first sound goes out at once, the header with it; then stdio's
    // buffer decides, and each request ends with a flush.
    if (s.premierBloc) {
        s.premierBloc = false;
        if (std::fflush(s.flux) != 0) {
            s.echec = EchecWave::ecriture;
            s.numero = errno;
            return 1;
        }
    }
    if (plein) {
        s.echec = EchecWave::taille;
        return 1;
    }
    return 0;
}

} // namespace

int ecrireEnFlux(LecteurTexte &lecteur, const std::string &fichier, const ReglagesFlux &r,
                 const volatile std::sig_atomic_t &interrompu)
{
    // A reader that goes away is a write error, told as such.
    std::signal(SIGPIPE, SIG_IGN);
    Sortie s;
    errno = 0;
    s.flux = fichier.empty() ? stdout : std::fopen(fichier.c_str(), "wb");
    if (s.flux == nullptr) {
        std::cerr << "vocane : " << messageEchecWave(EchecWave::ouverture, errno, fichier, false) << '\n';
        return 1;
    }
    const int fd = fileno(s.flux);
    struct stat etat {};
    s.ordinaire = fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    const int drapeaux = fcntl(fd, F_GETFL);
    s.debut = s.ordinaire ? lseek(fd, 0, SEEK_CUR) : -1;
    s.reecrivable = s.debut >= 0 && drapeaux >= 0 && (drapeaux & O_APPEND) == 0;

    // The header with the open lengths: a stream cut short by a crash
    // still reads to its end.
    unsigned char entete[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 16, 0,
                                'd', 'a', 't', 'a', 0, 0, 0, 0};
    poser32(entete + 4, WAVE_RIFF_FLUX);
    poser32(entete + 24, 10000);
    poser32(entete + 28, 20000);
    poser32(entete + 40, WAVE_DATA_FLUX);
    errno = 0;
    ecrireOctets(s, entete, sizeof entete);

    int erreurLecture = 0;
    std::string morceau;
    while (s.echec == EchecWave::aucun && !interrompu) {
        if (!lecteur.suivant(morceau)) {
            erreurLecture = lecteur.erreur();
            break;
        }
        s.fini.store(false);
        if (vocEchTexte(morceau.c_str(), r.volume, r.debit, r.hauteur, r.phonetique, r.bavard, r.compta,
                        recevoir, &s) != 0) {
            std::cerr << "vocane : mémoire insuffisante\n";
            return 1;
        }
        while (!s.fini.load(std::memory_order_acquire)) {
            if (interrompu) {
                vocEchStop();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        vocEchAttendre();
        if (s.echec == EchecWave::aucun && std::fflush(s.flux) != 0) {
            s.echec = EchecWave::ecriture;
            s.numero = errno;
        }
    }

    // Finishing: the real lengths where the output can be rewritten.
    bool supprime = false;
    if (s.echec != EchecWave::ecriture) {
        if (s.reecrivable) {
            unsigned char l[4];
            poser32(l, s.echantillons * 2u + 36u);
            bool ecrit = std::fflush(s.flux) == 0 && pwrite(fd, l, 4, s.debut + 4) == 4;
            poser32(l, s.echantillons * 2u);
            ecrit = ecrit && pwrite(fd, l, 4, s.debut + 40) == 4;
            if (!ecrit) {
                s.echec = EchecWave::ecriture;
                s.numero = errno;
            }
        } else if (std::fflush(s.flux) != 0) {
            s.echec = EchecWave::ecriture;
            s.numero = errno;
        }
    }
    if (s.flux != stdout && std::fclose(s.flux) != 0 && s.echec == EchecWave::aucun) {
        s.echec = EchecWave::ecriture;
        s.numero = errno;
    }
    if (s.echec == EchecWave::ecriture && s.ordinaire && !fichier.empty()) {
        std::remove(fichier.c_str());
        supprime = true;
    }
    int code = 0;
    if (s.echec != EchecWave::aucun) {
        std::cerr << "vocane : " << messageEchecWave(s.echec, s.numero, fichier, supprime) << '\n';
        code = 1;
    }
    if (erreurLecture != 0) {
        std::cerr << "vocane : lecture du texte impossible : " << raisonSysteme(erreurLecture) << '\n';
        code = 1;
    }
    return code;
}

} // namespace vocane::outil
