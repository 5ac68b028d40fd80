/*
 * Turns speech-dispatcher messages into what the engine can say. lireSsml walks the SSML once. It
 * copies text, decodes entities through xml::lireEntite, and records each mark's name at the byte
 * offset the plain text has reached at that point; attribut pulls a quoted attribute value out of
 * a tag's inner text. epeler spells text one whole UTF-8 sequence at a time, majuscule tests one
 * such sequence for a capital, and nomTouche turns underscore-joined key names into French words.
 * The functions share no state.
 */
#include "ssml.h"

#include "entites_xml.h"

#include <cstdint>
#include <cstdlib>

namespace vocane::sd {

namespace {

// The value of attribute `nom` in a tag's text, or empty.
std::string attribut(const std::string &balise, const std::string &nom)
{
    std::size_t p = 0;
    // Every occurrence of nom is tried in turn. A match counts only when it starts the tag text or
    // follows a space, and is followed by '=' (spaces allowed around it), so "name" inside
    // "rename=" is passed over.
    while ((p = balise.find(nom, p)) != std::string::npos) {
        std::size_t q = p + nom.size();
        while (q < balise.size() && balise[q] == ' ') ++q;
        if (q < balise.size() && balise[q] == '=' && (p == 0 || balise[p - 1] == ' ')) {
            ++q;
            while (q < balise.size() && balise[q] == ' ') ++q;
            if (q < balise.size() && (balise[q] == '"' || balise[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so a double quote may
                // sit inside single quotes. An unclosed quote fails this occurrence, and the
                // search goes on.
                const std::size_t fin = balise.find(balise[q], q + 1);
                if (fin != std::string::npos) {
                    return xml::sansEntites(balise.substr(q + 1, fin - q - 1));
                }
            }
        }
        p += nom.size();
    }
    return {};
}

} // namespace

void lireSsml(const std::string &ssml, std::string &texte, std::vector<Marque> &marques)
{
    texte.clear();
    marques.clear();
    for (std::size_t i = 0; i < ssml.size();) {
        const char c = ssml[i];
        if (c == '<') {
            // A '<' with no '>' after it is not a tag: the rest of the input is kept as text.
            const std::size_t fin = ssml.find('>', i);
            if (fin == std::string::npos) {
                texte += ssml.substr(i);
                break;
            }
            const std::string balise = ssml.substr(i + 1, fin - i - 1);
            // Only a tag named exactly mark (then end, space or '/') counts, so "marker" does not.
            // Its position is the current length of texte, the byte where the following text will
            // start.
            if (balise.rfind("mark", 0) == 0 && (balise.size() == 4 || balise[4] == ' ' || balise[4] == '/')) {
                marques.push_back({texte.size(), attribut(balise, "name")});
            } else if (!texte.empty() && texte.back() != ' ') {
                texte += ' ';
            }
            i = fin + 1;
        } else if (c == '&') {
            // The returned index is where reading resumes after the entity.
            i = xml::lireEntite(ssml, i, texte);
        } else {
            texte += c;
            ++i;
        }
    }
}

std::string epeler(const std::string &texte)
{
    std::string s;
    for (std::size_t i = 0; i < texte.size();) {
        std::size_t n = 1;
        while (i + n < texte.size() && (static_cast<unsigned char>(texte[i + n]) & 0xC0) == 0x80) ++n;
        if (!s.empty()) s += ' ';
        // "a b" is spelled "a espace b".
        if (texte[i] == ' ') s += "espace";
        else s.append(texte, i, n);
        i += n;
    }
    return s;
}

bool majuscule(const std::string &c)
{
    // Only a single ASCII byte, or a two-byte sequence led by 0xC3, can answer true.
    if (c.size() == 1) return c[0] >= 'A' && c[0] <= 'Z';
    // U+00C0..U+00DE, without U+00D7 (×): C3 80..C3 9E.
    if (c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC3) {
        const unsigned char b = static_cast<unsigned char>(c[1]);
        return b >= 0x80 && b <= 0x9E && b != 0x97;
    }
    return false;
}

std::string nomTouche(const std::string &touche)
{
    static const struct { const char *touche, *nom; } noms[] = {
        {"space", "espace"},       {"enter", "entrée"},       {"tab", "tabulation"},
        {"escape", "échappement"}, {"backspace", "retour arrière"}, {"delete", "suppression"},
        {"shift", "majuscule"},    {"control", "contrôle"},   {"alt", "alt"},
        {"super", "super"},        {"up", "flèche haut"},     {"down", "flèche bas"},
        {"left", "flèche gauche"}, {"right", "flèche droite"}, {"home", "début"},
        {"end", "fin"},            {"page-up", "page précédente"}, {"page-down", "page suivante"},
        {"insert", "insertion"},   {"underscore", "souligné"}, {"double-quote", "guillemet"},
    };
    std::string s;
    std::size_t debut = 0;
    // The <= lets the part after the last '_' be handled too. "shift_a" gives "majuscule a", and
    // an empty key gives an empty result.
    while (debut <= touche.size()) {
        std::size_t fin = touche.find('_', debut);
        if (fin == std::string::npos) fin = touche.size();
        std::string partie = touche.substr(debut, fin - debut);
        // A part found nowhere in the table is said as it is written.
        for (const auto &n : noms)
            if (partie == n.touche) partie = n.nom;
        // Empty parts, from doubled, leading or trailing underscores, add nothing, so "control__c"
        // still gives "contrôle c".
        if (!partie.empty()) s += (s.empty() ? "" : " ") + partie;
        debut = fin + 1;
    }
    return s;
}

} // namespace vocane::sd
