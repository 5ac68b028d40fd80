/*
 * Turns the text of generateur.txt into a TablesGenerateur, or builds a neutral one without any
 * file. Each non-blank line names one table and gives its decimal values, which are parsed,
 * range-checked and narrowed as the line is read. Checks that need the whole file run after the
 * last line: required tables, list numbering 0..M-1, one segment per class, and grid entries that
 * name existing lists. Every failure throws ErreurSource carrying the file and the line at fault.
 */
#include "generateur.h"

#include <fstream>
#include <map>
#include <sstream>

#include "erreur.h"
#include "formats/table_format.h"

namespace vocane::tab {

// Per-code tables get nombreCodes zeros, and every grid entry is 0 while list 0 exists, so each
// entry names a real list. The step counts 16, 18 and 16 are the ones depuisTexte demands.
TablesGenerateur TablesGenerateur::neutre(int nombreCodes) {
    TablesGenerateur t;
    const auto k = static_cast<size_t>(nombreCodes);
    t.classes.assign(k, 0);
    t.segmentsEntree.assign(k, 0);
    t.segmentsTenue.assign(k, 0);
    t.grilleEntree.assign(format_table::CASES_GRILLE, 0);
    t.grilleTransition.assign(format_table::CASES_GRILLE, 0);
    t.grilleTenue.assign(format_table::CASES_GRILLE, 0);
    t.segmentsTransition.assign(format_table::COLONNES_TRANSITION * format_table::COLONNES_TRANSITION, 0);
    t.listes = {{0xC0}};
    t.volumes.assign(16, 1000);
    t.debits.assign(18, 1000);
    t.hauteurs.assign(16, 1000);
    return t;
}

// Binary mode hands the bytes to depuisTexte unchanged, and the path then names the file in every
// error.
TablesGenerateur TablesGenerateur::lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurSource(chemin + ": cannot open the generator tables");
    std::stringstream tout;
    tout << f.rdbuf();
    return depuisTexte(tout.str(), chemin);
}

namespace {

// Reads the rest of the line as base-10 numbers. std::stol plus the end-position check rejects
// trailing text: "0x10" stops after "0" with fin 1 of 4. That case and stol's own exceptions both
// become one ErreurSource. A line with only a name yields an empty vector.
std::vector<long> valeurs(std::istringstream& mots, const Emplacement& ou) {
    std::vector<long> v;
    std::string mot;
    while (mots >> mot) {
        try {
            size_t fin = 0;
            v.push_back(std::stol(mot, &fin));
            if (fin != mot.size()) throw std::invalid_argument(mot);
        } catch (const std::exception&) {
            throw ErreurSource(ou, "'" + mot + "' is not a decimal number");
        }
    }
    return v;
}

// Each value is checked against min..max inclusive before the cast, so the narrowing never wraps.
// The error names the zero-based index, so a fourth classes value of 12 reads "classes value 3
// (12) is out of 0..9".
template <typename T>
std::vector<T> borne(const std::vector<long>& v, long min, long max, const Emplacement& ou,
                     const std::string& table) {
    std::vector<T> r;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] < min || v[i] > max)
            throw ErreurSource(ou, table + " value " + std::to_string(i) + " (" + std::to_string(v[i]) +
                                       ") is out of " + std::to_string(min) + ".." + std::to_string(max));
        r.push_back(static_cast<T>(v[i]));
    }
    return r;
}

void compte(const std::vector<long>& v, size_t attendu, const Emplacement& ou, const std::string& table) {
    if (v.size() != attendu)
        throw ErreurSource(ou, table + " needs " + std::to_string(attendu) + " values, got " +
                                   std::to_string(v.size()));
}

}  // namespace

TablesGenerateur TablesGenerateur::depuisTexte(const std::string& texte, const std::string& nomFichier) {
    TablesGenerateur t;
    // vues holds the first line of each table name, for duplicate and cross-check errors. 'liste'
    // may repeat, so its entry ends up as the last liste line. listes keeps the lists keyed by
    // number, in ascending order.
    std::map<std::string, Emplacement> vues;
    std::map<long, std::vector<uint8_t>> listes;
    std::istringstream lignes(texte);
    std::string ligne;
    int numero = 0;
    // The last non-blank line, cited when something is missing from the whole file.
    Emplacement derniere{nomFichier, 0, ""};
    while (std::getline(lignes, ligne)) {
        ++numero;
        const Emplacement ou{nomFichier, numero, ligne};
        if (const auto diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
        std::istringstream mots(ligne);
        std::string nom;
        if (!(mots >> nom)) continue;
        derniere = ou;
        if (nom != "liste" && vues.count(nom))
            throw ErreurSource(ou, "table '" + nom + "' given twice (first at " + vues[nom].nom() + ")");
        vues[nom] = ou;
        // Values are parsed before the name is dispatched, so a bad number is reported even on a
        // line whose table name is unknown.
        const auto v = valeurs(mots, ou);
        if (nom == "classes") {
            // The count of classes fixes k, the number of phoneme codes, which segments_entree and
            // segments_tenue must match after the loop.
            if (v.empty() || v.size() > 128) throw ErreurSource(ou, "classes needs 1 to 128 values");
            t.classes = borne<uint8_t>(v, 0, 9, ou, nom);
        } else if (nom == "segments_entree") {
            t.segmentsEntree = borne<uint8_t>(v, 0, 255, ou, nom);
        } else if (nom == "segments_tenue") {
            t.segmentsTenue = borne<uint8_t>(v, 0, 255, ou, nom);
        } else if (nom == "grille_entree" || nom == "grille_transition" || nom == "grille_tenue") {
            compte(v, format_table::CASES_GRILLE, ou, nom);
            auto g = borne<uint8_t>(v, 0, 255, ou, nom);
            (nom == "grille_entree" ? t.grilleEntree : nom == "grille_transition" ? t.grilleTransition
                                                                                  : t.grilleTenue) = g;
        } else if (nom == "segments_transition") {
            // Only whole rows of 32 are accepted: 64 values give two rows, while 40 values fail.
            if (v.empty() || v.size() % 32 != 0 || v.size() > 32 * 32)
                throw ErreurSource(ou, "segments_transition needs 32 values per row, 1 to 32 rows");
            t.segmentsTransition = borne<uint8_t>(v, 0, 255, ou, nom);
        } else if (nom == "liste") {
            if (v.size() < 2) throw ErreurSource(ou, "liste needs a number and at least one byte");
            if (v[0] < 0 || v[0] > 255) throw ErreurSource(ou, "list number out of 0..255");
            if (listes.count(v[0])) throw ErreurSource(ou, "list " + std::to_string(v[0]) + " given twice");
            listes[v[0]] = borne<uint8_t>(std::vector<long>(v.begin() + 1, v.end()), 0, 255, ou, "liste");
        } else if (nom == "volumes" || nom == "hauteurs") {
            compte(v, 16, ou, nom);
            (nom == "volumes" ? t.volumes : t.hauteurs) = borne<int16_t>(v, -32768, 32767, ou, nom);
        } else if (nom == "debits") {
            compte(v, 18, ou, nom);
            t.debits = borne<int16_t>(v, -32768, 32767, ou, nom);
        } else {
            throw ErreurSource(ou, "unknown table '" + nom + "'");
        }
    }
    for (const char* requise : {"classes", "segments_entree", "segments_tenue", "grille_entree",
                                "grille_transition", "grille_tenue", "segments_transition", "volumes",
                                "debits", "hauteurs"})
        if (!vues.count(requise))
            throw ErreurSource(derniere, std::string("table '") + requise + "' is missing from the file");
    if (listes.empty()) throw ErreurSource(derniere, "no segment list ('liste') in the file");
    // The map yields numbers in ascending order and negatives were refused, so counting from 0
    // finds any gap. Lists 0, 1 and 3 stop at n = 3 with attendu = 2.
    long attendu = 0;
    for (const auto& [n, octets] : listes) {
        if (n != attendu)
            throw ErreurSource(vues["liste"], "segment list " + std::to_string(attendu) +
                                                  " is missing (lists must be numbered 0..M-1)");
        t.listes.push_back(octets);
        ++attendu;
    }
    // Lengths are compared only now because the tables may come in any order in the file.
    const auto k = t.classes.size();
    if (t.segmentsEntree.size() != k)
        throw ErreurSource(vues["segments_entree"], "segments_entree needs one value per class (" +
                                                        std::to_string(k) + ")");
    if (t.segmentsTenue.size() != k)
        throw ErreurSource(vues["segments_tenue"], "segments_tenue needs one value per class (" +
                                                       std::to_string(k) + ")");
    const auto m = static_cast<long>(t.listes.size());
    const std::pair<const char*, const std::vector<uint8_t>*> grilles[] = {
        {"grille_entree", &t.grilleEntree}, {"grille_transition", &t.grilleTransition},
        {"grille_tenue", &t.grilleTenue}};
    // Every grid entry must name one of the m lists. In grille_entree an entry above
    // SAUT_TRANSITION is first reduced by it, so an entry SAUT_TRANSITION + n is checked as n.
    for (const auto& [nom, g] : grilles)
        for (size_t i = 0; i < g->size(); ++i) {
            long n = (*g)[i];
            if (std::string(nom) == "grille_entree" && n > format_table::SAUT_TRANSITION)
                n -= format_table::SAUT_TRANSITION;
            if (n >= m)
                throw ErreurSource(vues[nom], std::string(nom) + " entry " + std::to_string(i) + " names list " +
                                                  std::to_string(n) + ", but only " + std::to_string(m) +
                                                  " lists exist");
        }
    return t;
}

}  // namespace vocane::tab
