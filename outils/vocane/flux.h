// Streaming: the text read piece by piece as it arrives, and the speech
// written as WAVE as it is made, in constant memory and without temporary
// files.
#ifndef VOCANE_OUTIL_FLUX_H
#define VOCANE_OUTIL_FLUX_H

#include "decoupage.h"
#include "ssml.h"

#include <csignal>
#include <cstddef>
#include <functional>
#include <string>

namespace vocane::outil {

// The pieces of a text, each one request: from a string given whole, or
// from a descriptor read as it comes. Pieces are cut as decouper cuts a
// whole text (at most one request, at a line or sentence end, never inside
// a word); from a pipe or a terminal, a line or a sentence already
// complete is spoken as soon as nothing more arrives for a moment, so
// `tail -f journal | vocane` speaks each line as it comes.
class LecteurTexte {
public:
    // `taille`: the longest piece (a request at most).
    explicit LecteurTexte(std::string texte, std::size_t taille = TAILLE_DEMANDE);
    explicit LecteurTexte(int descripteur, std::size_t taille = TAILLE_DEMANDE);
    // The next piece to speak; false at the end of the text, or when
    // reading failed (then erreur() is the system's error number).
    bool suivant(std::string &morceau);
    int erreur() const { return erreur_; }

    // How long a pipe must stay quiet before a complete line is spoken.
    static constexpr int ATTENTE_MS = 20;

private:
    bool lirePlus(); // false at the end of the input or on error
    bool calme();    // nothing more to read at once from a pipe or terminal

    std::string tampon_;
    std::size_t taille_ = TAILLE_DEMANDE;
    int fd_ = -1;
    bool ordinaire_ = false; // a regular file: never quiet, read to its end
    bool fin_ = false;
    int erreur_ = 0;
};

// The settings every request shares, as vocTexte takes them (-1: default);
// volume, rate and pitch come with each request (Morceau).
struct ReglagesFlux {
    int phonetique = 0, bavard = -1, compta = -1;
};

// The requests to speak, one at a time: false when there are no more.
using SourceDemandes = std::function<bool(Morceau &)>;

// Speaks every request of `source` as one WAVE stream to `fichier` (a path),
// or to standard output when it is empty. The header's lengths are filled
// in at the end when the output can seek back; on a pipe they stay at the
// placeholders every reader knows (0x7FFFF024 and 0x7FFFF000, as
// espeak-ng writes them). A failed write ends the output, is reported on
// standard error and a regular file left unfinished is removed; past
// 4 GiB the output stops as a whole WAVE. When `interrompu` becomes
// non-zero the speech stops within a pitch period and the WAVE is finished
// with what was made. With `secondesParFichier` > 0 (--split), `fichier`
// names a series (nomDecoupe) and a new file starts at the first request
// after so many seconds of speech. Returns the exit code (0, or 1 after an
// error).
int ecrireEnFlux(const SourceDemandes &source, const std::string &fichier, const ReglagesFlux &r,
                 const volatile std::sig_atomic_t &interrompu, double secondesParFichier = 0);

// The name of the file `numero` (from 1) of a split output `modele`:
// livre.wav gives livre_01.wav, livre_02.wav...
std::string nomDecoupe(const std::string &modele, int numero);

} // namespace vocane::outil

#endif
