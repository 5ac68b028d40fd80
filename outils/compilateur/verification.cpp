/*
 * Checks a compiled table image the way the engine will walk it, reporting the first error at the
 * source line of the nearest symbol. Verificateur::faire runs its passes in order: header regions
 * inside the body, the set of characters the rules can see, the class table, the number words,
 * then a flow analysis of the rules. That analysis treats each rule offset (searching) and each
 * output offset (emitting) as a node, pushes sets of possible current characters along edges until
 * nothing new arrives, records which edges consume nothing, and at the end looks for loops among
 * those edges.
 */
#include "verification.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "cp1252.h"

namespace vocane::tab {

using namespace format_table;
namespace {

// A set of possible current characters. A character of class 5 may be seen
// with class 6 while the class-5 lookahead holds, so each character has two
// bits: as it is (2c) and reclassed (2c + 1).
using Ensemble = std::bitset<512>;

// A point of the walk: a rule where the search tests the current character, or a byte from which
// output codes are read up to a control byte; the ordering only serves as a map key.
struct Noeud {
    bool emission;  // false: searching a list from this rule; true: emitting from this byte
    int offset;
    bool operator<(const Noeud& o) const {
        return emission != o.emission ? emission < o.emission : offset < o.offset;
    }
};

class Verificateur {
public:
    // Symbols are indexed by offset for erreur; rule symbols also record their list's name, which
    // recherche uses to find where each list ends.
    Verificateur(const ImageTable& t, const std::vector<Symbole>& s) : t_(t) {
        for (const auto& sym : s) {
            symboles_[sym.offset] = &sym;
            if (sym.genre == "regle") regleListe_[sym.offset] = sym.liste;
        }
    }

    void univers() {
        // The characters the rules can see: the end of the text (0), what
        // folding leaves of every character from 32 up, and the repetition
        // character that the collapsing of runs writes unfolded.
        std::bitset<256> possibles;
        possibles.set(0);
        possibles.set(t_.repetition());
        for (int c = 32; c < 256; ++c) possibles.set(plier(static_cast<uint8_t>(c)));
        // classe_ is filled for all 256 characters because recherche tests classe_ over all 512
        // bits, but only reachable characters enter tout_, the set every list search starts from.
        for (int c = 0; c < 256; ++c) {
            const auto k = t_.classe(static_cast<uint8_t>(c));
            classe_[2 * c] = k;
            classe_[2 * c + 1] = k == 5 ? 6 : k;
            if (!possibles[c]) continue;
            tout_.set(2 * c);
            if (k == 5) tout_.set(2 * c + 1);
        }
    }

    // Small a..z become capitals, other bytes below 123 stay as they are, and bytes from 123 up
    // are read from the folding table at entry c - 123; 233, for example, reads the byte at
    // DEBUT_PLIAGE + 110.
    uint8_t plier(uint8_t c) const {
        if (c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 32);
        if (c < 123) return c;
        return t_.octet(t_.mot(DEBUT_PLIAGE) + c - 123);
    }

    // entete checks first the header regions that mots and regles later read through, and univers
    // fills classe_ and tout_ before regles uses them.
    void faire() {
        entete();
        univers();
        classes();
        mots();
        regles();
    }

private:
    const ImageTable& t_;
    std::map<int, const Symbole*> symboles_;
    std::map<int, std::string> regleListe_;
    std::array<uint8_t, 512> classe_{};
    Ensemble tout_;

    // Work: per (node, mode) the characters seen so far; mode is the offset of
    // the last exact-matched rule of this piece of text, or -1.
    std::map<std::pair<Noeud, int>, Ensemble> vus_;
    std::deque<std::tuple<Noeud, int, Ensemble>> file_;
    std::map<Noeud, std::set<Noeud>> aretesLibres_;   // edges that consume nothing
    std::vector<std::pair<Noeud, Noeud>> retours_;    // backtrack edges (from, to)
    std::map<Noeud, std::set<Noeud>> aretes_;         // every edge
    // Next-list tables already expanded, so a table named by many 80 controls is walked once.
    std::set<int> tablesVues_;

    // The error is charged to the symbol with the greatest offset not above the given one, as
    // Vocane.sym describes; before the first symbol, or with no symbols, only the offset is named.
    [[noreturn]] void erreur(int offset, const std::string& message) const {
        auto it = symboles_.upper_bound(offset);
        if (it != symboles_.begin()) {
            --it;
            throw ErreurSource(it->second->ou, message);
        }
        throw ErreurSource("offset " + std::to_string(offset) + ": " + message);
    }

    // depuis, when given, is the offset blamed instead of the checked one, so a bad pointer is
    // reported at the byte that holds it rather than where it points.
    void dans(int offset, int taille, const std::string& quoi, int depuis = -1) const {
        if (!t_.dedans(offset, taille))
            erreur(depuis < 0 ? offset : depuis,
                   quoi + " at offset " + std::to_string(offset) + " (" + std::to_string(taille) +
                       " bytes) lies outside the body (61.." + std::to_string(t_.finCorps() - 1) + ")");
    }

    void entete() const {
        const int r = t_.repetition();
        // The class table covers characters 32 up to the repetition character r, so it holds r -
        // 31 bytes; with r = 126 that is 95.
        const std::pair<MotEntete, int> tailles[] = {{DEBUT_PLIAGE, TAILLE_PLIAGE},
                                                     {DEBUT_CLASSES, r - 31},
                                                     {DEBUT_LETTRES, NOMBRE_LETTRES},
                                                     {DEBUT_SIGNES, NOMBRE_SIGNES},
                                                     {DEBUT_CHIFFRES, 2 * NOMBRE_CHIFFRES},
                                                     {DEBUT_DIZAINES, 2 * NOMBRE_DIZAINES},
                                                     {DEBUT_PUISSANCES, 2 * NOMBRE_PUISSANCES},
                                                     {DEBUT_VOLUMES, 2 * NOMBRE_VOLUMES},
                                                     {DEBUT_HAUTEURS, 2 * NOMBRE_HAUTEURS},
                                                     {DEBUT_LISTES_ENTREE, CASES_GRILLE},
                                                     {DEBUT_LISTES_TRANSITION, CASES_GRILLE},
                                                     {DEBUT_LISTES_TENUE, CASES_GRILLE},
                                                     {DEBUT_SEGMENTS_TRANSITION, COLONNES_TRANSITION},
                                                     {DEBUT_REGLES, 2 * CARACTERES_REGLES}};
        for (const auto &[m, n] : tailles) dans(t_.mot(m), n, NOMS_MOTS_ENTETE[m]);
        // The rate table is indexed by step, so the window checked starts PREMIER_DEBIT two-byte
        // entries from debutDebits.
        dans(t_.mot(DEBUT_DEBITS) + 2 * PREMIER_DEBIT, 2 * NOMBRE_DEBITS, "debutDebits (steps -2..15)");
        // For these regions only the first byte is checked here; the number words and number-rule
        // lists among them are followed further by mots and regles.
        for (MotEntete m : {DEBUT_CLASSES_PHONEMES, DEBUT_SEGMENTS_ENTREE, DEBUT_SEGMENTS_TENUE, DEBUT_LISTES,
                            DEBUT_INDEX_LISTES, DEBUT_ZERO, DEBUT_UN, DEBUT_CENT, DEBUT_CENT_MULTIPLE,
                            DEBUT_REGLES_HUIT, DEBUT_REGLES_SIX_DIX, DEBUT_REGLES_NOMBRE})
            dans(t_.mot(m), 1, NOMS_MOTS_ENTETE[m]);
        // Every segment list that a grid names must start inside the body.
        for (MotEntete g : {DEBUT_LISTES_ENTREE, DEBUT_LISTES_TRANSITION, DEBUT_LISTES_TENUE})
            for (int k = 0; k < CASES_GRILLE; ++k) {
                int n = t_.octet(t_.mot(g) + k);
                // A cell of the entry grid above SAUT_TRANSITION names list n - SAUT_TRANSITION,
                // so the jump is removed before the index lookup.
                if (g == DEBUT_LISTES_ENTREE && n > SAUT_TRANSITION) n -= SAUT_TRANSITION;
                dans(t_.mot(DEBUT_INDEX_LISTES) + 2 * n, 2, "segment-list index entry " + std::to_string(n));
                // A list starts at debutListes plus the 16-bit value of its index entry.
                dans(t_.mot(DEBUT_LISTES) + t_.mot16(t_.mot(DEBUT_INDEX_LISTES) + 2 * n), 1,
                     "segment list " + std::to_string(n));
            }
    }

    void classes() const {
        const int r = t_.repetition();
        if (r < '9') erreur(0, "the class table must cover the digits: the repetition character is below '9'");
        for (int c = 32; c <= r; ++c) {
            const auto k = t_.classe(static_cast<uint8_t>(c));
            const bool chiffre = c >= '0' && c <= '9';
            const auto o = t_.mot(DEBUT_CLASSES) + c - 32;
            if (k > 8) erreur(o, "character " + octetLisible(static_cast<uint8_t>(c)) + " has class " +
                                     std::to_string(k) + "; classes go from 0 to 8");
            if (chiffre && k != 8)
                erreur(o, "digit " + octetLisible(static_cast<uint8_t>(c)) +
                              " must have class 8: the number reader takes class 8 as a digit");
            if (!chiffre && k == 8)
                erreur(o, "character " + octetLisible(static_cast<uint8_t>(c)) +
                              " has class 8, which belongs to the ten digits only");
            if (k == 1 || k == 2)
                erreur(o, "character " + octetLisible(static_cast<uint8_t>(c)) + " has class " +
                              std::to_string(k) +
                              "; classes 1 and 2 are kept for the rules of the talkative mode");
        }
    }

    void mot(int offset, const std::string& nom) const {
        dans(offset, 1, "number word " + nom);
        int o = offset;
        while (t_.dedans(o) && t_.octet(o) != CONTROLE_FIN) ++o;
        dans(o, 2, "end of number word " + nom + " (80 and pending byte)", offset);
        if (t_.octet(o + 1) >= 128)
            erreur(offset, "number word " + nom + " has a pending byte of 128 or more, which ends the translation");
    }

    void mots() const {
        // The 17 digit words, the 9 tens words (named from 1) and the 3 powers are reached through
        // tables of 16-bit offsets; zero, un, cent and cents through a header word directly.
        for (int k = 0; k < 17; ++k) mot(t_.mot16(t_.mot(DEBUT_CHIFFRES) + 2 * k), "chiffre " + std::to_string(k));
        for (int k = 0; k < 9; ++k) mot(t_.mot16(t_.mot(DEBUT_DIZAINES) + 2 * k), "dizaine " + std::to_string(k + 1));
        for (int k = 0; k < 3; ++k) mot(t_.mot16(t_.mot(DEBUT_PUISSANCES) + 2 * k), "puissance " + std::to_string(k));
        mot(t_.mot(DEBUT_ZERO), "zero");
        mot(t_.mot(DEBUT_UN), "un");
        mot(t_.mot(DEBUT_CENT), "cent");
        mot(t_.mot(DEBUT_CENT_MULTIPLE), "cents");
    }

    // Offset of the control byte of a run of output codes starting at o.
    int controle(int o, int depuis) const {
        while (true) {
            dans(o, 1, "rule byte", depuis);
            const auto b = t_.octet(o);
            if (estControle(b)) break;
            ++o;
        }
        // A control byte is followed by a two-byte operand, which is why the next rule starts
        // three bytes after it (fin in recherche).
        dans(o + 1, 2, "operand of a control byte", depuis);
        return o;
    }

    // Both bits of a character count as one; at most 12 are named, so 20 characters give 12 names
    // and "... (20 in all)".
    static std::string decrire(const Ensemble& e) {
        std::string s;
        int n = 0;
        for (int c = 0; c < 256; ++c)
            if (e[2 * c] || e[2 * c + 1]) {
                if (n++ < 12) s += (s.empty() ? "" : " ") + (c == 0 ? std::string("end-of-text") : octetLisible(static_cast<uint8_t>(c)));
            }
        if (n > 12) s += " ... (" + std::to_string(n) + " in all)";
        return s;
    }

    // Only bits not yet seen at this (node, mode) are queued, so each bit is processed at most
    // once per pair; with finitely many nodes and modes the walk ends.
    void pousser(Noeud n, int mode, const Ensemble& e) {
        if (e.none()) return;
        auto& v = vus_[{n, mode}];
        const auto nouveau = e & ~v;
        if (nouveau.none()) return;
        v |= nouveau;
        file_.emplace_back(n, mode, nouveau);
    }

    // Every edge goes into aretes_; those that consume no character also go into aretesLibres_,
    // the graph boucles searches for cycles.
    void arete(Noeud de, Noeud vers, bool consomme) {
        aretes_[de].insert(vers);
        if (!consomme) aretesLibres_[de].insert(vers);
    }

    void table(int offset, int depuis) {
        // A table is 224 two-byte offsets, one per character 32..255, hence 448 bytes; it is
        // bounds-checked on every visit but expanded only the first time.
        dans(offset, 448, "next-list table", depuis);
        if (!tablesVues_.insert(offset).second) return;
        for (int k = 0; k < 224; ++k) {
            const int liste = t_.mot16(offset + 2 * k);
            dans(liste, 1, "rule list of character " + octetLisible(static_cast<uint8_t>(k + 32)), offset + 2 * k);
            // Each list starts with every reachable character and mode -1: no exact match has yet
            // been made from it.
            pousser({false, liste}, -1, tout_);
        }
    }

    // Splits the incoming characters three ways: exact matches of the rule byte x, which consume
    // one character; class matches (x at most 8, class not above x), which consume nothing; and
    // the rest, which go on to the next rule at fin. With x = 3, a class-2 character goes to
    // emission while a class-5 one falls through.
    void recherche(int o, int mode, Ensemble e) {
        const Noeud ici{false, o};
        dans(o, 1, "rule", o);
        const auto x = t_.octet(o);
        const int ctl = controle(o + 1, o);
        const int fin = ctl + 3;
        Ensemble pris;
        if (x <= 8) {
            for (int i = 0; i < 512; ++i)
                if (e[i] && classe_[i] <= x) pris.set(i);
            if (x == 1 || x == 2) pris = e;  // the talkative mode matches anything
        }
        Ensemble exact;
        exact.set(2 * x);
        exact.set(2 * x + 1);
        exact &= e;
        if (exact.any()) {
            // Exact match: consumed (except the end of the text, which stays current).
            Ensemble apres = x == 0 ? (tout_ & exact) : tout_;
            // Only an exact match sets the mode to this rule's offset, the point a failed follow
            // string returns to; class matches keep the mode they came with.
            arete(ici, {true, o + 1}, x != 0);
            pousser({true, o + 1}, o, apres);
        }
        pris &= ~exact;
        if (pris.any()) {
            arete(ici, {true, o + 1}, false);
            pousser({true, o + 1}, mode, pris);
        }
        Ensemble reste = e & ~exact;
        if (x <= 8)
            for (int i = 0; i < 512; ++i)
                if (classe_[i] <= x) reste.reset(i);
        if (reste.none()) return;
        const auto l = regleListe_.find(o);
        // Falling through from the last rule of a list is an error: the rule at fin must carry a
        // symbol of the same list. Without a rule symbol at o this check is not made.
        if (l != regleListe_.end()) {
            const auto n = regleListe_.find(fin);
            if (n == regleListe_.end() || n->second != l->second)
                erreur(o, "the list '" + lisible(l->second) +
                              "' ends without a rule for every character that can reach it; unmatched: " + decrire(reste));
        }
        arete(ici, {false, fin}, false);
        pousser({false, fin}, mode, reste);
    }

    static std::string lisible(const std::string& cp) {
        std::string s;
        for (unsigned char c : cp) s += versUtf8(c);
        return s;
    }

    // Follows the control byte ending the output codes from o: 80 ends the piece and walks its
    // next-list table, 81 searches a list with the same characters, a follow string has a success
    // and a failure edge, and the remaining kind continues emitting at a shared tail.
    void emission(int o, int mode, const Ensemble& e) {
        const Noeud ici{true, o};
        const int ctl = controle(o, o);
        const auto y = t_.octet(ctl);
        const int cible = t_.mot16(ctl + 1);
        if (y == CONTROLE_FIN) {
            dans(cible, 3, "next record", ctl);
            // Bytes 1..2 of the next record hold the table offset. No edge is recorded here, so a
            // path through an 80 control never counts as a loop.
            table(t_.mot16(cible + 1), cible);
        } else if (y == CONTROLE_LISTE) {
            dans(cible, 1, "rule list", ctl);
            arete(ici, {false, cible}, false);
            pousser({false, cible}, mode, e);
        } else if (y == CONTROLE_SUITE) {
            dans(cible, 2, "follow string", ctl);
            int p = cible;
            while (t_.octet(p) != 0) {
                ++p;
                dans(p, 1, "follow string", ctl);
            }
            if (p == cible) erreur(ctl, "empty follow string");
            if (mode < 0)
                erreur(ctl, "this follow string can be reached without an exact match since the last 80 control "
                            "or since a failed follow string: its failure would backtrack to a stale state or loop");
            // The length of the rule at mode: its byte, its output codes, the control byte and its
            // operand; 4 means it has no output codes before its control.
            const int longueur = controle(mode + 1, mode) + 3 - mode;
            if (longueur != 4)
                erreur(mode, "this rule can be the last exact match before a follow string that fails (at offset " +
                                 std::to_string(ctl) + "), so it must be 4 bytes long, not " +
                                 std::to_string(longueur) + " (put its output after the follow string or in a list)");
            // On success the string's characters are consumed and emission resumes at the byte
            // after its terminating zero, with any character current.
            arete(ici, {true, p + 1}, true);
            pousser({true, p + 1}, mode, tout_);
            // Failure: back to the exact-matched rule's character, next rule.
            const auto x = t_.octet(mode);
            Ensemble remis;
            remis.set(2 * x);
            // The backtrack puts back the character the exact rule matched, with its class-6
            // reading when its class is 5, and resets the mode to -1.
            if (classe_[2 * x] == 5) remis.set(2 * x + 1);
            const Noeud reprise{false, mode + 4};
            arete(ici, reprise, false);
            retours_.emplace_back(ici, reprise);
            // mode + 4 is the rule right after the 4-byte rule; when the matched rule belongs to a
            // list, the rule there must be a list rule too.
            if (regleListe_.count(mode) && !regleListe_.count(mode + 4))
                erreur(mode, "after a failed follow string the search resumes after this rule, but it is the last of its list");
            pousser(reprise, -1, remis);
        } else {
            dans(cible, 1, "shared tail", ctl);
            arete(ici, {true, cible}, false);
            pousser({true, cible}, mode, e);
        }
    }

    // A cycle made only of edges that consume nothing, or any cycle through a
    // backtrack, never ends.
    void boucles() const {
        // etat: 0 unvisited, 1 on the current path, 2 finished; reaching a node still at 1 closes
        // a cycle of free edges.
        std::map<Noeud, int> etat;
        std::function<void(const Noeud&)> visiter = [&](const Noeud& n) {
            etat[n] = 1;
            const auto it = aretesLibres_.find(n);
            if (it != aretesLibres_.end())
                for (const auto& v : it->second) {
                    if (etat[v] == 1)
                        erreur(v.offset, "this rule lies on a path that loops back to itself without an 80 control "
                                         "and without consuming a character");
                    if (etat[v] == 0) visiter(v);
                }
            etat[n] = 2;
        };
        // Every node with a free edge starts a search, so cycles not reachable from the first node
        // are found as well.
        for (const auto& [n, _] : aretesLibres_)
            if (etat[n] == 0) visiter(n);
        // After a failed follow string the search resumes after the rule that
        // made the last exact match, at the same text position. Coming back to
        // that rule without consuming anything would repeat the failure forever.
        for (const auto& [de, vers] : retours_) {
            // The rule that made the exact match lies 4 bytes before the resume point, as emission
            // requires.
            const Noeud regle{false, vers.offset - 4};
            std::set<Noeud> vu{vers};
            std::deque<Noeud> a{vers};
            while (!a.empty()) {
                const auto n = a.front();
                a.pop_front();
                // Equality tested through operator< both ways, Noeud having no ==.
                if (!(n < regle) && !(regle < n))
                    erreur(regle.offset, "after its follow string fails, the search can come back to this rule "
                                         "without consuming a character: the engine would loop");
                const auto it = aretesLibres_.find(n);
                if (it == aretesLibres_.end()) continue;
                for (const auto& v : it->second)
                    if (vu.insert(v).second) a.push_back(v);
            }
        }
    }

    void regles() {
        // The walk starts at the main next-list table and at the three number-rule lists, each
        // with every reachable character; loops are checked only once the queue is empty and every
        // edge is known.
        table(t_.mot(DEBUT_REGLES), t_.mot(DEBUT_REGLES));
        for (MotEntete m : {DEBUT_REGLES_HUIT, DEBUT_REGLES_SIX_DIX, DEBUT_REGLES_NOMBRE})
            pousser({false, t_.mot(m)}, -1, tout_);
        while (!file_.empty()) {
            auto [n, mode, e] = file_.front();
            file_.pop_front();
            if (n.emission) emission(n.offset, mode, e);
            else recherche(n.offset, mode, e);
        }
        boucles();
    }
};

}  // namespace

// Runs every pass on a fresh Verificateur; nothing is returned, and the first error is thrown.
void verifier(const ImageTable& table, const std::vector<Symbole>& symboles) {
    Verificateur(table, symboles).faire();
}

}  // namespace vocane::tab
