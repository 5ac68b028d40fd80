/*
 * Reads the series lines into Series. Each series is a named run of segment descriptions, and
 * segments are numbered consecutively across all series in the order they are defined. A series is
 * found by name and used through its first number. 'longueur' sets the default length for later
 * elements, 'serie' lists elements by hand, and 'glissements' makes one glide series per pair of
 * timbres. timbreDe turns one description back into a timbre, blending two timbres for a glide.
 */
#include "series.h"

#include "formats/segments_format.h"

#include <sstream>

namespace vocane::voix {

namespace {

// Splits on sep, keeping inner empty pieces but no trailing one: 'a;;b' gives 'a', '', 'b', and
// 'a;' gives 'a'.
std::vector<std::string> separer(const std::string &texte, char sep)
{
    std::vector<std::string> parties;
    std::string partie;
    std::istringstream flux(texte);
    while (std::getline(flux, partie, sep)) parties.push_back(partie);
    return parties;
}

void exigerTimbre(const LigneSource &l, const std::map<std::string, Timbre> &timbres, const std::string &nom)
{
    if (!timbres.count(nom)) l.erreur("unknown timbre '" + nom + "'");
}

// Numbers the series' segments from the running total: a first series of 3 segments takes 0..2,
// and the next starts at 3. A series with no segment, or with a name already used, is refused.
void ajouter(Series &s, Serie serie, const LigneSource &l)
{
    if (serie.segments.empty()) l.erreur("series '" + serie.nom + "' has no segment");
    if (s.index.count(serie.nom)) l.erreur("series '" + serie.nom + "' defined twice");
    serie.premier = s.nombreSegments;
    for (std::size_t i = 0; i < serie.segments.size(); ++i) {
        auto &d = serie.segments[i];
        d.nom = serie.nom + "[" + std::to_string(i) + "]";
        // Every series gets its own noise, the same at every build; its
        // segments take consecutive stretches of it.
        d.graine = static_cast<std::uint32_t>(s.nombreSegments) * 7919u + 17u;
        d.rang = static_cast<int>(i);
    }
    s.nombreSegments += static_cast<int>(serie.segments.size());
    // index maps the name to the series' place in liste, which trouver looks up.
    serie.origine = l;
    s.index[serie.nom] = s.liste.size();
    s.liste.push_back(std::move(serie));
}

// "a" "a>lab@0.5" "a L=+1" "s *7"
void lireElements(const LigneSource &l, const std::string &texte, Serie &serie, int longueurDefaut,
                  const std::map<std::string, Timbre> &timbres)
{
    // Each ';'-separated element is a timbre name or 'A>B@f', a glide from A toward B at fraction
    // f, followed by options. '*N' repeats the element, 'rampe=r' takes r in 0.1..10, and 'L=n'
    // sets the length. 'L=+n' or 'L=-n' moves the length from the default, so with a default of 40
    // 'L=-5' gives 35.
    for (const auto &element : separer(texte, ';')) {
        std::istringstream mots(element);
        std::vector<std::string> m;
        for (std::string w; mots >> w;) m.push_back(w);
        if (m.empty()) l.erreur("empty element in series '" + serie.nom + "'");
        DescriptionSegment d;
        d.longueur = longueurDefaut;
        auto fleche = m[0].find('>');
        if (fleche == std::string::npos) {
            d.timbre = m[0];
        } else {
            auto arobase = m[0].rfind('@');
            if (arobase == std::string::npos) l.erreur("a glide needs @fraction: '" + m[0] + "'");
            d.timbre = m[0].substr(0, fleche);
            d.vers = m[0].substr(fleche + 1, arobase - fleche - 1);
            d.fraction = nombre(l, m[0].substr(arobase + 1));
            exigerTimbre(l, timbres, d.vers);
        }
        exigerTimbre(l, timbres, d.timbre);
        int repetitions = 1;
        for (std::size_t i = 1; i < m.size(); ++i) {
            std::string cle, valeur;
            // A lone '*' is too short to be a repeat and ends up as an unknown option.
            if (m[i].size() > 1 && m[i][0] == '*') {
                repetitions = entier(l, m[i].substr(1));
            } else if (cleValeur(m[i], cle, valeur) && cle == "rampe") {
                d.rampe = nombre(l, valeur);
                if (!(d.rampe >= 0.1 && d.rampe <= 10)) l.erreur("rampe outside 0.1..10");
            } else if (cleValeur(m[i], cle, valeur) && cle == "L") {
                if (!valeur.empty() && (valeur[0] == '+' || valeur[0] == '-'))
                    d.longueur = longueurDefaut + entier(l, valeur[0] == '+' ? valeur.substr(1) : valeur);
                else
                    d.longueur = entier(l, valeur);
            } else {
                l.erreur("unknown element option '" + m[i] + "'");
            }
        }
        // The length is checked after all options are read, so only the last L given counts.
        if (d.longueur < 1 || d.longueur > format_segments::LONGUEUR_SEGMENT_MAX)
            l.erreur("segment length outside 1..255");
        if (repetitions < 1 || repetitions > 64) l.erreur("repetition outside 1..64");
        for (int r = 0; r < repetitions; ++r) serie.segments.push_back(d);
    }
}

} // namespace

// Returns null for an unknown name.
const Serie *Series::trouver(const std::string &nom) const
{
    auto it = index.find(nom);
    return it == index.end() ? nullptr : &liste[it->second];
}

Series lireSeries(const std::vector<LigneSource> &lignes, const std::map<std::string, Timbre> &timbres)
{
    Series s;
    for (const auto &l : lignes) {
        const auto &m = l.mots;
        // 'longueur' changes the default only for elements read after it.
        if (m[0] == "longueur") {
            if (m.size() != 2) l.erreur("expected: longueur N");
            s.longueurDefaut = entier(l, m[1]);
            if (s.longueurDefaut < 8 || s.longueurDefaut > 200) l.erreur("default length outside 8..200");
        } else if (m[0] == "serie") {
            if (m.size() < 4 || m[2] != ":") l.erreur("expected: serie NAME : elements");
            Serie serie;
            serie.nom = m[1];
            std::string reste;
            // The words after ':' are joined back with spaces so that ';' can split elements
            // across them.
            for (std::size_t i = 3; i < m.size(); ++i) reste += m[i] + " ";
            lireElements(l, reste, serie, s.longueurDefaut, timbres);
            ajouter(s, std::move(serie), l);
        } else if (m[0] == "glissements") {
            // glissements PREFIX A,B > C,D : f1 f2 [rampes r1 r2]
            if (m.size() < 7 || m[3] != ">" || m[5] != ":")
                l.erreur("expected: glissements PREFIX A,B > C,D : f1 f2 ...");
            std::vector<double> fractions, rampes;
            // The numbers after ':' are fractions up to the word 'rampes'. The ratios after it
            // must match the fractions one for one.
            std::size_t i = 6;
            for (; i < m.size() && m[i] != "rampes"; ++i) fractions.push_back(nombre(l, m[i]));
            if (i < m.size()) {
                for (++i; i < m.size(); ++i) rampes.push_back(nombre(l, m[i]));
                if (rampes.size() != fractions.size()) l.erreur("rampes needs one ratio per fraction");
            }
            for (const auto &a : separer(m[2], ','))
                for (const auto &b : separer(m[4], ',')) {
                    Serie serie;
                    serie.nom = m[1] + "." + a + "." + b;
                    std::string elements;
                    for (std::size_t k = 0; k < fractions.size(); ++k) {
                        std::ostringstream e;
                        e << a << ">" << b << "@" << fractions[k];
                        if (!rampes.empty()) e << " rampe=" << rampes[k];
                        e << ";";
                        elements += e.str();
                    }
                    // Drops the last ';'.
                    elements.pop_back();
                    lireElements(l, elements, serie, s.longueurDefaut, timbres);
                    ajouter(s, std::move(serie), l);
                }
        } else {
            l.erreur("unknown directive '" + m[0] + "'");
        }
    }
    return s;
}

// Unknown timbre names make at throw std::out_of_range. A glide interpolates from its timbre
// toward 'vers' at the given fraction.
Timbre timbreDe(const DescriptionSegment &d, const std::map<std::string, Timbre> &timbres)
{
    const Timbre &a = timbres.at(d.timbre);
    if (d.vers.empty()) return a;
    return interpoler(a, timbres.at(d.vers), d.fraction);
}

} // namespace vocane::voix
