/*
 * Chooses where long text is cut for the engine. pointDeCoupe scans one window for its last
 * newline, its last blank after sentence punctuation and its last blank, and takes the first of
 * these it found. decouper walks the text window by window with it, and nettoyer turns NULs into
 * spaces and rejects blank pieces. derniereFin finds the last line or sentence end with no window,
 * for a reader that sends text before its buffer is full.
 */
#include "decoupage.h"

#include <algorithm>

namespace vocane::outil {

namespace {

bool blanc(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0; }
bool finPhrase(unsigned char c) { return c == '.' || c == '!' || c == '?' || c == ';' || c == ':'; }

bool queDesBlancs(const std::string &s)
{
    for (unsigned char c : s)
        if (!blanc(c)) return false;
    return true;
}

} // namespace

std::size_t pointDeCoupe(const std::string &t, std::size_t debut, std::size_t taille)
{
    const std::size_t fin = debut + taille;
    std::size_t ligne = 0, phrase = 0, mot = 0;
    // Starting at debut + 1 keeps a cut off debut itself, so each piece holds at least one byte
    // and the caller always moves on.
    for (std::size_t i = debut + 1; i < fin; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (!blanc(c)) continue;
        mot = i;
        if (c == '\n') ligne = i;
        // A blank is a sentence end only after . ! ? ; or :. In "Oui. Non" the space at index 4 is
        // the cut, and " Non" starts the next piece.
        if (finPhrase(static_cast<unsigned char>(t[i - 1]))) phrase = i;
    }
    // The blank after the cut stays with the next piece.
    if (ligne > debut) return ligne;
    if (phrase > debut) return phrase;
    if (mot > debut) return mot;
    // One word fills the window: cut it, at the start of a character.
    std::size_t i = fin;
    while (i > debut + 1 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    return i;
}

std::size_t derniereFin(const std::string &t, std::size_t n)
{
    n = std::min(n, t.size());
    for (std::size_t i = n; i > 1; --i) {
        const unsigned char c = static_cast<unsigned char>(t[i - 1]);
        // The i > 1 bound keeps t[i - 2] in range. The blank's own index is returned, so, as in
        // pointDeCoupe, the blank starts the next piece.
        if (c == '\n' || (blanc(c) && finPhrase(static_cast<unsigned char>(t[i - 2])))) return i - 1;
    }
    return 0;
}

bool nettoyer(std::string &m)
{
    std::replace(m.begin(), m.end(), '\0', ' ');
    return !queDesBlancs(m);
}

std::vector<std::string> decouper(const std::string &texte, std::size_t taille)
{
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        // A remainder that fits in one request is taken whole, without looking for a cut.
        const std::size_t fin = texte.size() - debut <= taille ? texte.size() : pointDeCoupe(texte, debut, taille);
        std::string m = texte.substr(debut, fin - debut);
        // A NUL would end the request there: it is read as a space.
        if (nettoyer(m)) morceaux.push_back(std::move(m));
        debut = fin;
    }
    return morceaux;
}

} // namespace vocane::outil
