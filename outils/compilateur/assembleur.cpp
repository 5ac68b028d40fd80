/*
 * Lays a parsed source and the generator's tables out as one byte image: little-endian 16-bit
 * header words, the repetition byte, then a body of fixed tables followed by rule lists, follow
 * records, shared tails and next-list records. Pointers are not resolved while laying out. Each
 * 16-bit slot is written as zero and recorded as a Reference, and faire patches them all at the
 * end from the offsets that poser recorded, so a name may be used before it is placed. Number
 * words, follow records, forks, output tails and identical lists are deduplicated by content keys,
 * and pending records are flushed after each list.
 */
#include "assembleur.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "cp1252.h"
#include "formats/codes_phonemes.h"
#include "formats/table_format.h"

namespace vocane::tab {

using namespace format_table;
namespace {

// Turns a Windows-1252 name into UTF-8 one byte at a time, for error messages.
std::string lisible(const std::string& cp) {
    std::string s;
    for (unsigned char c : cp) s += versUtf8(c);
    return s;
}

// A reference to a name, written as a 16-bit file offset once everything is
// placed.
struct Reference {
    // This is a body index, not a file offset; faire writes the low byte here and the high byte at
    // the next index.
    size_t position;   // index in the body
    std::string cle;   // "liste:X", "table:X", "queue:X"
    // Source location reported if the name is never placed.
    Emplacement ou;
};

class Assembleur {
public:
    // Keeps references only, so the source and the generator tables must outlive the assembler.
    Assembleur(const Source& s, const TablesGenerateur& g) : src_(s), gen_(g) {}

    // Each step appends to the body and records where its block starts in entete_, so the order of
    // the calls below is the order of the file. The header itself is serialised only at the end,
    // once every word is known.
    TableAssemblee faire() {
        // Must run first: classe and the repetition and letter reads below dereference the
        // optionals that it checks.
        verifierPresence();
        const uint8_t r = *src_.repetition;
        entete_[DEBUT_PLIAGE] = ici();
        // Folding is stored only for bytes 123..255, which is 133 bytes; the disassembler reads
        // byte c at DEBUT_PLIAGE + c - 123.
        for (int c = 123; c < 256; ++c) octet(src_.pliage[c]);
        entete_[DEBUT_CLASSES] = ici();
        // One class byte for each character from space up to and including the repetition
        // character; a character with no class of its own gets classe-autres.
        for (int c = 32; c <= r; ++c) octet(classe(static_cast<uint8_t>(c)));
        entete_[DEBUT_LETTRES] = ici();
        // Unset letters are written as CODE_IGNORE.
        for (int k = 0; k < NOMBRE_LETTRES; ++k) octet(src_.lettres[k] ? *src_.lettres[k] : codes::CODE_IGNORE);
        entete_[DEBUT_SIGNES] = ici();
        // The sign window is tied to the repetition character: it starts ECART_PREMIER_SIGNE below
        // it and spans NOMBRE_SIGNES characters, one byte each, with CODE_IGNORE where no sign is
        // given.
        const int premierSigne = r - ECART_PREMIER_SIGNE, dernierSigne = premierSigne + NOMBRE_SIGNES - 1;
        for (int c = premierSigne; c <= dernierSigne; ++c) {
            const auto it = src_.signes.find(static_cast<uint8_t>(c));
            octet(it == src_.signes.end() ? codes::CODE_IGNORE : it->second);
        }
        // The loop above reads only signs inside the window, so a declared sign outside it would
        // be dropped silently; instead it is reported at its own source line.
        for (const auto& [c, ou] : src_.ouSignes)
            if (c < premierSigne || c > dernierSigne)
                throw ErreurSource(ou, "sign '" + lisible(std::string(1, static_cast<char>(c))) +
                                           "' lies outside the sign range " + std::to_string(premierSigne) + ".." +
                                           std::to_string(dernierSigne) + " of the repetition character");
        // tablesSuivantes writes only references, so it can run before any list exists.
        // listesIdentiques fills only alias_, which lieu consults when the references are patched.
        motsNombres();
        valeurs();
        tablesGenerateur();
        tablesSuivantes();
        listesIdentiques();
        // A list aliased to an identical earlier list gets no bytes; its references resolve to
        // that list.
        for (const auto& l : src_.listes)
            if (!alias_.count(l.nom)) liste(l);
        // Queues are named tails: their codes and action are laid out once and reached through
        // CONTROLE_QUEUE.
        for (const auto& q : src_.queues) {
            poser("queue:" + q.nom, q.ou);
            symboles_.push_back({ici(), "queue", "", q.ou});
            for (auto c : q.codes) octet(c);
            action(q.action, q.ou, "");
        }
        // Runs after every list, so echecOu_ is set if any fork was laid out; the failure record
        // is needed only then.
        poserEchec();
        // Lays out the suite records that the queues' actions left pending; poserEchec flushes
        // them as well, but only when it lays out its record.
        enregistrementsSuite();
        // Resolved directly rather than patched, since every list is placed by now; lieu applies
        // the list aliases.
        entete_[DEBUT_REGLES_HUIT] = lieu("liste:" + src_.apresHuit, src_.ouApresNombre);
        entete_[DEBUT_REGLES_SIX_DIX] = lieu("liste:" + src_.apresSixDix, src_.ouApresNombre);
        entete_[DEBUT_REGLES_NOMBRE] = lieu("liste:" + src_.apresNombre, src_.ouApresNombre);
        // The limit applies to the body alone and is checked before any reference is patched.
        if (corps_.size() > static_cast<size_t>(TAILLE_CORPS_MAX))
            throw ErreurSource(src_.fin, "the body needs " + std::to_string(corps_.size()) +
                                             " bytes; a table holds at most " + std::to_string(TAILLE_CORPS_MAX));
        // Fills every placeholder left by reference or emission, low byte first; a name that was
        // never placed throws here with the source location of that use.
        for (const auto& ref : refs_) {
            const int v = lieu(ref.cle, ref.ou);
            corps_[ref.position] = static_cast<uint8_t>(v & 0xFF);
            corps_[ref.position + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        }
        entete_[TAILLE_CORPS] = static_cast<int>(corps_.size());
        TableAssemblee t;
        // Header words go out little-endian, like the body's references, followed by the
        // repetition byte and then the body.
        for (int m = 0; m < NOMBRE_MOTS_ENTETE; ++m) {
            const auto v = static_cast<uint16_t>(entete_[m]);
            t.octets.push_back(static_cast<uint8_t>(v & 0xFF));
            t.octets.push_back(static_cast<uint8_t>(v >> 8));
        }
        t.octets.push_back(r);
        t.octets.insert(t.octets.end(), corps_.begin(), corps_.end());
        t.symboles = symboles_;
        // stable_sort keeps the push order of symbols that share an offset.
        std::stable_sort(t.symboles.begin(), t.symboles.end(),
                         [](const Symbole& a, const Symbole& b) { return a.offset < b.offset; });
        return t;
    }

private:
    const Source& src_;
    const TablesGenerateur& gen_;
    // Body bytes; the file offset of each is its index plus TAILLE_ENTETE (see ici).
    std::vector<uint8_t> corps_;
    // Header words indexed by MotEntete; each is set when its block is started or its entry is
    // resolved.
    std::array<int, NOMBRE_MOTS_ENTETE> entete_{};
    std::map<std::string, int> lieux_;          // name -> file offset
    // 16-bit slots still to be patched, with the names they point at.
    std::vector<Reference> refs_;
    // Number-word records keyed by codes and attente, so equal words share one record.
    std::map<std::string, int> blocs_;          // deduplicated records: content -> file offset
    std::vector<Symbole> symboles_;

    // File offset of the next byte to be appended; every location recorded in entete_, lieux_ and
    // the symbols is taken from here.
    int ici() const { return TAILLE_ENTETE + static_cast<int>(corps_.size()); }
    void octet(uint8_t b) { corps_.push_back(b); }
    // Low byte first; negative values wrap through uint16_t.
    void mot16(int v) {
        const auto u = static_cast<uint16_t>(v);
        octet(static_cast<uint8_t>(u & 0xFF));
        octet(static_cast<uint8_t>(u >> 8));
    }
    // Leaves a zero placeholder and records it; the name may be placed before or after this call.
    void reference(const std::string& cle, const Emplacement& ou) {
        refs_.push_back({corps_.size(), cle, ou});
        mot16(0);
    }
    // Binds a name to the current offset; binding the same key twice is an error, which catches
    // two lists, tables or queues with one name.
    void poser(const std::string& cle, const Emplacement& ou) {
        if (lieux_.count(cle)) throw ErreurSource(ou, "'" + lisible(cle) + "' is defined twice");
        lieux_[cle] = ici();
    }
    // A key starting with '@' already carries an offset (from emission's shared tails). A
    // 'liste:X' key first follows X's alias, so a merged list resolves to the list laid out in its
    // place; other kinds are looked up unchanged.
    int lieu(const std::string& cle, const Emplacement& ou) const {
        if (!cle.empty() && cle[0] == '@') return std::stoi(cle.substr(1));
        const auto a = cle.rfind("liste:", 0) == 0 ? alias_.find(cle.substr(6)) : alias_.end();
        const auto it = lieux_.find(a == alias_.end() ? cle : "liste:" + a->second);
        if (it == lieux_.end()) {
            const auto deux = cle.find(':');
            const auto genre = cle.substr(0, deux);
            const std::string quoi = genre == "liste" ? "list" : genre == "table" ? "next-list table" : "tail";
            throw ErreurSource(ou, "unknown " + quoi + " '" + lisible(cle.substr(deux + 1)) + "'");
        }
        return it->second;
    }

    // Class of a character, falling back to classe-autres; relies on verifierPresence having
    // checked that classe-autres exists.
    uint8_t classe(uint8_t c) const {
        if (src_.classes[c]) return *src_.classes[c];
        return *src_.classeAutres;
    }

    // Checks what faire dereferences or requires. Most errors are thrown at the source's end,
    // since none of these items has a line of its own. The exception is a class given outside
    // 32..repetition, which is reported at that class's line.
    void verifierPresence() const {
        if (!src_.repetition) throw ErreurSource(src_.fin, "no 'repetition' character given");
        if (!src_.classeAutres) throw ErreurSource(src_.fin, "no 'classe-autres' given");
        for (int k = 0; k < 26; ++k)
            if (!src_.lettres[k])
                throw ErreurSource(src_.fin, std::string("no phonetic 'lettre' for ") + static_cast<char>('a' + k));
        for (const auto* nom : {&src_.apresHuit, &src_.apresSixDix, &src_.apresNombre})
            if (nom->empty()) throw ErreurSource(src_.fin, "the three 'apres-nombre' lists are required");
        for (int c = 0; c < 256; ++c)
            if (src_.classes[c] && (c < 32 || c > *src_.repetition))
                throw ErreurSource(src_.ouClasses[c], "character " + std::to_string(c) +
                                                          " lies outside the class table (32.." +
                                                          std::to_string(*src_.repetition) + ")");
    }

    // The record is the codes, CONTROLE_FIN, then the attente byte. The key joins codes and
    // attente: codes 12 and 40 with attente 0 give 'mot:12,40,/0', so words with the same sounds
    // share one offset.
    int mot(const MotNombre& m, const std::string& nom) {
        if (!m.defini) throw ErreurSource(src_.fin, "number word '" + nom + "' is missing");
        std::string cle = "mot:";
        for (auto c : m.codes) cle += std::to_string(c) + ",";
        cle += "/" + std::to_string(m.attente);
        if (const auto it = blocs_.find(cle); it != blocs_.end()) return it->second;
        const int o = ici();
        for (auto c : m.codes) octet(c);
        octet(CONTROLE_FIN);
        octet(m.attente);
        blocs_[cle] = o;
        return o;
    }

    // All word records are laid out before the pointer arrays so that each array stays contiguous:
    // mot appends to the body, and calling it between mot16 calls would split an array.
    void motsNombres() {
        // Seventeen digit words, the tens 1..9 at indexes 0..8, and three powers; each array holds
        // record offsets.
        std::array<int, 17> chiffres{};
        std::array<int, 9> dizaines{};
        std::array<int, 3> puissances{};
        for (int k = 0; k < 17; ++k) chiffres[k] = mot(src_.chiffres[k], "chiffre " + std::to_string(k));
        for (int k = 0; k < 9; ++k) dizaines[k] = mot(src_.dizaines[k], "dizaine " + std::to_string(k + 1));
        for (int k = 0; k < 3; ++k) puissances[k] = mot(src_.puissances[k], "puissance " + std::to_string(k));
        // These four words are addressed straight from the header rather than through an array.
        entete_[DEBUT_ZERO] = mot(src_.zero, "zero");
        entete_[DEBUT_UN] = mot(src_.un, "un");
        entete_[DEBUT_CENT] = mot(src_.cent, "cent");
        entete_[DEBUT_CENT_MULTIPLE] = mot(src_.cents, "cents");
        // Each array holds 16-bit offsets; the disassembler reads entry k at start + 2k.
        entete_[DEBUT_CHIFFRES] = ici();
        for (int o : chiffres) mot16(o);
        entete_[DEBUT_DIZAINES] = ici();
        for (int o : dizaines) mot16(o);
        entete_[DEBUT_PUISSANCES] = ici();
        for (int o : puissances) mot16(o);
    }

    // Generator values, each written as a 16-bit word.
    void valeurs() {
        entete_[DEBUT_VOLUMES] = ici();
        for (auto v : gen_.volumes) mot16(v);
        // Rate steps -2 and -1 lie in the four bytes before the entry of step 0.
        mot16(gen_.debits[0]);
        // The entry for step s is read at DEBUT_DEBITS + 2s, so s = -2 lands 4 bytes back on
        // debits[0], s = -1 lands on debits[1], and debits[2] is step 0.
        mot16(gen_.debits[1]);
        entete_[DEBUT_DEBITS] = ici();
        for (size_t k = 2; k < gen_.debits.size(); ++k) mot16(gen_.debits[k]);
        entete_[DEBUT_HAUTEURS] = ici();
        for (auto v : gen_.hauteurs) mot16(v);
    }

    // Each generator byte table is copied verbatim, and its start is written into the named header
    // word.
    void tablesGenerateur() {
        auto bloc = [&](MotEntete m, const std::vector<uint8_t> &v) {
            entete_[m] = ici();
            for (auto b : v) octet(b);
        };
        bloc(DEBUT_CLASSES_PHONEMES, gen_.classes);
        bloc(DEBUT_LISTES_ENTREE, gen_.grilleEntree);
        bloc(DEBUT_SEGMENTS_ENTREE, gen_.segmentsEntree);
        bloc(DEBUT_LISTES_TRANSITION, gen_.grilleTransition);
        bloc(DEBUT_SEGMENTS_TRANSITION, gen_.segmentsTransition);
        bloc(DEBUT_LISTES_TENUE, gen_.grilleTenue);
        bloc(DEBUT_SEGMENTS_TENUE, gen_.segmentsTenue);
        entete_[DEBUT_INDEX_LISTES] = ici();
        // The list index holds offsets relative to DEBUT_LISTES, each the running sum of earlier
        // list sizes: lists of 3 and 5 bytes get 0 and 3.
        int relatif = 0;
        for (const auto& l : gen_.listes) {
            mot16(relatif);
            relatif += static_cast<int>(l.size());
        }
        entete_[DEBUT_LISTES] = ici();
        for (const auto& l : gen_.listes)
            for (auto b : l) octet(b);
    }

    // The list that table t gives for character c, following its base tables.
    std::optional<std::pair<std::string, Emplacement>> entree(const TableSuivante& t, uint8_t c,
                                                              std::set<std::string>& vues) const {
        // An explicit entry of the table wins over every other source.
        if (const auto it = t.entrees.find(c); it != t.entrees.end()) return it->second;
        // A list named after the character fills the default table; a list
        // named TABLE-character fills the table TABLE.
        const std::string nom = (t.nom == "defaut" ? "" : t.nom + "-") + std::string(1, static_cast<char>(c));
        // Only the source's list names are searched, so a list merged by listesIdentiques is still
        // found under its own name.
        for (const auto& l : src_.listes)
            if (l.nom == nom) return std::pair{nom, l.ou};
        // Base tables are searched before this table's 'autres'. A base's entries, its named lists
        // or its own 'autres' therefore take precedence over the derived table's 'autres'.
        if (!t.base.empty()) {
            // vues holds the tables already on the chain, the caller's own included; meeting one
            // of them again means a cycle.
            if (vues.count(t.base)) throw ErreurSource(t.ou, "table '" + t.nom + "' is based on itself");
            vues.insert(t.base);
            const auto base = std::find_if(src_.tables.begin(), src_.tables.end(),
                                           [&](const TableSuivante& x) { return x.nom == t.base; });
            if (base == src_.tables.end()) throw ErreurSource(t.ou, "unknown base table '" + t.base + "'");
            if (auto e = entree(*base, c, vues)) return e;
        }
        if (t.autres) return t.autres;
        return std::nullopt;
    }

    // Lists with the same rules (a rule that searches its own list again
    // counting as the same) are laid out once. The engine compares the address
    // of a list with the character's default list before the class-5
    // lookahead, so two lists that a table and the default table give for the
    // same consonant are merged only if they were the same list already.
    void listesIdentiques() {
        // Content key of a list: for each rule, its first byte, class flag, follow string, codes
        // and action. A Voir to the list itself becomes '@', so two lists that each loop on
        // themselves still compare equal.
        auto contenu = [](const Liste& l) {
            std::string s;
            for (const auto& r : l.regles) {
                s += std::to_string(r.premier) + (r.classe ? "c" : "x") + r.suivante + '\0';
                for (auto c : r.codes) s += std::to_string(c) + ",";
                const bool soiMeme = r.action.genre == Action::Genre::Voir && r.action.cible == l.nom;
                s += "|" + std::to_string(static_cast<int>(r.action.genre)) + "|" + (soiMeme ? "@" : r.action.cible) +
                     "|" + std::to_string(r.action.attente) + ";";
            }
            return s;
        };
        // For every table other than the default one and every consonant:
        // its list and the default list.
        std::vector<std::pair<std::string, std::string>> paires;
        // tablesSuivantes has already thrown if there is no default table.
        const auto defaut = std::find_if(src_.tables.begin(), src_.tables.end(),
                                         [](const TableSuivante& t) { return t.nom == "defaut"; });
        if (defaut != src_.tables.end())
            for (const auto& t : src_.tables) {
                if (t.nom == "defaut") continue;
                for (int c = 32; c < 256; ++c) {
                    // Only class-5 characters are compared, the ones for which the engine checks a
                    // list against the default list.
                    if (classe(static_cast<uint8_t>(c)) != 5) continue;
                    // Each walk starts with its own table marked as seen, for entree's cycle
                    // check.
                    std::set<std::string> v1{t.nom}, v2{"defaut"};
                    const auto a = entree(t, static_cast<uint8_t>(c), v1);
                    const auto b = entree(*defaut, static_cast<uint8_t>(c), v2);
                    // A pair records two distinct lists that must stay at distinct addresses.
                    if (a && b && a->first != b->first) paires.emplace_back(a->first, b->first);
                }
            }
        // One level is enough: a list only ever aliases the first list with its content, and that
        // first list is never aliased itself.
        auto racine = [&](const std::string& n) {
            const auto it = alias_.find(n);
            return it == alias_.end() ? n : it->second;
        };
        std::map<std::string, std::string> premiere;
        for (const auto& l : src_.listes) {
            // The first list with a given content keeps its place; later lists with the same
            // content map to it.
            auto [it, nouvelle] = premiere.try_emplace(contenu(l), l.nom);
            if (nouvelle) continue;
            // The alias is tried, then withdrawn if it makes any recorded pair resolve to one
            // list; a withdrawn list gets its own bytes in faire.
            alias_[l.nom] = it->second;
            const bool confondues = std::any_of(paires.begin(), paires.end(), [&](const auto& p) {
                return racine(p.first) == racine(p.second);
            });
            if (confondues) alias_.erase(l.nom);
        }
    }

    // The default table is laid out first, and its offset becomes DEBUT_REGLES. Each table is 224
    // 16-bit list references, one per character 32..255, which makes 448 bytes.
    void tablesSuivantes() {
        std::vector<const TableSuivante*> ordre;
        for (const auto& t : src_.tables)
            if (t.nom == "defaut") ordre.push_back(&t);
        if (ordre.empty()) throw ErreurSource(src_.fin, "no 'table defaut' (the default rule lists)");
        for (const auto& t : src_.tables)
            if (t.nom != "defaut") ordre.push_back(&t);
        for (const auto* t : ordre) {
            // Tables are named so that suite records can point at them.
            poser("table:" + t->nom, t->ou);
            if (t->nom == "defaut") entete_[DEBUT_REGLES] = ici();
            for (int c = 32; c < 256; ++c) {
                std::set<std::string> vues{t->nom};
                const auto e = entree(*t, static_cast<uint8_t>(c), vues);
                if (!e)
                    throw ErreurSource(t->ou, "table '" + t->nom + "' gives no list for character " +
                                                  octetLisible(static_cast<uint8_t>(c)) + " (add 'autres -> LIST')");
                // Only a reference is written, so the lists need not exist yet; the location given
                // is that of the list or the entry, reported if the list is never placed.
                reference("liste:" + e->first, e->second);
            }
        }
    }

    void action(const Action& a, const Emplacement& ou, const std::string& listeCourante) {
        (void)listeCourante;
        // Every action is three bytes, a control byte and a 16-bit target, which is why the
        // disassembler steps to control + 3.
        switch (a.genre) {
            case Action::Genre::Suite: {
                // A suite points to a shared record holding attente and the next table. The key
                // names both, so equal suites share one record, which is queued in enAttente_
                // unless it is already placed or queued.
                octet(CONTROLE_FIN);
                const std::string cle = "suite:" + std::to_string(a.attente) + ":" + a.cible;
                reference(cle, ou);
                if (!lieux_.count(cle) && !enAttente_.count(cle)) enAttente_[cle] = {a, ou};
                break;
            }
            case Action::Genre::Voir:
                octet(CONTROLE_LISTE);
                reference("liste:" + a.cible, ou);
                break;
            case Action::Genre::Queue:
                octet(CONTROLE_QUEUE);
                reference("queue:" + a.cible, ou);
                break;
        }
    }

    // Rules i..j-1 of a list that differ only by the last character of their
    // follow string ("ENT " "ENT," "ENT." "ENT-", the word ends of a '$'):
    // a fork. They are laid out as one rule whose follow string stops before
    // that last character and goes on in a small list that matches it
    // exactly, each with its own codes and action, and whose last rule fails
    // on purpose so that the engine backtracks to the rule's first character
    // as the first of the separate rules would have. Only where the clearing
    // of the class-5 lookahead cannot tell the two apart: at a word start, or
    // when the shorter follow string still holds a vowel.
    size_t finFourche(const Liste& l, size_t i) const {
        const auto& a = l.regles[i];
        // Class rules and rules without a follow string never fork.
        if (a.classe || a.suivante.empty()) return i + 1;
        const std::string prefixe = a.suivante.substr(0, a.suivante.size() - 1);
        bool voyelle = false;
        for (unsigned char c : prefixe) {
            const auto k = classe(c);
            // Any prefix character outside classes 3..5 stops the fork; classes 3 and 4 count as
            // vowels.
            if (k < 3 || k > 5) return i + 1;
            if (k <= 4) voyelle = true;
        }
        // Without a vowel in the prefix, only lists named 'debut-...' fork.
        if (!voyelle && l.nom.rfind("debut-", 0) != 0) return i + 1;
        // Last characters seen so far; a repeated last character ends the group, since the fork
        // list could match only one of the two.
        std::set<char> dernieres{a.suivante.back()};
        size_t j = i + 1;
        for (; j < l.regles.size(); ++j) {
            const auto& b = l.regles[j];
            // The group goes on while the next rule has the same first byte, a follow string of
            // the same length with the same prefix, and a new last character. Follow strings 'NT '
            // and 'NT,' after one first byte share the prefix 'NT', and the call returns i + 2.
            if (b.classe || b.premier != a.premier || b.suivante.size() != a.suivante.size() ||
                b.suivante.compare(0, prefixe.size(), prefixe) != 0 || !dernieres.insert(b.suivante.back()).second)
                break;
        }
        return j;
    }

    // The list that a fork goes on in, laid out once per content.
    std::string fourche(const Liste& l, size_t i, size_t j) {
        // The key holds the last character, codes and action of each rule in the group, so equal
        // groups in different lists share one fork list.
        std::string contenu;
        for (size_t k = i; k < j; ++k) {
            const auto& r = l.regles[k];
            contenu += r.suivante.back();
            for (auto c : r.codes) contenu += static_cast<char>(c);
            contenu += "|" + std::to_string(static_cast<int>(r.action.genre)) + "|" + r.action.cible + "|" +
                       std::to_string(r.action.attente) + ";";
        }
        // N is the number of forks before this one, which keeps the names unique.
        auto [it, nouvelle] = fourches_.try_emplace(contenu, "fourche:" + std::to_string(fourches_.size()));
        // New forks are queued for poserFourches; they hold pointers into the source's rules.
        if (nouvelle) fourchesAFaire_.push_back({it->second, &l, i, j});
        return it->second;
    }

    // Lays out the forks queued while the current list was written: each rule matches its last
    // character as a one-byte selector and then emits.
    void poserFourches() {
        for (const auto& f : fourchesAFaire_) {
            poser("liste:" + f.nom, f.liste->ou);
            for (size_t k = f.debut; k < f.fin; ++k) {
                const auto& r = f.liste->regles[k];
                symboles_.push_back({ici(), "regle", f.nom, r.ou});
                octet(static_cast<uint8_t>(r.suivante.back()));
                emission(r.codes, r.action, r.ou);
            }
            // Any other character: a follow string that no text holds (the
            // normalised text has no control character), hence the backtrack.
            const auto& ou = f.liste->regles[f.debut].ou;
            symboles_.push_back({ici(), "regle", f.nom, ou});
            // Selector 8 marks the last rule of a list, where the disassembler stops walking it.
            octet(8);
            octet(CONTROLE_SUITE);
            // The first fork's location stands for the shared failure record in errors and
            // symbols.
            if (!echecOu_) echecOu_ = ou;
            // The last rule of every fork goes on in this one failure record.
            reference("echec", ou);
        }
        fourchesAFaire_.clear();
        // The forks' own actions may have queued suite records.
        enregistrementsSuite();
    }

    void poserEchec() {
        if (!echecOu_) return;
        // The failure record's follow string is the byte JAMAIS; if folding could produce that
        // byte, the catch-all rule could match real text.
        for (int c = 123; c < 256; ++c)
            if (src_.pliage[c] == JAMAIS)
                throw ErreurSource(*echecOu_, "a character folds to the byte 1, which ends the word-end forks");
        poser("echec", *echecOu_);
        symboles_.push_back({ici(), "suivante", "", *echecOu_});
        // A one-byte follow string, 0-terminated, then a suite to the default table with attente
        // 0.
        octet(JAMAIS);
        octet(0);
        action(Action{Action::Genre::Suite, "defaut", 0}, *echecOu_, "");
        enregistrementsSuite();
    }

    // The rules come first, then this list's new follow records, its pending suite records and its
    // forks, so all of them sit after the list.
    void liste(const Liste& l) {
        poser("liste:" + l.nom, l.ou);
        if (l.regles.empty()) throw ErreurSource(l.ou, "list '" + lisible(l.nom) + "' has no rule");
        for (size_t i = 0; i < l.regles.size();) {
            const auto& r = l.regles[i];
            symboles_.push_back({ici(), "regle", l.nom, r.ou});
            // Each rule opens with its first byte; a fork group writes it once for all its rules.
            octet(r.premier);
            if (const size_t j = finFourche(l, i); j > i + 1) {
                const auto nom = fourche(l, i, j);
                const std::string prefixe = r.suivante.substr(0, r.suivante.size() - 1);
                // A one-character follow string leaves no prefix, so the rule jumps straight to
                // the fork list.
                if (prefixe.empty()) {
                    octet(CONTROLE_LISTE);
                    reference("liste:" + nom, r.ou);
                } else {
                    octet(CONTROLE_SUITE);
                    // Otherwise the prefix becomes a follow record with no codes, whose action
                    // searches the fork list.
                    suivante(prefixe, {}, Action{Action::Genre::Voir, nom, 0}, r);
                }
                i = j;
                continue;
            }
            if (!r.suivante.empty()) {
                octet(CONTROLE_SUITE);
                suivante(r.suivante, r.codes, r.action, r);
            } else {
                emission(r.codes, r.action, r.ou);
            }
            ++i;
        }
        // Follow records and next records of this list sit right after it.
        for (; suivantFait_ < suivantes_.size(); ++suivantFait_) {
            // suivantFait_ marks the follow records already laid out; only those first created
            // while writing this list remain, since suivante reuses existing ones.
            const auto& s = suivantes_[suivantFait_];
            poser(s.cle, s.regle->ou);
            symboles_.push_back({ici(), "suivante", l.nom, s.regle->ou});
            // Record layout: the follow string, a 0 terminator, then codes and action.
            for (unsigned char c : s.chaine) octet(c);
            octet(0);
            emission(s.codes, s.action, s.regle->ou);
        }
        enregistrementsSuite();
        poserFourches();
    }

    // Output codes and an action. When an earlier rule ended with the same
    // codes and action (or with more codes before them), emission goes on
    // there through a shared tail (control 83): three bytes instead of the
    // codes and the action.
    void emission(const std::vector<uint8_t>& codes, const Action& a, const Emplacement& ou) {
        // Key of the action part, shared by every suffix key.
        const std::string fin = "|" + std::to_string(static_cast<int>(a.genre)) + "|" + a.cible + "|" +
                                std::to_string(a.attente);
        auto cle = [&](size_t debut) {
            std::string k;
            for (size_t i = debut; i < codes.size(); ++i) k += std::to_string(codes[i]) + ",";
            return k + fin;
        };
        // Only non-empty codes are shared: an action alone is already three bytes, the size of a
        // CONTROLE_QUEUE jump.
        if (!codes.empty()) {
            if (const auto it = queuesPartagees_.find(cle(0)); it != queuesPartagees_.end()) {
                octet(CONTROLE_QUEUE);
                // The target offset is already known, so it is stored as an '@' key that lieu
                // returns unchanged.
                refs_.push_back({corps_.size(), "@" + std::to_string(it->second), ou});
                mot16(0);
                return;
            }
        }
        const int debut = ici();
        // Each suffix of the codes, with this action, is registered at the offset of its first
        // code, keeping the earliest. Codes 5,7,9 at offset d register d, d+1 and d+2, so a later
        // 7,9 with the same action becomes a CONTROLE_QUEUE to d+1: three bytes instead of five.
        for (size_t i = 0; i < codes.size(); ++i) queuesPartagees_.try_emplace(cle(i), debut + static_cast<int>(i));
        for (auto c : codes) octet(c);
        action(a, ou, "");
    }

    // Identical follow records (same string, codes and action) are laid out once.
    void suivante(const std::string& chaine, const std::vector<uint8_t>& codes, const Action& a, const Regle& r) {
        // The key is the string, a 0 separator, the codes as raw bytes, then the action.
        std::string contenu = chaine + '\0';
        for (auto c : codes) contenu += static_cast<char>(c);
        contenu += "|" + std::to_string(static_cast<int>(a.genre)) + "|" + a.cible + "|" + std::to_string(a.attente);
        // A new record is named suivante:N, where N counts the records so far, and is laid out
        // after the list being written.
        auto [it, nouveau] = suivantesParContenu_.try_emplace(contenu, "suivante:" + std::to_string(suivantes_.size()));
        if (nouveau) suivantes_.push_back({it->second, chaine, codes, a, &r});
        reference(it->second, r.ou);
    }

    // Each pending suite record is an attente byte followed by a 16-bit reference to its next-list
    // table; the map is then emptied so that no record is placed twice.
    void enregistrementsSuite() {
        for (const auto& [cle, quoi] : enAttente_) {
            const auto& [a, ou] = quoi;
            poser(cle, ou);
            octet(static_cast<uint8_t>(a.attente));
            reference("table:" + a.cible, ou);
        }
        enAttente_.clear();
    }

    // A follow record waiting to be laid out; regle supplies its location.
    struct Suivante {
        std::string cle, chaine;
        std::vector<uint8_t> codes;
        Action action;
        const Regle* regle;
    };
    // A fork list waiting to be laid out: rules debut..fin-1 of liste.
    struct Fourche {
        std::string nom;
        const Liste* liste;
        size_t debut, fin;
    };
    // A byte that the normalised text never holds: folding turns every
    // control character into a space.
    static constexpr uint8_t JAMAIS = 1;

    std::vector<Suivante> suivantes_;
    std::map<std::string, std::string> suivantesParContenu_;
    // Index of the first follow record not yet laid out.
    size_t suivantFait_ = 0;
    // Suite records that are referenced but not yet placed, by key.
    std::map<std::string, std::pair<Action, Emplacement>> enAttente_;
    // Fork content mapped to fork name.
    std::map<std::string, std::string> fourches_;
    std::vector<Fourche> fourchesAFaire_;
    // Set by the first fork; tells poserEchec to lay out the failure record.
    std::optional<Emplacement> echecOu_;
    // List name mapped to the identical list laid out in its place.
    std::map<std::string, std::string> alias_;
    std::map<std::string, int> queuesPartagees_;  // codes and action -> file offset of the first code  // list -> the identical list laid out in its place
};

}  // namespace

// Builds a fresh assembler for each call, so all its state lives for one table.
TableAssemblee assembler(const Source& source, const TablesGenerateur& generateur) {
    return Assembleur(source, generateur).faire();
}

}  // namespace vocane::tab
