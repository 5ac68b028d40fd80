// The phoneme inventory (donnees/phonemes.txt): names used in rule sources,
// codes written to the table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vocane::tab {

struct Phoneme {
    int code = 0;
    std::string nom;
    std::string api;     // empty when printed as nothing
    std::string nature;  // voyelle, marque, consonne, silence
};

class Inventaire {
public:
    // Reads the inventory file; throws ErreurSource naming file:line.
    static Inventaire lire(const std::string& chemin);
    static Inventaire depuisTexte(const std::string& texte, const std::string& nomFichier);

    std::optional<int> code(const std::string& nom) const;
    const Phoneme* parCode(int code) const;
    // One past the highest code in the inventory.
    int nombreCodes() const { return codes_.empty() ? 0 : codes_.rbegin()->first + 1; }

private:
    std::map<std::string, int> noms_;
    std::map<int, Phoneme> codes_;
};

}  // namespace vocane::tab
