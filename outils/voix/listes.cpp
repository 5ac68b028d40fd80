/*
 * Turns each "liste" line into bytes. Each element becomes one byte, with its weight in the low
 * five bits and PAS for a step. The first and last bytes of the tail are marked with DEBUT_QUEUE
 * and FIN_QUEUE. Lists are numbered in the order they appear. pasMaximal walks those bytes to find
 * how far the steps run.
 */
#include "listes.h"

#include <algorithm>

namespace vocane::voix {

namespace {

void ajouterElements(const LigneSource &l, const std::string &mot, std::vector<std::uint8_t> &octets, bool queue)
{
    std::string corps = mot;
    int fois = 1;
    // "BS30*4" splits into the body "BS30" and 4 repetitions.
    if (auto etoile = mot.find('*'); etoile != std::string::npos) {
        corps = mot.substr(0, etoile);
        fois = entier(l, mot.substr(etoile + 1));
        if (fois < 1 || fois > 100) l.erreur("repetition outside 1..100 in '" + mot + "'");
    }
    std::string genres;
    std::size_t i = 0;
    while (i < corps.size() && (corps[i] == 'B' || corps[i] == 'S')) genres += corps[i++];
    if (genres.empty() || i == corps.size()) l.erreur("expected Bw or Sw, got '" + mot + "'");
    int poids = entier(l, corps.substr(i));
    if (poids < 0 || poids > 31) l.erreur("weight outside 0..31 in '" + mot + "'");
    if (poids == 0 && !queue) l.erreur("a head element needs a weight: a period of only silent voices has length 0");
    for (int f = 0; f < fois; ++f)
        for (char g : genres) octets.push_back(static_cast<std::uint8_t>(poids | (g == 'S' ? PAS : 0)));
}

} // namespace

Listes lireListes(const std::vector<LigneSource> &lignes)
{
    Listes r;
    for (const auto &l : lignes) {
        const auto &m = l.mots;
        if (m.size() < 4 || m[0] != "liste" || m[2] != ":") l.erreur("expected: liste NAME : elements");
        Liste liste{m[1], {}, l};
        std::size_t debutQueue = 0;
        bool queue = false;
        // Elements start at word 3, after "liste NAME :".
        for (std::size_t i = 3; i < m.size(); ++i) {
            if (m[i] == "|") {
                if (queue) l.erreur("two '|' in one list");
                queue = true;
                debutQueue = liste.octets.size();
                continue;
            }
            ajouterElements(l, m[i], liste.octets, queue);
        }
        // Requiring a non-empty tail also guarantees that the byte indexed next and back() both
        // exist.
        if (!queue || debutQueue == liste.octets.size())
            l.erreur("list '" + liste.nom + "' needs a tail: '|' and at least one element");
        // A tail of one element carries both marks on the same byte.
        liste.octets[debutQueue] |= DEBUT_QUEUE;
        liste.octets.back() |= FIN_QUEUE;
        if (r.numeros.count(liste.nom)) l.erreur("list '" + liste.nom + "' defined twice");
        // The check runs before the push, so there can be at most 256 lists, numbered 0 to 255.
        if (r.liste.size() >= 256) l.erreur("more than 256 lists");
        r.numeros[liste.nom] = static_cast<int>(r.liste.size());
        r.liste.push_back(std::move(liste));
    }
    return r;
}

int pasMaximal(const std::vector<std::uint8_t> &octets)
{
    int courant = 0, maximum = 0;
    for (std::uint8_t o : octets) {
        // The tail's first byte is read by the second voice, which starts
        // from the first voice's current segment: the walk goes on unchanged.
        courant = (o & PAS) ? courant + 1 : 0;
        maximum = std::max(maximum, courant);
    }
    return maximum;
}

} // namespace vocane::voix
