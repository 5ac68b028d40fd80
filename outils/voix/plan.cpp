/*
 * Reads the grilles lines into TablesGenerateur: class, group and place definitions, the three
 * list grids, and the entry, hold and transition segments. Names of phonemes, groups, classes,
 * lists and series are turned into numbers through Contexte. The volume, rate and pitch tables are
 * then read from reglages, and every entry is checked for a value, with −1 meaning unset until
 * then. Lines are handled in order, so a group, class or place must be defined before a line that
 * uses it. For grid and segment cells, a later line overwrites an earlier one.
 */
#include "plan.h"

#include <map>
#include <set>

namespace vocane::voix {

namespace {

// Lookups shared by the helpers: the inputs by reference, plus the names defined so far by grilles
// lines.
struct Contexte {
    const InventairePhonemes &inventaire;
    const Series &series;
    const Listes &listes;
    std::map<std::string, std::vector<int>> groupes; // $name -> codes
    std::map<int, std::string> lieux;                // code -> place name
    std::map<std::string, int> classes;              // class name -> number
};

// Expands one word to codes. '*' gives every phoneme in inventory order, '$name' gives a group
// defined earlier, and any other word is one phoneme name. Unknown names go to l.erreur.
std::vector<int> codes(const Contexte &c, const LigneSource &l, const std::string &mot)
{
    if (mot == "*") {
        std::vector<int> tous;
        for (const auto &p : c.inventaire.phonemes()) tous.push_back(p.code);
        return tous;
    }
    if (mot[0] == '$') {
        auto g = c.groupes.find(mot.substr(1));
        if (g == c.groupes.end()) l.erreur("unknown group '" + mot + "'");
        return g->second;
    }
    auto code = c.inventaire.code(mot);
    if (!code) l.erreur("unknown phoneme '" + mot + "'");
    return {*code};
}

// '*' stands for all ten classes 0..9. Any other word must name a class from an earlier classe
// line.
std::vector<int> classesDe(const Contexte &c, const LigneSource &l, const std::string &mot)
{
    if (mot == "*") return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto it = c.classes.find(mot);
    if (it == c.classes.end()) l.erreur("unknown class '" + mot + "'");
    return {it->second};
}

// Linear search that returns '?' when no phoneme has the code, as for the −1 used when there is no
// previous phoneme.
std::string nomCode(const Contexte &c, int code)
{
    for (const auto &p : c.inventaire.phonemes())
        if (p.code == code) return p.nom;
    return "?";
}

// "cv.{lieu.p}.{c}" with p the previous phoneme and c the phoneme.
std::string remplir(const Contexte &c, const LigneSource &l, std::string motif, int precedent, int code)
{
    // Replaces every occurrence, searching again from the start after each replacement.
    auto remplacer = [&](const std::string &cle, const std::string &valeur) {
        for (auto pos = motif.find(cle); pos != std::string::npos; pos = motif.find(cle))
            motif.replace(pos, cle.size(), valeur);
    };
    auto lieu = [&](int k) {
        auto it = c.lieux.find(k);
        if (it == c.lieux.end()) l.erreur("phoneme '" + nomCode(c, k) + "' has no place (lieu)");
        return it->second;
    };
    // A place key needs a place for its phoneme. With no previous phoneme (−1, as segment_entree
    // and segment_tenue pass), {lieu.p} is reported as '?' having no place and {p} stays as
    // written. For example, 'cv.{lieu.p}.{c}' with a previous phoneme of place 'lab' and a phoneme
    // named 'a' gives 'cv.lab.a'.
    if (motif.find("{lieu.p}") != std::string::npos) remplacer("{lieu.p}", lieu(precedent));
    if (motif.find("{lieu.c}") != std::string::npos) remplacer("{lieu.c}", lieu(code));
    if (precedent >= 0) remplacer("{p}", nomCode(c, precedent));
    remplacer("{c}", nomCode(c, code));
    return motif;
}

// Returns the series' first segment number, which serves as the base segment.
int segmentDe(const Contexte &c, const LigneSource &l, const std::string &nom)
{
    const Serie *s = c.series.trouver(nom);
    if (!s) l.erreur("unknown series '" + nom + "'");
    return s->premier;
}

int listeDe(const Contexte &c, const LigneSource &l, const std::string &nom)
{
    auto it = c.listes.numeros.find(nom);
    if (it == c.listes.numeros.end()) l.erreur("unknown list '" + nom + "'");
    return it->second;
}

// Reads 'name : v1 … vN' with exactly N values in 1..32767. Since 0 is never written, a table
// still holding 0 afterwards had no line.
template <std::size_t N> void lireValeurs(const LigneSource &l, std::array<int, N> &cible)
{
    if (l.mots.size() != N + 2 || l.mots[1] != ":")
        l.erreur("expected: " + l.mots[0] + " : " + std::to_string(N) + " values");
    for (std::size_t i = 0; i < N; ++i) {
        int v = entier(l, l.mots[i + 2]);
        if (v < 1 || v > 32767) l.erreur("table value outside 1..32767");
        cible[i] = v;
    }
}

} // namespace

TablesGenerateur lirePlan(const std::vector<LigneSource> &grilles, const std::vector<LigneSource> &reglages,
                          const InventairePhonemes &inventaire, const Series &series, const Listes &listes)
{
    Contexte c{inventaire, series, listes, {}, {}, {}};
    TablesGenerateur t;
    const int k = inventaire.nombreCodes();
    t.classes.assign(k, -1);
    t.segmentsEntree.assign(k, -1);
    t.segmentsTenue.assign(k, -1);
    // Every entry starts at −1, meaning unset. The transition table has COLONNES_TRANSITION
    // columns and one row per code, up to that many rows.
    t.segmentsTransition.assign(COLONNES_TRANSITION * std::min(k, COLONNES_TRANSITION), -1);
    t.grilleEntree.fill(-1);
    t.grilleTransition.fill(-1);
    t.grilleTenue.fill(-1);
    t.nomsClasses.assign(format_table::NOMBRE_CLASSES, "");

    for (const auto &l : grilles) {
        const auto &m = l.mots;
        auto egal = [&](std::size_t i) {
            if (m.size() < i + 2 || m[i] != "=") l.erreur("expected '=' and a name");
        };
        // The form is 'classe N NAME : phonemes' or 'groupe/lieu NAME : phonemes'. Members start
        // after the ':' and may be names, '$groups' or '*'.
        if (m[0] == "classe" || m[0] == "groupe" || m[0] == "lieu") {
            std::size_t debut = m[0] == "classe" ? 4 : 3;
            if (m.size() < debut + 1 || m[debut - 1] != ":")
                l.erreur("expected: " + m[0] + (m[0] == "classe" ? " N NAME : phonemes" : " NAME : phonemes"));
            std::vector<int> membres;
            for (std::size_t i = debut; i < m.size(); ++i)
                for (int code : codes(c, l, m[i])) membres.push_back(code);
            if (m[0] == "classe") {
                int n = entier(l, m[1]);
                if (n < 0 || n > 9) l.erreur("class outside 0..9");
                // A phoneme may get only one class, while a class number named twice keeps the
                // last name.
                c.classes[m[2]] = n;
                t.nomsClasses[n] = m[2];
                for (int code : membres) {
                    if (t.classes[code] >= 0) l.erreur("phoneme '" + nomCode(c, code) + "' already has a class");
                    t.classes[code] = n;
                }
            } else if (m[0] == "groupe") {
                // A group defined again replaces the earlier one.
                c.groupes[m[1]] = membres;
            } else {
                // Each member's place is overwritten by the latest lieu line that names it.
                for (int code : membres) c.lieux[code] = m[1];
            }
        } else if (m[0] == "entree" || m[0] == "transition" || m[0] == "tenue") {
            // entree PREVCLASS CLASS = LIST [saute]
            egal(3);
            // 'saute' is allowed only as a sixth word on entree lines, and it adds SAUT_TRANSITION
            // to the stored list number.
            bool saute = m.size() == 6 && m[5] == "saute";
            if (m.size() != 5 && !saute)
                l.erreur("expected: " + m[0] + " PREVCLASS CLASS = LIST" + (m[0] == "entree" ? " [saute]" : ""));
            if (saute && m[0] != "entree") l.erreur("only an entry list can skip the transition");
            int n = listeDe(c, l, m[4]);
            if (saute && n == 0) l.erreur("list 0 cannot skip the transition (100 reads as list 100 without skipping)");
            if (saute && n > 155) l.erreur("a list that skips the transition needs a number below 156");
            auto &grille = m[0] == "entree"       ? t.grilleEntree
                           : m[0] == "transition" ? t.grilleTransition
                                                  : t.grilleTenue;
            // Crossing the two class words fills every matching cell: 'entree * 2 = L' sets the
            // ten cells (0..9, 2). '*' defaults therefore go before the lines that refine them.
            for (int a : classesDe(c, l, m[1]))
                for (int b : classesDe(c, l, m[2]))
                    grille[format_table::NOMBRE_CLASSES * a + b] = n + (saute ? format_table::SAUT_TRANSITION : 0);
        } else if (m[0] == "segment_entree" || m[0] == "segment_tenue") {
            egal(2);
            // Each code gets one segment, from the series named by the pattern filled with that
            // code's name.
            for (int code : codes(c, l, m[1])) {
                int s = segmentDe(c, l, remplir(c, l, m[3], -1, code));
                (m[0] == "segment_entree" ? t.segmentsEntree : t.segmentsTenue)[code] = s;
            }
        } else if (m[0] == "segment_transition") {
            egal(3);
            for (int p : codes(c, l, m[1]))
                for (int code : codes(c, l, m[2])) {
                    // Pairs outside the transition table's columns are passed over without a
                    // message.
                    if (p >= COLONNES_TRANSITION || code >= COLONNES_TRANSITION) continue;
                    t.segmentsTransition[COLONNES_TRANSITION * p + code] =
                        segmentDe(c, l, remplir(c, l, m[4], p, code));
                }
        } else {
            l.erreur("unknown directive '" + m[0] + "'");
        }
    }
    // Each reglages line fills one table, and a table named twice keeps the later values.
    for (const auto &l : reglages) {
        if (l.mots[0] == "volumes")
            lireValeurs(l, t.volumes);
        else if (l.mots[0] == "debits")
            lireValeurs(l, t.debits);
        else if (l.mots[0] == "hauteurs")
            lireValeurs(l, t.hauteurs);
        else
            l.erreur("unknown table '" + l.mots[0] + "'");
    }
    // A table left at 0 had no line. Checking one debits entry is enough, because lireValeurs
    // either fills the whole table or reports an error.
    for (std::size_t i = 0; i < 16; ++i)
        if (t.volumes[i] == 0 || t.hauteurs[i] == 0)
            throw ErreurVoix("reglages: volumes and hauteurs need 16 values each");
    if (t.debits[0] == 0) throw ErreurVoix("reglages: debits needs 18 values");

    // Codes that are not phonemes (pause, word mark) never reach the tables:
    // give them the silence's values so that every entry is defined.
    for (int code = 0; code < k; ++code) {
        // Codes with no phoneme take silence's class (0 if silence has none) and silence's
        // segments, with −1 raised to 0. Real phonemes must have all three set.
        bool phoneme = false;
        for (const auto &p : inventaire.phonemes()) phoneme |= p.code == code;
        const std::string nom = phoneme ? nomCode(c, code) : "";
        if (!phoneme) {
            t.classes[code] = t.classes[SILENCE] < 0 ? 0 : t.classes[SILENCE];
            t.segmentsEntree[code] = std::max(t.segmentsEntree[SILENCE], 0);
            t.segmentsTenue[code] = std::max(t.segmentsTenue[SILENCE], 0);
            continue;
        }
        if (t.classes[code] < 0) throw ErreurVoix("grilles: phoneme '" + nom + "' has no class");
        if (t.segmentsEntree[code] < 0) throw ErreurVoix("grilles: phoneme '" + nom + "' has no segment_entree");
        if (t.segmentsTenue[code] < 0) throw ErreurVoix("grilles: phoneme '" + nom + "' has no segment_tenue");
    }
    // Every class pair needs a list in all three grids, even pairs that never occur.
    for (int i = 0; i < format_table::CASES_GRILLE; ++i)
        if (t.grilleEntree[i] < 0 || t.grilleTransition[i] < 0 || t.grilleTenue[i] < 0)
            throw ErreurVoix("grilles: class pair (" + std::to_string(i / 10) + ", " + std::to_string(i % 10) +
                             ") has no list in every grid (use '*' lines for defaults)");
    // An unset transition cell falls back to silence's hold segment unless both its row and its
    // column are phoneme codes. A cell between two phonemes must be set by a segment_transition
    // line.
    for (std::size_t i = 0; i < t.segmentsTransition.size(); ++i) {
        auto &s = t.segmentsTransition[i];
        bool phonemes = false, ligne = false;
        for (const auto &p : inventaire.phonemes()) {
            ligne |= p.code == static_cast<int>(i / COLONNES_TRANSITION);
            phonemes |= p.code == static_cast<int>(i % COLONNES_TRANSITION);
        }
        if (s < 0 && !(phonemes && ligne)) s = t.segmentsTenue[SILENCE];
        if (s < 0)
            throw ErreurVoix(
                "grilles: a transition cell has no segment (add a 'segment_transition * * = ...' default)");
    }
    return t;
}

} // namespace vocane::voix
