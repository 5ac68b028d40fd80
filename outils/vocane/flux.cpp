/*
 * Feeds text to the engine and writes the speech as a 16-bit mono WAVE stream at 10000 samples per
 * second. LecteurTexte hands out requests from a string or a file descriptor, cutting at natural
 * ends. ecrireEnFlux takes each request from the source and starts vocEchTexte with recevoir as
 * callback. It then waits for the end event and flushes. The Sortie shared by the two threads
 * carries the sample count and the first failure. ouvrir writes a header with open lengths, and
 * finir patches the real ones where the output can be rewritten, closes it and reports.
 */
#include "flux.h"

#include "decoupage.h"
#include "erreurs.h"

#include "interface/vocane_echantillons.h"
#include "son/wave.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace vocane::outil {

namespace {

constexpr std::size_t TAILLE_LECTURE = 65536;

} // namespace

// A string source is complete from the start: fin_ is set, and nothing is ever read or polled.
LecteurTexte::LecteurTexte(std::string texte, std::size_t taille)
    : tampon_(std::move(texte)), taille_(taille), ordinaire_(true), fin_(true)
{
}

LecteurTexte::LecteurTexte(int descripteur, std::size_t taille) : taille_(taille), fd_(descripteur)
{
    struct stat etat {};
    // A regular file never blocks, so calme answers false for it and reading goes on until a full
    // request or the end.
    ordinaire_ = fstat(fd_, &etat) == 0 && S_ISREG(etat.st_mode);
}

bool LecteurTexte::lirePlus()
{
    const std::size_t avant = tampon_.size();
    tampon_.resize(avant + TAILLE_LECTURE);
    const ssize_t n = read(fd_, tampon_.data() + avant, TAILLE_LECTURE);
    // The buffer grows by a whole block before the read and is cut back to what arrived, so
    // nothing extra stays after an error or the end.
    tampon_.resize(avant + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n > 0) return true;
    // End of input sets fin_. Another error is kept in erreur_. EINTR sets neither, so suivant
    // returns false.
    if (n == 0)
        fin_ = true;
    else if (errno != EINTR)
        erreur_ = errno; // EINTR: a signal asks to stop
    return false;
}

bool LecteurTexte::calme()
{
    if (ordinaire_ || fd_ < 0) return false;
    struct pollfd p {
        fd_, POLLIN, 0
    };
    // True when nothing arrives within ATTENTE_MS. A pause on a pipe or terminal lets a finished
    // sentence go out without waiting for more.
    return poll(&p, 1, ATTENTE_MS) == 0;
}

bool LecteurTexte::suivant(std::string &morceau)
{
    for (;;) {
        std::size_t coupe = 0;
        // A full buffer is cut at once, the rest goes whole at end of input, and a buffered line
        // or sentence end is sent when the input is quiet. Otherwise more is read.
        if (tampon_.size() > taille_) {
            coupe = pointDeCoupe(tampon_, 0, taille_);
        } else if (fin_) {
            coupe = tampon_.size();
            if (coupe == 0) return false;
        } else if (derniereFin(tampon_, tampon_.size()) > 0 && calme()) {
            coupe = derniereFin(tampon_, tampon_.size());
        } else {
            // At end of input lirePlus returns false but has set fin_, so the loop turns again to
            // hand out the remainder.
            if (!lirePlus() && !fin_) return false; // error, or interrupted
            continue;
        }
        morceau.assign(tampon_, 0, coupe);
        tampon_.erase(0, coupe);
        // A blank piece is dropped, and the loop looks for the next one.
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
    // Offset of the header in the file. finir patches the lengths at +4 and +40 from it.
    off_t debut = 0;
    // Counted across every request of this stream, and held at WAVE_MAX_ECHANTILLONS at most by
    // recevoir.
    uint32_t echantillons = 0;
    // The first failure and its errno. Once set, every later block callback returns 1.
    EchecWave echec = EchecWave::aucun;
    int numero = 0;
    bool premierBloc = true;
    std::atomic<bool> fini{false}; // VOC_ECH_FIN of the current request seen
};

// Callers clear errno first, so a short write that sets none is recorded as 0.
bool ecrireOctets(Sortie &s, const void *o, std::size_t n)
{
    if (std::fwrite(o, 1, n, s.flux) == n) return true;
    s.echec = EchecWave::ecriture;
    s.numero = errno;
    return false;
}

void poser32(unsigned char *o, uint32_t v)
{
    // Little-endian, as WAVE needs: 36 becomes 24 00 00 00.
    for (int k = 0; k < 4; ++k) o[k] = static_cast<unsigned char>(v >> (8 * k));
}

int VOCANE_APPEL recevoir(const VocEchEvenement *e, void *contexte)
{
    Sortie &s = *static_cast<Sortie *>(contexte);
    if (e->genre == VOC_ECH_FIN) {
        s.fini.store(true, std::memory_order_release);
        return 0;
    }
    // Events other than blocks and the end are ignored. After a failure every block is refused
    // with 1.
    if (e->genre != VOC_ECH_BLOC || s.echec != EchecWave::aucun) return s.echec != EchecWave::aucun;
    uint32_t n = static_cast<uint32_t>(e->nombre);
    const uint32_t place = static_cast<uint32_t>(WAVE_MAX_ECHANTILLONS) - s.echantillons;
    bool plein = false;
    // A block that reaches the limit is cut to fit: with 100 places left, a block of 300 writes
    // 100, and the stream is marked full.
    if (n >= place) {
        n = place;
        plein = true;
    }
    errno = 0;
    bool ecrit = true;
    // On a little-endian machine the samples are already in WAVE order and go out in one write.
    // Otherwise each one is swapped into two bytes.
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
    // Full is reported only after the cut block is written, so the stream holds exactly the
    // maximum.
    if (plein) {
        s.echec = EchecWave::taille;
        return 1;
    }
    return 0;
}

} // namespace

namespace {

// Opens `fichier` (standard output when empty) and writes the header with
// the open lengths, so that a stream cut short by a crash still reads to
// its end. False, told on standard error, when it cannot be opened.
bool ouvrir(Sortie &s, const std::string &fichier)
{
    errno = 0;
    s.flux = fichier.empty() ? stdout : std::fopen(fichier.c_str(), "wb");
    if (s.flux == nullptr) {
        signaler(messageEchecWave(EchecWave::ouverture, errno, fichier, false));
        return false;
    }
    const int fd = fileno(s.flux);
    struct stat etat {};
    s.ordinaire = fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    const int drapeaux = fcntl(fd, F_GETFL);
    // Only a regular file gets an offset. A pipe or terminal gets -1 and is never patched.
    s.debut = s.ordinaire ? lseek(fd, 0, SEEK_CUR) : -1;
    // An output opened in append mode is not patched either, and keeps the open lengths.
    s.reecrivable = s.debut >= 0 && drapeaux >= 0 && (drapeaux & O_APPEND) == 0;
    // The 44-byte header is PCM format 1, one channel, block align 2, 16 bits. The rate, byte rate
    // and both lengths are set below.
    unsigned char entete[44] = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                                ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0,   0,   0,   0,   0,   0,
                                0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    poser32(entete + 4, WAVE_RIFF_FLUX);
    poser32(entete + 24, 10000);
    // 10000 samples a second of 2 bytes each give 20000 bytes a second.
    poser32(entete + 28, 20000);
    poser32(entete + 40, WAVE_DATA_FLUX);
    errno = 0;
    // A failed header write is recorded in s.echec, so the request loop in ecrireEnFlux never
    // starts.
    ecrireOctets(s, entete, sizeof entete);
    return true;
}

// Finishes the stream: the real lengths where the output can be rewritten,
// then closing; a regular file that failed is removed. Returns the exit
// code, after telling what failed.
int finir(Sortie &s, const std::string &fichier)
{
    const int fd = fileno(s.flux);
    // After a write error the lengths are left alone, and the file is removed below.
    if (s.echec != EchecWave::ecriture) {
        if (s.reecrivable) {
            unsigned char l[4];
            // The RIFF length is the data plus the 36 header bytes after its own field: 10000
            // samples give 20036, and 20000 for data.
            poser32(l, s.echantillons * 2u + 36u);
            // The flush comes first so that buffered bytes written later cannot overwrite the
            // patched lengths.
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
    // Standard output stays open. A close failure counts only if nothing failed before.
    if (s.flux != stdout && std::fclose(s.flux) != 0 && s.echec == EchecWave::aucun) {
        s.echec = EchecWave::ecriture;
        s.numero = errno;
    }
    bool supprime = false;
    // Only a write failure removes the file. A stream stopped at the size limit is kept as a
    // valid, shortened file.
    if (s.echec == EchecWave::ecriture && s.ordinaire && !fichier.empty()) {
        std::remove(fichier.c_str());
        supprime = true;
    }
    if (s.echec == EchecWave::aucun) return 0;
    signaler(messageEchecWave(s.echec, s.numero, fichier, supprime));
    return 1;
}

} // namespace

int ecrireEnFlux(const SourceDemandes &source, const std::string &fichier, const ReglagesFlux &r,
                 const volatile std::sig_atomic_t &interrompu, double secondesParFichier)
{
    // A reader that goes away is a write error, told as such.
    std::signal(SIGPIPE, SIG_IGN);
    // Splitting applies only to a named file, never to standard output.
    const bool decoupe = secondesParFichier > 0 && !fichier.empty();
    // 60 seconds give 600000 samples per file.
    const auto echantillonsParFichier = static_cast<uint64_t>(secondesParFichier * 10000);
    int numero = 1;
    std::string nom = decoupe ? nomDecoupe(fichier, numero) : fichier;
    auto s = std::make_unique<Sortie>();
    if (!ouvrir(*s, nom)) return 1;

    Morceau demande;
    while (s->echec == EchecWave::aucun && !interrompu) {
        if (!source(demande)) break;
        // --split: the next file starts with the first request past the length.
        if (decoupe && s->echantillons >= echantillonsParFichier) {
            // The stream is finished and the next one opened only once another request exists, so
            // no empty file is left at the end.
            if (finir(*s, nom) != 0) return 1;
            s = std::make_unique<Sortie>();
            nom = nomDecoupe(fichier, ++numero);
            if (!ouvrir(*s, nom)) return 1;
        }
        // Cleared before each request, so the wait below sees only this request's end event.
        s->fini.store(false);
        // Any nonzero start is reported as lack of memory.
        if (vocEchTexte(demande.texte.c_str(), demande.volume, demande.debit, demande.hauteur, r.phonetique, r.bavard,
                        r.compta, recevoir, s.get()) != 0) {
            signaler("mémoire insuffisante");
            finir(*s, nom);
            return 1;
        }
        // Polls every 2 ms. An interruption stops the speech and leaves without the end event.
        while (!s->fini.load(std::memory_order_acquire)) {
            if (interrompu) {
                vocEchStop();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The engine is waited for before s, which the callback writes, is flushed, replaced or
        // finished.
        vocEchAttendre();
        if (s->echec == EchecWave::aucun && std::fflush(s->flux) != 0) {
            s->echec = EchecWave::ecriture;
            s->numero = errno;
        }
    }
    return finir(*s, nom);
}

std::string nomDecoupe(const std::string &modele, int numero)
{
    std::string base = modele;
    // A trailing ".wav" in any case is dropped, so ("voix.WAV", 3) gives "voix_03.wav". The name
    // ".wav" alone is kept and gives ".wav_01.wav" for file 1.
    if (base.size() > 4) {
        std::string fin = base.substr(base.size() - 4);
        std::transform(fin.begin(), fin.end(), fin.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (fin == ".wav") base.resize(base.size() - 4);
    }
    char numeroTexte[16];
    // The number is padded to two digits, and larger ones just grow, e.g. "_123.wav".
    std::snprintf(numeroTexte, sizeof numeroTexte, "_%02d.wav", numero);
    return base + numeroTexte;
}

} // namespace vocane::outil
