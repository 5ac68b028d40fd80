// The phoneme inventory (donnees/phonemes.txt) as the voice needs it: names,
// codes and natures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "texte_source.h"

namespace vocane::voix {

struct Phoneme {
    int code = 0;
    std::string nom;
    std::string nature;  // voyelle, marque, consonne, silence
};

class Inventaire {
public:
    static Inventaire lire(const std::vector<LigneSource>& lignes);

    std::optional<int> code(const std::string& nom) const;
    const std::vector<Phoneme>& phonemes() const { return phonemes_; }
    // One past the highest code.
    int nombreCodes() const;

private:
    std::vector<Phoneme> phonemes_;
    std::map<std::string, int> noms_;
};

}  // namespace vocane::voix
