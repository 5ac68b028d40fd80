// Line-by-line reading of the text file loaded in the dialog: the line
// reader, the line count, the index of line starts and the moves to the
// next and previous line. No toolkit here: the same code serves every build
// of the dialog.
#ifndef PUPITRE_LIGNES_H
#define PUPITRE_LIGNES_H

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pupitre {

// A read takes at most this many characters; a longer line is read as
// several pieces of this length and a rest.
inline constexpr int MAX_CARACTERES_LIGNE = 899;

// Closes a stream when its owner goes.
struct FermetureFichier {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
using Flux = std::unique_ptr<std::FILE, FermetureFichier>;

// Opens `chemin` for reading; null when it cannot be opened. The whole
// path is used, whatever its length.
Flux ouvrirLecture(const std::string &chemin);

// Reads one line from f into `ligne`: the characters up to the next line
// feed, which is consumed, or the first MAX_CARACTERES_LIGNE characters,
// whichever comes first. A carriage return just before a line feed is part
// of the line end, not of the line; a lone carriage return is a character.
// Returns how many bytes the read took from the file, line end included:
// 0 only at the end of the file (or with no stream).
long lireLigne(std::FILE *f, std::string &ligne);

// Number of reads that take at least one byte from the file at `chemin`
// (a lone line feed counts; a last line without a line feed counts). 0 when
// the file cannot be opened.
long compterLignes(const std::string &chemin);

// The loaded file: its path, its stream, the start of each line and the
// current line.
class FichierLignes {
public:
    // Loads the file at `chemin`: indexes its lines, makes line 0 the
    // current line, opens the stream and returns the first line's bytes.
    // A file that cannot be read yields no lines and empty texts.
    std::string charger(const std::string &chemin);

    // Forgets the loaded file; the line commands then do nothing.
    void fermer();

    bool estCharge() const { return charge_; }

    // Moves to the next line (stays on the last one) and returns its bytes.
    std::string ligneSuivante();

    // Moves to the previous line (stays on the first one) and returns its
    // bytes.
    std::string lignePrecedente();

    const std::string &cheminFichier() const { return cheminFichier_; }
    long nombreLignes() const { return nombreLignes_; }
    long ligneCourante() const { return ligneCourante_; }
    // Start of each line, then the position reached after the last line.
    const std::vector<long> &debutsLignes() const { return debutsLignes_; }

private:
    void indexerLignes();
    std::string lireLigneCourante();

    bool charge_ = false;
    std::string cheminFichier_;
    Flux fichierTexte_;
    std::vector<long> debutsLignes_;
    long nombreLignes_ = 0;
    long ligneCourante_ = 0;
};

} // namespace pupitre

#endif
