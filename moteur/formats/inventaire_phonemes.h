// The reader of the phoneme inventory, donnees/phonemes.txt: for every
// phoneme code, the name the rule and voice sources give it, its IPA symbol
// and its nature. The table compiler and the voice builder both read the
// inventory through it.
//
// A line is "code name ipa nature examples...", blanks between the
// columns; "#" starts a comment (a line "#nasale ..." is one). The code is
// a decimal number 0..127, never the pause or the word mark (they are not
// phonemes, see codes_phonemes.h); an IPA of "-" is printed as nothing.
// Names and codes are unique. A comment line "#nasale vowel ipa" gives the
// IPA of the nasal vowel written as the nasal marker and that oral vowel.
#ifndef VOCANE_INVENTAIRE_PHONEMES_H
#define VOCANE_INVENTAIRE_PHONEMES_H

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vocane {

// A malformed inventory; the message starts with "file:line: " when a line
// is at fault.
class ErreurInventaire : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PhonemeLu {
    int code = 0;
    std::string nom;
    std::string api;    // UTF-8; empty when printed as nothing
    std::string nature; // voyelle, marque, consonne, silence
};

struct NasaleLue {
    std::string voyelle; // name of the oral vowel after the marker
    std::string api;
};

class InventairePhonemes {
public:
    // Reads the named file; throws ErreurInventaire.
    static InventairePhonemes lire(const std::string &chemin);
    static InventairePhonemes depuisTexte(const std::string &texte, const std::string &nomFichier);

    std::optional<int> code(const std::string &nom) const;
    const PhonemeLu *parCode(int code) const;
    // In the order of the file.
    const std::vector<PhonemeLu> &phonemes() const { return phonemes_; }
    const std::vector<NasaleLue> &nasales() const { return nasales_; }
    // One past the highest code.
    int nombreCodes() const { return codes_.empty() ? 0 : codes_.rbegin()->first + 1; }

private:
    std::vector<PhonemeLu> phonemes_;
    std::vector<NasaleLue> nasales_;
    std::map<std::string, int> noms_;
    std::map<int, std::size_t> codes_; // code -> index in phonemes_
};

} // namespace vocane

#endif
