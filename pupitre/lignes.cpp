#include "lignes.h"

namespace pupitre {

Flux ouvrirLecture(const std::string &chemin)
{
    // Binary mode on every platform: line ends are handled by lireLigne, and
    // positions are plain byte offsets that fseek can return to.
    return Flux(std::fopen(chemin.c_str(), "rb"));
}

long lireLigne(std::FILE *f, std::string &ligne)
{
    ligne.clear();
    if (f == nullptr) return 0;
    long pris = 0;
    while (static_cast<int>(ligne.size()) < MAX_CARACTERES_LIGNE) {
        const int c = std::getc(f);
        if (c == EOF) break;
        ++pris;
        if (c == '\n') break;
        if (c == '\r') {
            const int suivant = std::getc(f);
            if (suivant == '\n') {
                ++pris;
                break;
            }
            if (suivant != EOF) std::ungetc(suivant, f);
        }
        ligne.push_back(static_cast<char>(c));
    }
    return pris;
}

long compterLignes(const std::string &chemin)
{
    Flux f = ouvrirLecture(chemin);
    if (!f) return 0;
    long n = 0;
    std::string ligne;
    while (lireLigne(f.get(), ligne) > 0) ++n;
    return n;
}

void FichierLignes::indexerLignes()
{
    Flux f = ouvrirLecture(cheminFichier_);
    nombreLignes_ = compterLignes(cheminFichier_);
    debutsLignes_.assign(static_cast<std::size_t>(nombreLignes_) + 1, 0);
    if (!f) return;
    std::string ligne;
    for (long i = 0; i < nombreLignes_; ++i) {
        const long p = std::ftell(f.get());
        long debut = p;
        if (i > 0) {
            // The byte before p ends the previous read. After a line feed
            // the line starts at p; after a piece cut at the length limit
            // whose last character is printable ASCII (space to 127), the
            // next piece starts with that character again.
            std::fseek(f.get(), p - 1, SEEK_SET);
            lireLigne(f.get(), ligne);
            const bool ascii = !ligne.empty() && static_cast<signed char>(ligne[0]) >= 32;
            debut = ascii ? p - 1 : p;
        }
        std::fseek(f.get(), debut, SEEK_SET);
        debutsLignes_[static_cast<std::size_t>(i)] = debut;
        lireLigne(f.get(), ligne);
    }
    debutsLignes_[static_cast<std::size_t>(nombreLignes_)] = std::ftell(f.get());
}

std::string FichierLignes::charger(const std::string &chemin)
{
    fermer();
    cheminFichier_ = chemin;
    indexerLignes();
    ligneCourante_ = 0;
    fichierTexte_ = ouvrirLecture(cheminFichier_);
    charge_ = true;
    std::string ligne;
    lireLigne(fichierTexte_.get(), ligne);
    return ligne;
}

void FichierLignes::fermer()
{
    fichierTexte_.reset();
    debutsLignes_.clear();
    nombreLignes_ = 0;
    ligneCourante_ = 0;
    charge_ = false;
}

std::string FichierLignes::lireLigneCourante()
{
    std::string ligne;
    if (!fichierTexte_) return ligne;
    std::fseek(fichierTexte_.get(), debutsLignes_[static_cast<std::size_t>(ligneCourante_)],
               SEEK_SET);
    lireLigne(fichierTexte_.get(), ligne);
    return ligne;
}

std::string FichierLignes::ligneSuivante()
{
    if (!charge_) return {};
    if (ligneCourante_ < nombreLignes_ - 1) ++ligneCourante_;
    std::string ligne = lireLigneCourante();
    // After the last line the stream starts afresh, as a newly opened file.
    if (ligneCourante_ == nombreLignes_ - 1) fichierTexte_ = ouvrirLecture(cheminFichier_);
    return ligne;
}

std::string FichierLignes::lignePrecedente()
{
    if (!charge_) return {};
    if (ligneCourante_ > 0) --ligneCourante_;
    return lireLigneCourante();
}

} // namespace pupitre
