/*
 * Reads the numbered phoneme lines into a list and a name-to-code map. Any malformed or duplicated
 * line is rejected through that line's erreur, and the result then answers lookups by name.
 */
#include "inventaire.h"

namespace vocane::voix {

Inventaire Inventaire::lire(const std::vector<LigneSource>& lignes) {
    Inventaire inv;
    for (const auto& l : lignes) {
        // Other directives of the file (IPA of nasal vowels...) are not for the voice.
        if (l.mots[0].find_first_not_of("0123456789") != std::string::npos) continue;
        if (l.mots.size() < 4) l.erreur("expected: code name ipa nature examples");
        // The third word, the IPA, is not kept, and the nature comes from the fourth.
        Phoneme p{entier(l, l.mots[0]), l.mots[1], l.mots[3]};
        if (p.code < 0 || p.code > 127) l.erreur("code outside 0..127");
        // Names are checked for uniqueness through the map insertion, and codes by a scan of the
        // phonemes already read.
        if (!inv.noms_.emplace(p.nom, p.code).second) l.erreur("phoneme '" + p.nom + "' listed twice");
        for (const auto& autre : inv.phonemes_)
            if (autre.code == p.code) l.erreur("code " + l.mots[0] + " listed twice");
        inv.phonemes_.push_back(p);
    }
    if (inv.phonemes_.empty()) throw ErreurVoix("phoneme inventory is empty");
    return inv;
}

std::optional<int> Inventaire::code(const std::string& nom) const {
    auto it = noms_.find(nom);
    if (it == noms_.end()) return std::nullopt;
    return it->second;
}

int Inventaire::nombreCodes() const {
    int n = 0;
    // Codes may leave gaps: codes 0, 1 and 5 give 6.
    for (const auto& p : phonemes_) n = std::max(n, p.code + 1);
    return n;
}

}  // namespace vocane::voix
