/*
 * Reads the rule source into a Source: lireSource or lireSourceTexte sets folding to identity,
 * lets a Lecteur read every line, then calls finir. Each line is split into Windows-1252 tokens. A
 * line whose first token is an unquoted keyword is a directive; any other line belongs to the
 * block opened by the last 'liste', 'groupe' or 'table', since every directive closes that block.
 * Rule lines become Regle values (selector, follow string, phoneme codes, Action) appended to the
 * current list or group, with '$' expanded over the declared word ends. 'exception' and 'prefixe'
 * fill generated lists "debut-X", which finir completes before running the 'compte-avant-suite'
 * rewrite.
 */
#include "lecteur.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "annexe.h"
#include "cp1252.h"
#include "formats/codes_phonemes.h"
#include "formats/table_format.h"
#include "lexique.h"

namespace vocane::tab {
namespace {

// guillemet marks quoted tokens, so a quoted keyword, '/', '>' or 'fin' is read as plain text
// rather than as syntax.
struct Jeton {
    std::string texte;  // Windows-1252
    char guillemet = 0; // '"' or '\'' when written quoted
};

// 'inserer' is not in the set, so it reaches ligneRegle as a line of the open list or group.
bool estMotCle(const std::string &m)
{
    static const std::set<std::string> motsCles = {"inclure",
                                                   "repetition",
                                                   "classe",
                                                   "classe-autres",
                                                   "plier",
                                                   "lettre",
                                                   "signe",
                                                   "mot",
                                                   "apres-nombre",
                                                   "table",
                                                   "liste",
                                                   "groupe",
                                                   "queue",
                                                   "terminaison",
                                                   "exception",
                                                   "prefixe",
                                                   "compte-avant-suite",
                                                   "annexe",
                                                   "lexique"};
    return motsCles.count(m) != 0;
}

class Lecteur {
public:
    Lecteur(const InventairePhonemes &inventaire, Source &source) : inv_(inventaire), src_(source) {}

    // enCours_ holds the canonical paths along the current include chain, so a file that includes
    // itself, directly or through others, is refused. Including the same file twice in sequence is
    // allowed, because each path is removed once read. depuis is the 'inclure' line, and null for
    // the top file.
    void lireFichier(const std::string &chemin, const Emplacement *depuis)
    {
        const auto canon = std::filesystem::weakly_canonical(chemin).string();
        if (enCours_.count(canon)) throw ErreurSource(*depuis, "file '" + chemin + "' includes itself");
        std::ifstream f(chemin, std::ios::binary);
        if (!f) {
            if (depuis) throw ErreurSource(*depuis, "cannot open '" + chemin + "'");
            throw ErreurSource(chemin + ": cannot open the rule source");
        }
        std::stringstream tout;
        tout << f.rdbuf();
        enCours_.insert(canon);
        lireTexte(tout.str(), chemin, true);
        enCours_.erase(canon);
    }

    // bloc_ is reset before and after, so no block carries across a file boundary. After an
    // 'inclure' line, the including file needs a new 'liste', 'groupe' or 'table' before more rule
    // lines.
    void lireTexte(const std::string &texte, const std::string &nomFichier, bool inclusionPermise)
    {
        std::istringstream lignes(texte);
        std::string ligne;
        int numero = 0;
        bloc_ = Bloc::Aucun;
        while (std::getline(lignes, ligne)) {
            ++numero;
            // Drops the carriage return of CRLF files before trimming and tokenizing.
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            Emplacement ou{nomFichier, numero, nettoyer(ligne)};
            src_.fin = ou;
            auto jetons = decouper(ligne, ou);
            if (jetons.empty()) continue;
            if (!jetons[0].guillemet && estMotCle(jetons[0].texte)) {
                directive(jetons, ou, inclusionPermise);
            } else if (bloc_ == Bloc::Liste || bloc_ == Bloc::Groupe) {
                ligneRegle(jetons, ou);
            } else if (bloc_ == Bloc::Table) {
                ligneTable(jetons, ou);
            } else {
                throw ErreurSource(ou, "expected a directive, found '" + versAffichage(jetons[0].texte) + "'");
            }
        }
        bloc_ = Bloc::Aucun;
    }

private:
    enum class Bloc { Aucun, Liste, Groupe, Table };

    const InventairePhonemes &inv_;
    Source &src_;
    std::set<std::string> enCours_;
    Bloc bloc_ = Bloc::Aucun;
    // Rules of each group by name, copied into lists by 'inserer' and by the compte-avant-suite
    // rewrite. groupeCourant_ names the group being filled.
    std::map<std::string, std::vector<Regle>> groupes_;
    std::string groupeCourant_;
    // Word ends that close a follow string written with a final '$': the
    // character, and the list that goes on after it (empty for the space,
    // after which the next word starts through the table 'debut').
    std::vector<std::pair<uint8_t, std::string>> terminaisons_;

public:
    // Lists "debut-X" made by 'exception' get their prefixes, then their last
    // rule (go on in the list of X), once the whole source is read.
    void finir()
    {
        // Prefix rules go after all exception rules of the same list, whatever their order in the
        // source.
        for (auto &l : src_.listes)
            if (auto_.count(l.nom))
                for (const auto &p : prefixes_[l.nom]) l.regles.push_back(p);
        // The rewrite runs after the prefixes are in, so their '.' rules are redirected too, and
        // before the closing rules are added.
        if (!groupeAvantSuite_.empty()) avantSuite();
        // Each generated list ends with a class-8 selector that sends on to the list of its
        // letter. "debut-a" gets "> a", the name past the six-character prefix.
        for (auto &l : src_.listes) {
            if (!auto_.count(l.nom)) continue;
            Regle r;
            r.ou = auto_[l.nom];
            r.premier = 8;
            r.classe = true;
            r.action.genre = Action::Genre::Voir;
            r.action.cible = l.nom.substr(6);
            l.regles.push_back(r);
        }
    }

private:
    // Generated "debut-X" lists, each with the line that created it. finir completes only these,
    // and listeDebut refuses a hand-written list of such a name.
    std::map<std::string, Emplacement> auto_;
    std::map<std::string, std::vector<Regle>> prefixes_; // debut-X -> its 'prefixe' rules
    // The group named by the last 'compte-avant-suite' line, empty when there is none, and that
    // line for errors.
    std::string groupeAvantSuite_;
    Emplacement ouAvantSuite_;

    // Every rule that consumes a character (exact selector or follow string)
    // and ends the piece of text with '.' goes instead through a list that
    // first tries the given group on the new current character, then ends
    // the piece the same way. Lists entered at an 80 control start with the
    // group themselves ('inserer').
    void avantSuite()
    {
        // The group only has to exist by the end of the source, since this runs in finir.
        const auto groupe = groupes_.find(groupeAvantSuite_);
        if (groupe == groupes_.end()) throw ErreurSource(ouAvantSuite_, "unknown group '" + groupeAvantSuite_ + "'");
        std::map<std::string, Liste> faites;
        for (auto &l : src_.listes)
            for (auto &r : l.regles) {
                // Only rules with an exact character or a follow string, and only '.' actions, are
                // redirected; rules that select a class alone are passed over.
                if (r.classe && r.suivante.empty()) continue;
                if (r.action.genre != Action::Genre::Suite) continue;
                // One list is made per distinct target and pending code. ". debut" with pending
                // code 0 is named "suite/debut/0", and every rule with that action shares that
                // list.
                const std::string nom = "suite/" + r.action.cible + "/" + std::to_string(r.action.attente);
                if (!faites.count(nom)) {
                    Liste n{nom, ouAvantSuite_, {}};
                    for (auto g : groupe->second) {
                        // A group rule "> ici" loops back to the new list itself.
                        if (g.action.genre == Action::Genre::Voir && g.action.cible == "ici") g.action.cible = nom;
                        n.regles.push_back(g);
                    }
                    // The closing class-8 rule carries the original action, pending code included,
                    // so the redirected rule drops its own.
                    Regle fin;
                    fin.ou = ouAvantSuite_;
                    fin.premier = 8;
                    fin.classe = true;
                    fin.action = r.action;
                    n.regles.push_back(fin);
                    faites[nom] = n;
                }
                r.action.genre = Action::Genre::Voir;
                r.action.cible = nom;
                r.action.attente = 0;
            }
        // Lists are added only after the scan, so the loop never visits a list it created. They
        // arrive in name order from the map.
        for (auto &[nom, l] : faites) src_.listes.push_back(l);
    }

    // Adds r, or one copy of it per word end when its follow string ends in '$'.
    void ajouterRegle(Regle r, std::vector<Regle> &dest, const Emplacement &ou)
    {
        // Without a final '$' the rule is kept as written. With one, '$' is replaced by each word
        // end in the order of the 'terminaison' lines, one copy per end. The space copy stays '.',
        // with target "defaut" turned into "debut". Any other end turns the copy into "> LIST" and
        // drops its pending code. With ends space and ',', "st$" becomes "st " and "st,".
        if (r.suivante.empty() || r.suivante.back() != '$') {
            dest.push_back(r);
            return;
        }
        if (terminaisons_.empty()) throw ErreurSource(ou, "'$' needs 'terminaison' lines before it");
        if (r.action.genre != Action::Genre::Suite)
            throw ErreurSource(ou, "a rule ending in '$' must end with '.', the next word goes on from its word end");
        r.suivante.pop_back();
        for (const auto &[t, liste] : terminaisons_) {
            Regle c = r;
            if (c.classe) throw ErreurSource(ou, "'$' needs an exact character before the follow string");
            c.suivante += static_cast<char>(t);
            if (liste.empty()) {
                if (c.action.cible == "defaut") c.action.cible = "debut";
            } else {
                c.action.genre = Action::Genre::Voir;
                c.action.cible = liste;
                c.action.attente = 0;
            }
            dest.push_back(c);
        }
    }

    // The list debut-X of a word's first letter, made by the first
    // 'exception' or 'prefixe' that needs it.
    Liste &listeDebut(const std::string &mot, const Emplacement &ou)
    {
        // The list is named from the word's first byte, so "exception est" uses "debut-e".
        const std::string nomListe = "debut-" + mot.substr(0, 1);
        auto it =
            std::find_if(src_.listes.begin(), src_.listes.end(), [&](const Liste &l) { return l.nom == nomListe; });
        if (it == src_.listes.end()) {
            src_.listes.push_back(Liste{nomListe, ou, {}});
            auto_[nomListe] = ou;
            return src_.listes.back();
        }
        // A list of that name made by 'liste' is refused, so generated and hand-written rules
        // never mix in it.
        if (!auto_.count(nomListe))
            throw ErreurSource(ou,
                               "list '" + versAffichage(nomListe) + "' is written by hand; exceptions fill it alone");
        return *it;
    }

    void exception(const std::vector<Jeton> &j, const Emplacement &ou)
    {
        // exception WORD -> PHONEMES [+PH | > LIST] [/ PHONEMES [/ PHONEMES]]
        if (j.size() < 3 || j[2].texte != "->")
            throw ErreurSource(ou, "expected: exception WORD -> PHONEMES [+phoneme]");
        const auto &mot = j[1].texte;
        // The word end is appended to each exception, so the ends must be declared first.
        if (terminaisons_.empty()) throw ErreurSource(ou, "'exception' needs 'terminaison' lines before it");
        Regle r;
        r.ou = ou;
        r.action.genre = Action::Genre::Suite;
        // By default, after the word end the next word is read from the table 'debut'.
        r.action.cible = "debut";
        // "A [+p] / B / C": A (and the liaison p) before a space, where the
        // word goes on into the sentence; B before a comma or a full stop; C
        // before a hyphen ("est-il"), B when not given. "A > LIST": after the
        // space, LIST reads the next word's first character.
        const size_t fin = j.size();
        std::vector<size_t> barres;
        // Only unquoted '/' from the fourth token on separate the forms; a quoted '/' is not a
        // separator.
        for (size_t k = 3; k < fin; ++k)
            if (j[k].texte == "/" && !j[k].guillemet) barres.push_back(k);
        if (barres.size() > 2) throw ErreurSource(ou, "an exception has at most three forms");
        const size_t barre = barres.empty() ? fin : barres[0];
        size_t finCodes = barre;
        std::string listeApres;
        // "> LIST" ends the first form. For "exception les -> l e > apres" (seven tokens),
        // finCodes goes from 7 to 5, listeApres is "apres", and the codes are tokens 3 and 4.
        if (finCodes > 4 && j[finCodes - 2].texte == ">" && !j[finCodes - 2].guillemet) {
            listeApres = j[finCodes - 1].texte;
            finCodes -= 2;
        } else if (finCodes > 3 && j[finCodes - 1].texte.size() > 1 && j[finCodes - 1].texte[0] == '+') {
            const auto c = phoneme(j[finCodes - 1].texte.substr(1), ou);
            if (c == 0 || c > 127) throw ErreurSource(ou, "a pending code must be 1..127");
            r.action.attente = static_cast<int8_t>(c);
            --finCodes;
        }
        r.codes = codes(j, 3, finCodes, ou);
        // Form B defaults to A and form C to B, so a one-form exception says A before every end.
        const auto codesFinPhrase =
            barres.empty() ? r.codes : codes(j, barres[0] + 1, barres.size() > 1 ? barres[1] : fin, ou);
        const auto codesTiret = barres.size() > 1 ? codes(j, barres[1] + 1, fin, ou) : codesFinPhrase;
        auto &debut = listeDebut(mot, ou);
        std::vector<Regle> regles;
        // A one-letter word is matched by the word end right after it. "exception a" with ends
        // space and '-' gives a rule on ' ' and a rule on '-' in "debut-a".
        if (mot.size() == 1) {
            // A one-letter word: the word end itself follows the letter.
            for (const auto &[t, liste] : terminaisons_) {
                Regle c = r;
                c.premier = t;
                if (!liste.empty()) {
                    c.action.genre = Action::Genre::Voir;
                    c.action.cible = liste;
                    c.action.attente = 0;
                }
                regles.push_back(c);
            }
        } else {
            // A longer word selects on its second letter, with the rest plus '$' as follow string,
            // which ajouterRegle expands per word end. "est" with ends space and '-' gives
            // selector 's' with "t " and "t-".
            r.premier = static_cast<uint8_t>(mot[1]);
            r.suivante = mot.substr(2) + "$";
            ajouterRegle(r, regles, ou);
        }
        // Copies that became "> LIST" (ends other than the space) take form C after a '-' and form
        // B otherwise. The end is the follow string's last byte, or the selector of a one-letter
        // word. The space copy keeps A and, when "> LIST" was given, becomes a Voir to that list.
        for (auto &c : regles) {
            if (c.action.genre == Action::Genre::Voir) {
                const char t = c.suivante.empty() ? static_cast<char>(c.premier) : c.suivante.back();
                c.codes = t == '-' ? codesTiret : codesFinPhrase;
            } else if (!listeApres.empty()) {
                c.action.genre = Action::Genre::Voir;
                c.action.cible = listeApres;
            }
            debut.regles.push_back(c);
        }
    }

    // prefixe BEGINNING -> PHONEMES: a word that starts with these letters
    // says them so and goes on with the letter that follows, after every
    // exception of its first letter.
    void prefixe(const std::vector<Jeton> &j, const Emplacement &ou)
    {
        // A prefix needs two letters or more, because its first letter picks the list and its
        // second is the selector. "prefixe anti" adds 'n' with follow string "ti" to "debut-a". No
        // '$' is added, so the word goes on past the prefix.
        if (j.size() < 4 || j[2].texte != "->" || j[1].texte.size() < 2)
            throw ErreurSource(ou, "expected: prefixe LETTERS -> PHONEMES (two letters or more)");
        const auto &mot = j[1].texte;
        Regle r;
        r.ou = ou;
        r.premier = static_cast<uint8_t>(mot[1]);
        r.suivante = mot.substr(2);
        r.codes = codes(j, 3, j.size(), ou);
        r.action.genre = Action::Genre::Suite;
        r.action.cible = "defaut";
        // Called so the list is created and checked even when no exception uses that letter.
        listeDebut(mot, ou);
        prefixes_["debut-" + mot.substr(0, 1)].push_back(r);
    }

    // Trims spaces and tabs at both ends; a blank line gives an empty string.
    static std::string nettoyer(const std::string &s)
    {
        const auto d = s.find_first_not_of(" \t");
        if (d == std::string::npos) return "";
        const auto f = s.find_last_not_of(" \t");
        return s.substr(d, f - d + 1);
    }

    // Turns Windows-1252 text back into UTF-8 for messages.
    static std::string versAffichage(const std::string &cp)
    {
        std::string s;
        for (unsigned char c : cp) s += versUtf8(c);
        return s;
    }

    // Splits on spaces and tabs. A '#' starts a comment only at the start of a token, so "a#b"
    // stays one token. Double quotes take everything up to the next '"', without escapes, and may
    // be empty. Each token is then converted from UTF-8 to Windows-1252, and a token that cannot
    // be converted is an error.
    static std::vector<Jeton> decouper(const std::string &ligne, const Emplacement &ou)
    {
        std::vector<Jeton> jetons;
        size_t i = 0;
        while (i < ligne.size()) {
            const char c = ligne[i];
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            if (c == '#') break;
            Jeton j;
            std::string brut;
            if (c == '"') {
                const auto f = ligne.find('"', i + 1);
                if (f == std::string::npos) throw ErreurSource(ou, "unterminated string");
                brut = ligne.substr(i + 1, f - i - 1);
                j.guillemet = '"';
                i = f + 1;
            } else if (c == '\'' && i + 2 < ligne.size()) {
                // 'x': one character, possibly several UTF-8 bytes
                auto f = ligne.find('\'', i + 2);
                // The closing quote is searched from i + 2, so the character itself may be a
                // quote: ''' yields "'". A "'" with fewer than two bytes after it is read as a
                // bare token.
                if (f == std::string::npos) throw ErreurSource(ou, "unterminated quoted character");
                brut = ligne.substr(i + 1, f - i - 1);
                j.guillemet = '\'';
                i = f + 1;
            } else {
                const auto f = ligne.find_first_of(" \t", i);
                brut = ligne.substr(i, f == std::string::npos ? std::string::npos : f - i);
                i = f == std::string::npos ? ligne.size() : f;
            }
            const auto cp = versCp1252(brut);
            if (!cp) throw ErreurSource(ou, "'" + brut + "' is not UTF-8 text that Windows-1252 can hold");
            j.texte = *cp;
            // Checked after conversion, so 'é', two UTF-8 bytes, passes as one Windows-1252 byte.
            if (j.guillemet == '\'' && j.texte.size() != 1)
                throw ErreurSource(ou, "a quoted character holds exactly one character");
            jetons.push_back(j);
        }
        return jetons;
    }

    // Base 0 accepts decimal, "0x" hex and leading-zero octal, so "010" is 8. The range error is
    // an ErreurSource, which the two catch clauses do not intercept; only stoi's own failures are
    // rewritten.
    static int entier(const std::string &t, int min, int max, const Emplacement &ou, const std::string &quoi)
    {
        try {
            size_t fin = 0;
            const int v = std::stoi(t, &fin, 0);
            if (fin != t.size()) throw std::invalid_argument(t);
            if (v < min || v > max)
                throw ErreurSource(ou,
                                   quoi + " " + t + " is out of " + std::to_string(min) + ".." + std::to_string(max));
            return v;
        } catch (const std::invalid_argument &) {
            throw ErreurSource(ou, quoi + " '" + versAffichage(t) + "' is not a number");
        } catch (const std::out_of_range &) {
            throw ErreurSource(ou, quoi + " '" + t + "' is out of range");
        }
    }

    // A character: a one-byte token, 'x', espace, or 0xNN.
    static std::optional<uint8_t> caractere(const Jeton &j, const Emplacement &ou)
    {
        // Order matters. A single-quoted token is its byte, a double-quoted token is no character,
        // and a one-byte bare token is itself, so "0" is the digit (48) and byte 0 needs "0x00".
        // "espace" is 32, and "0xE9" is 233 through entier.
        if (j.guillemet == '\'') return static_cast<uint8_t>(j.texte[0]);
        if (j.guillemet) return std::nullopt;
        if (j.texte.size() == 1) return static_cast<uint8_t>(j.texte[0]);
        if (j.texte == "espace") return 32;
        if (j.texte.size() > 2 && j.texte[0] == '0' && j.texte[1] == 'x')
            return static_cast<uint8_t>(entier(j.texte, 0, 255, ou, "character code"));
        return std::nullopt;
    }

    uint8_t caractereRequis(const Jeton &j, const Emplacement &ou, const std::string &role) const
    {
        const auto c = caractere(j, ou);
        if (!c) throw ErreurSource(ou, role + ": '" + versAffichage(j.texte) + "' is not one character");
        return *c;
    }

    // Characters of a list: single characters and ranges X..Y.
    std::vector<uint8_t> caracteres(const std::vector<Jeton> &jetons, size_t debut, const Emplacement &ou) const
    {
        std::vector<uint8_t> r;
        for (size_t k = debut; k < jetons.size(); ++k) {
            const auto &t = jetons[k].texte;
            // A range is exactly four bytes "X..Y", unquoted and inclusive, so "a..e" adds five
            // characters.
            if (!jetons[k].guillemet && t.size() == 4 && t.substr(1, 2) == "..") {
                const auto a = static_cast<uint8_t>(t[0]), b = static_cast<uint8_t>(t[3]);
                if (a > b) throw ErreurSource(ou, "empty range '" + versAffichage(t) + "'");
                // The counter is an int so that a range ending at byte 255 still stops.
                for (int c = a; c <= b; ++c) r.push_back(static_cast<uint8_t>(c));
            } else {
                r.push_back(caractereRequis(jetons[k], ou, "character"));
            }
        }
        return r;
    }

    uint8_t phoneme(const std::string &nom, const Emplacement &ou) const
    {
        // Lookup order is the inventory name, then "pause", then a raw code written \N in any base
        // entier accepts. A raw code is refused when estControle says it is a control byte.
        if (const auto c = inv_.code(nom)) return static_cast<uint8_t>(*c);
        if (nom == "pause") return codes::CODE_PAUSE;
        if (nom.size() > 1 && nom[0] == '\\') {
            const int v = entier(nom.substr(1), 0, 255, ou, "code");
            if (format_table::estControle(static_cast<uint8_t>(v)))
                throw ErreurSource(ou, "code " + nom + " would be read as a control byte");
            return static_cast<uint8_t>(v);
        }
        throw ErreurSource(ou, "unknown phoneme '" + versAffichage(nom) + "'");
    }

    // Phoneme names; "~x" is the nasal marker followed by x.
    std::vector<uint8_t> codes(const std::vector<Jeton> &jetons, size_t debut, size_t fin, const Emplacement &ou) const
    {
        std::vector<uint8_t> r;
        for (size_t k = debut; k < fin; ++k) {
            const auto &t = jetons[k].texte;
            if (jetons[k].guillemet) throw ErreurSource(ou, "a phoneme name is not quoted");
            // "~x" splits into the nasal marker and x only when the inventory has no phoneme named
            // "~x" itself.
            if (t.size() > 1 && t[0] == '~' && !inv_.code(t)) {
                r.push_back(phoneme("~", ou));
                r.push_back(phoneme(t.substr(1), ou));
            } else {
                r.push_back(phoneme(t, ou));
            }
        }
        return r;
    }

    // ". [TABLE] [+PH]" | "> LIST" | ">> TAIL", from jetons[debut] to the end.
    Action action(const std::vector<Jeton> &jetons, size_t debut, const Emplacement &ou) const
    {
        Action a;
        const auto &mot = jetons[debut].texte;
        const size_t reste = jetons.size() - debut - 1;
        if (mot == ">" || mot == ">>") {
            if (reste != 1) throw ErreurSource(ou, "'" + mot + "' takes exactly one name");
            a.genre = mot == ">" ? Action::Genre::Voir : Action::Genre::Queue;
            a.cible = jetons[debut + 1].texte;
            // Inside a list, "> ici" becomes that list's name. In a group it stays "ici" until
            // 'inserer' or the compte-avant-suite rewrite copies the rule into a list.
            if (a.cible == "ici" && a.genre == Action::Genre::Voir) {
                if (bloc_ == Bloc::Liste) a.cible = src_.listes.back().nom;
            }
            return a;
        }
        // After '.', the token right after it is the table to go on with ("defaut" when none), and
        // any "+p" sets the pending code, 1..127 for int8_t. ". +p debut" fails because the name
        // is not right after the dot.
        a.genre = Action::Genre::Suite;
        a.cible = "defaut";
        for (size_t k = debut + 1; k < jetons.size(); ++k) {
            const auto &t = jetons[k].texte;
            if (t.size() > 1 && t[0] == '+') {
                const auto c = phoneme(t.substr(1), ou);
                if (c == 0 || c > 127) throw ErreurSource(ou, "a pending code must be 1..127");
                a.attente = static_cast<int8_t>(c);
            } else if (k == debut + 1) {
                a.cible = t;
            } else {
                throw ErreurSource(ou, "after '.', expected a table name then '+phoneme'");
            }
        }
        return a;
    }

    static bool estAction(const Jeton &j)
    {
        return !j.guillemet && (j.texte == "." || j.texte == ">" || j.texte == ">>");
    }

    void ligneRegle(const std::vector<Jeton> &jetons, const Emplacement &ou)
    {
        // 'inserer' copies the group's rules at this point of the list, turning "> ici" into this
        // list's name.
        if (jetons[0].texte == "inserer" && !jetons[0].guillemet) {
            if (bloc_ != Bloc::Liste) throw ErreurSource(ou, "'inserer' is allowed in a list only");
            if (jetons.size() != 2) throw ErreurSource(ou, "'inserer' takes one group name");
            const auto it = groupes_.find(jetons[1].texte);
            if (it == groupes_.end()) throw ErreurSource(ou, "unknown group '" + jetons[1].texte + "'");
            for (auto r : it->second) {
                if (r.action.genre == Action::Genre::Voir && r.action.cible == "ici")
                    r.action.cible = src_.listes.back().nom;
                src_.listes.back().regles.push_back(r);
            }
            return;
        }
        Regle r;
        r.ou = ou;
        size_t k = 0;
        const auto &sel = jetons[k];
        // "[NAME]" selects a class by a name from 'classe' or by a number 0..8. premier then holds
        // the class number, and classe marks it; "fin" below selects byte 0.
        if (!sel.guillemet && sel.texte.size() > 2 && sel.texte.front() == '[' && sel.texte.back() == ']') {
            const auto nom = sel.texte.substr(1, sel.texte.size() - 2);
            const auto it = src_.nomsClasses.find(nom);
            r.premier =
                it != src_.nomsClasses.end() ? it->second : static_cast<uint8_t>(entier(nom, 0, 8, ou, "class"));
            r.classe = true;
        } else if (!sel.guillemet && sel.texte == "fin") {
            r.premier = 0;
        } else {
            r.premier = caractereRequis(sel, ou, "rule selector");
            // An exact character must be 32 or more: bytes 1..8 belong to class selectors, and
            // 9..31 are refused.
            if (r.premier <= 8) throw ErreurSource(ou, "bytes 1..8 are class selectors: write [N]");
            if (r.premier < 32) throw ErreurSource(ou, "a first byte from 9 to 31 never matches");
        }
        ++k;
        // Only a double-quoted token right after the selector is a follow string. It must be
        // non-empty, free of byte 0, and follow an exact character.
        if (k < jetons.size() && jetons[k].guillemet == '"') {
            r.suivante = jetons[k].texte;
            if (r.suivante.empty()) throw ErreurSource(ou, "empty follow string");
            if (r.suivante.find('\0') != std::string::npos) throw ErreurSource(ou, "a follow string holds no byte 0");
            if (r.classe) throw ErreurSource(ou, "a follow string needs an exact character before it, not a class");
            ++k;
        }
        if (k >= jetons.size() || jetons[k].texte != "->") throw ErreurSource(ou, "expected '->' after the selector");
        ++k;
        size_t a = k;
        while (a < jetons.size() && !estAction(jetons[a])) ++a;
        if (a == jetons.size()) throw ErreurSource(ou, "rule without an action ('.', '>' or '>>')");
        r.codes = codes(jetons, k, a, ou);
        r.action = action(jetons, a, ou);
        // In a group the rule goes to the current group; otherwise it goes to the last list, which
        // is the open one.
        ajouterRegle(r, bloc_ == Bloc::Groupe ? groupes_[groupeCourant_] : src_.listes.back().regles, ou);
    }

    void ligneTable(const std::vector<Jeton> &jetons, const Emplacement &ou)
    {
        auto &t = src_.tables.back();
        // The list name is the last token, with "->" just before it. "autres -> LIST" sets the
        // list for characters not named. Every other line maps characters and ranges, and a later
        // line overrides an earlier one for the same character.
        if (jetons.size() < 3 || jetons[jetons.size() - 2].texte != "->")
            throw ErreurSource(ou, "expected: CHARACTERS -> LIST");
        const auto &liste = jetons.back().texte;
        if (jetons.size() == 3 && jetons[0].texte == "autres" && !jetons[0].guillemet) {
            t.autres = {liste, ou};
            return;
        }
        std::vector<Jeton> cars(jetons.begin(), jetons.end() - 2);
        for (auto c : caracteres(cars, 0, ou)) {
            if (c < 32) throw ErreurSource(ou, "a next-list table covers characters 32..255");
            t.entrees[c] = {liste, ou};
        }
    }

    // Returns the slot of Source to fill and sets k to the first phoneme token: 2 for zero, un,
    // cent and cents, and 3 when a number follows. "mot dizaine 3 ..." fills dizaines[2], since
    // tens words 1..9 are stored from index 0.
    MotNombre &motNombre(const std::vector<Jeton> &j, size_t &k, const Emplacement &ou)
    {
        if (j.size() < 2) throw ErreurSource(ou, "'mot' needs a kind");
        const auto &genre = j[1].texte;
        k = 2;
        if (genre == "zero") return src_.zero;
        if (genre == "un") return src_.un;
        if (genre == "cent") return src_.cent;
        if (genre == "cents") return src_.cents;
        if (j.size() < 3) throw ErreurSource(ou, "'mot " + genre + "' needs a number");
        k = 3;
        if (genre == "chiffre") return src_.chiffres[entier(j[2].texte, 0, 16, ou, "digit word")];
        if (genre == "dizaine") return src_.dizaines[entier(j[2].texte, 1, 9, ou, "tens word") - 1];
        if (genre == "puissance") return src_.puissances[entier(j[2].texte, 0, 2, ou, "power word")];
        throw ErreurSource(ou, "unknown number word kind '" + genre +
                                   "' (chiffre, dizaine, puissance, zero, un, cent, cents)");
    }

    void directive(const std::vector<Jeton> &j, const Emplacement &ou, bool inclusionPermise)
    {
        const auto &d = j[0].texte;
        // Every directive closes the open block first; only 'table', 'liste' and 'groupe' open a
        // new one.
        bloc_ = Bloc::Aucun;
        if (d == "inclure") {
            if (j.size() != 2) throw ErreurSource(ou, "'inclure' takes one file name");
            if (!inclusionPermise) throw ErreurSource(ou, "'inclure' is not available here");
            // Included files are found relative to the folder of the including file. Text read by
            // lireSourceTexte refuses 'inclure'.
            const auto dossier = std::filesystem::path(ou.fichier).parent_path();
            lireFichier((dossier / j[1].texte).string(), &ou);
        } else if (d == "lexique") {
            if (j.size() != 2) throw ErreurSource(ou, "'lexique' takes one file or folder name");
            // 'lexique' resolves its path the same way, but is allowed in text sources too.
            const auto dossier = std::filesystem::path(ou.fichier).parent_path();
            lireLexique((dossier / j[1].texte).string(), inv_, src_);
        } else if (d == "annexe") {
            std::vector<std::string> mots;
            for (size_t k = 1; k < j.size(); ++k) mots.push_back(j[k].texte);
            lireAnnexe(mots, ou, src_);
        } else if (d == "repetition") {
            if (j.size() != 2) throw ErreurSource(ou, "'repetition' takes one character");
            const auto c = caractereRequis(j[1], ou, "repetition character");
            if (c < 153)
                throw ErreurSource(ou, "the repetition character must be 153 or above, so that its 23 "
                                       "phonetic signs lie in 123..255");
            src_.repetition = c;
            src_.ouRepetition = ou;
        } else if (d == "classe") {
            if (j.size() < 3) throw ErreurSource(ou, "expected: classe NAME N [CHARACTERS...]");
            // A class name may be repeated with the same number to add characters, but not rebound
            // to another number. A character already given a nonzero class is refused, and the
            // error names where it got it.
            const auto n = static_cast<uint8_t>(entier(j[2].texte, 0, 8, ou, "class"));
            if (src_.nomsClasses.count(j[1].texte) && src_.nomsClasses[j[1].texte] != n)
                throw ErreurSource(ou, "class name '" + j[1].texte + "' already names another class");
            src_.nomsClasses[j[1].texte] = n;
            for (auto c : caracteres(j, 3, ou)) {
                if (src_.classes[c])
                    throw ErreurSource(ou, "character '" + versAffichage(std::string(1, static_cast<char>(c))) +
                                               "' already has a class (" + src_.ouClasses[c].nom() + ")");
                src_.classes[c] = n;
                src_.ouClasses[c] = ou;
            }
        } else if (d == "classe-autres") {
            if (j.size() != 2) throw ErreurSource(ou, "'classe-autres' takes one class");
            const auto it = src_.nomsClasses.find(j[1].texte);
            src_.classeAutres =
                it != src_.nomsClasses.end() ? it->second : static_cast<uint8_t>(entier(j[1].texte, 0, 8, ou, "class"));
        } else if (d == "plier") {
            if (j.size() != 3 || !j[1].guillemet || !j[2].guillemet)
                throw ErreurSource(ou, "expected: plier \"FROM\" \"TO\" (or 'x' 'y')");
            if (j[1].texte.size() != j[2].texte.size())
                throw ErreurSource(ou, "the two strings of 'plier' differ in length");
            // Folding maps byte to byte at the same position. Only sources 123..255 may change,
            // and 0 is refused as a target.
            for (size_t k = 0; k < j[1].texte.size(); ++k) {
                const auto de = static_cast<uint8_t>(j[1].texte[k]);
                const auto vers = static_cast<uint8_t>(j[2].texte[k]);
                if (de < 123) throw ErreurSource(ou, "only characters 123..255 can be folded");
                if (vers == 0) throw ErreurSource(ou, "folding to byte 0 would end the text");
                src_.pliage[de] = vers;
            }
        } else if (d == "lettre") {
            if (j.size() != 3) throw ErreurSource(ou, "expected: lettre x PHONEME");
            const auto c = caractereRequis(j[1], ou, "letter");
            // Upper-case ASCII is lowered first, so "lettre B" and "lettre b" both fill
            // lettres[1].
            const auto minuscule = static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            if (minuscule < 'a' || minuscule > 'z') throw ErreurSource(ou, "'lettre' takes a letter a..z");
            src_.lettres[minuscule - 'a'] = phoneme(j[2].texte, ou);
        } else if (d == "signe") {
            if (j.size() != 3) throw ErreurSource(ou, "expected: signe C PHONEME|ignore");
            const auto c = caractereRequis(j[1], ou, "sign");
            // "ignore" stores CODE_IGNORE. Nothing checks for a repeated sign, so a later 'signe'
            // for the same character overrides the earlier one.
            src_.signes[c] = j[2].texte == "ignore" ? codes::CODE_IGNORE : phoneme(j[2].texte, ou);
            src_.ouSignes[c] = ou;
        } else if (d == "mot") {
            size_t k = 0;
            auto &m = motNombre(j, k, ou);
            // Each number word is given once. A trailing "attente PH" sets its pending code and is
            // cut off before the codes are read; CONTROLE_FIN is refused among the codes.
            if (m.defini) throw ErreurSource(ou, "this number word is already given at " + m.ou.nom());
            m.defini = true;
            m.ou = ou;
            size_t fin = j.size();
            if (fin >= k + 2 && j[fin - 2].texte == "attente") {
                m.attente = phoneme(j[fin - 1].texte, ou);
                fin -= 2;
            }
            m.codes = codes(j, k, fin, ou);
            for (auto c : m.codes)
                if (c == format_table::CONTROLE_FIN) throw ErreurSource(ou, "a number word cannot hold the code 80");
        } else if (d == "apres-nombre") {
            if (j.size() != 3) throw ErreurSource(ou, "expected: apres-nombre huit|six-dix|autre LIST");
            const auto &quel = j[1].texte;
            if (quel == "huit")
                src_.apresHuit = j[2].texte;
            else if (quel == "six-dix")
                src_.apresSixDix = j[2].texte;
            else if (quel == "autre")
                src_.apresNombre = j[2].texte;
            else
                throw ErreurSource(ou, "unknown list after numbers '" + quel + "' (huit, six-dix, autre)");
            // One line is kept for all three lists: the last 'apres-nombre' read.
            src_.ouApresNombre = ou;
        } else if (d == "table") {
            // The line is "table NAME" or "table NAME comme BASE". The name must be new, and the
            // block that follows fills the table.
            if (j.size() != 2 && !(j.size() == 4 && j[2].texte == "comme"))
                throw ErreurSource(ou, "expected: table NAME [comme BASE]");
            for (const auto &t : src_.tables)
                if (t.nom == j[1].texte)
                    throw ErreurSource(ou, "table '" + t.nom + "' is already defined at " + t.ou.nom());
            TableSuivante t;
            t.nom = j[1].texte;
            t.ou = ou;
            if (j.size() == 4) t.base = j[3].texte;
            src_.tables.push_back(t);
            bloc_ = Bloc::Table;
        } else if (d == "liste") {
            // Names are unique across hand-written and generated lists. A 'liste debut-e' after an
            // exception on an e-word is refused here, and in the other order listeDebut refuses
            // it.
            if (j.size() != 2) throw ErreurSource(ou, "expected: liste NAME");
            for (const auto &l : src_.listes)
                if (l.nom == j[1].texte)
                    throw ErreurSource(ou, "list '" + versAffichage(l.nom) + "' is already defined at " + l.ou.nom());
            src_.listes.push_back(Liste{j[1].texte, ou, {}});
            bloc_ = Bloc::Liste;
        } else if (d == "groupe") {
            if (j.size() != 2) throw ErreurSource(ou, "expected: groupe NAME");
            if (groupes_.count(j[1].texte)) throw ErreurSource(ou, "group '" + j[1].texte + "' is already defined");
            groupeCourant_ = j[1].texte;
            // Creating the empty entry makes the group exist for duplicate checks and for
            // 'inserer', even if no rule follows.
            groupes_[groupeCourant_];
            bloc_ = Bloc::Groupe;
        } else if (d == "terminaison") {
            if (j.size() != 2 && j.size() != 3) throw ErreurSource(ou, "expected: terminaison CHARACTER [LIST]");
            // Word ends affect only '$' rules and exceptions read after this line, and they are
            // expanded in the order of these lines.
            const auto c = caractereRequis(j[1], ou, "word end");
            if (j.size() == 2 && c != ' ')
                throw ErreurSource(ou, "a word end other than the space needs the list that goes on after it");
            terminaisons_.emplace_back(c, j.size() == 3 ? j[2].texte : "");
        } else if (d == "compte-avant-suite") {
            if (j.size() != 2) throw ErreurSource(ou, "expected: compte-avant-suite GROUP");
            // Only the last such line counts; the rewrite runs once, in finir, over all lists.
            groupeAvantSuite_ = j[1].texte;
            ouAvantSuite_ = ou;
        } else if (d == "exception") {
            exception(j, ou);
        } else if (d == "prefixe") {
            prefixe(j, ou);
        } else if (d == "queue") {
            // queue NAME -> PHONEMES ACTION
            if (j.size() < 4 || j[2].texte != "->") throw ErreurSource(ou, "expected: queue NAME -> PHONEMES ACTION");
            for (const auto &q : src_.queues)
                if (q.nom == j[1].texte)
                    throw ErreurSource(ou, "tail '" + q.nom + "' is already defined at " + q.ou.nom());
            // A tail is parsed like the right-hand side of a rule. Since the directive closed any
            // block, "> ici" in a tail stays "ici".
            size_t a = 3;
            while (a < j.size() && !estAction(j[a])) ++a;
            if (a == j.size()) throw ErreurSource(ou, "tail without an action ('.', '>' or '>>')");
            Queue q{j[1].texte, ou, codes(j, 3, a, ou), action(j, a, ou)};
            src_.queues.push_back(q);
        }
    }
};

} // namespace

Source lireSource(const std::string &chemin, const InventairePhonemes &inventaire)
{
    Source s;
    // Folding starts as identity, so only 'plier' changes a byte. finir must run after the last
    // line, since it completes the debut-X lists and applies compte-avant-suite.
    for (int c = 0; c < 256; ++c) s.pliage[c] = static_cast<uint8_t>(c);
    Lecteur l(inventaire, s);
    l.lireFichier(chemin, nullptr);
    l.finir();
    return s;
}

// Works like lireSource on text already in memory, with 'inclure' refused.
Source lireSourceTexte(const std::string &texte, const std::string &nomFichier, const InventairePhonemes &inventaire)
{
    Source s;
    for (int c = 0; c < 256; ++c) s.pliage[c] = static_cast<uint8_t>(c);
    Lecteur l(inventaire, s);
    l.lireTexte(texte, nomFichier, false);
    l.finir();
    return s;
}

} // namespace vocane::tab
