/*
 * Turns a table image back into a text listing: the header words by name, the character tables,
 * the number words and every rule list it can reach. Each section runs under protege, so an
 * ErreurSource thrown while reading one section becomes a line starting with '!!' and the
 * following sections still run. Rules are decoded by queue, which follows the same layout the
 * assembler writes: output codes, then a control byte and a 16-bit target.
 */
#include "desassembleur.h"

#include <map>
#include <set>
#include <sstream>

#include "cp1252.h"
#include "erreur.h"
#include "formats/codes_phonemes.h"
#include "formats/table_format.h"

namespace vocane::tab {

using namespace format_table;
namespace {

class Desassembleur {
public:
    // Keeps references, so the image and any inventory must outlive the object.
    Desassembleur(const ImageTable &t, const InventairePhonemes *inv) : t_(t), inv_(inv) {}

    std::string faire() {
        s_ << "# header\n";
        for (int m = 0; m < NOMBRE_MOTS_ENTETE; ++m)
            s_ << NOMS_MOTS_ENTETE[m] << " " << t_.mot(static_cast<MotEntete>(m)) << "\n";
        s_ << "caractereRepetition " << static_cast<int>(t_.repetition()) << " ("
           << octetLisible(t_.repetition()) << ")\n\n";
        protege([&] { caracteres(); });
        protege([&] { nombres(); });
        protege([&] { regles(); });
        return s_.str();
    }

private:
    const ImageTable& t_;
    const InventairePhonemes *inv_;
    std::ostringstream s_;

    template <typename F>
    void protege(F f) {
        try {
            f();
        } catch (const ErreurSource& e) {
            s_ << "!! " << e.what() << "\n";
        }
    }

    std::string code(uint8_t c) const {
        if (c == codes::CODE_PAUSE) return "pause";
        // Without an inventory, or for a code the inventory lacks, the code is printed as a
        // backslash and its number.
        if (inv_)
            if (const auto* p = inv_->parCode(static_cast<int8_t>(c))) return p->nom;
        return "\\" + std::to_string(c);
    }

    void caracteres() {
        s_ << "# classes (character: class)\n";
        for (int c = 32; c <= t_.repetition(); ++c) {
            // Sixteen classes per line: c = 47 is the sixteenth character from 32.
            s_ << octetLisible(static_cast<uint8_t>(c)) << ":" << static_cast<int>(t_.classe(static_cast<uint8_t>(c)))
               << ((c - 31) % 16 == 0 ? "\n" : " ");
        }
        s_ << "\n# folding (only characters that change)\n";
        for (int c = 123; c < 256; ++c) {
            // Folding holds only bytes 123..255, hence the - 123.
            const auto p = t_.octet(t_.mot(DEBUT_PLIAGE) + c - 123);
            if (p != c) s_ << octetLisible(static_cast<uint8_t>(c)) << "->" << octetLisible(p) << " ";
        }
        s_ << "\n# phonetic letters\n";
        for (int k = 0; k < 26; ++k)
            s_ << static_cast<char>('a' + k) << "=" << code(t_.octet(t_.mot(DEBUT_LETTRES) + k)) << " ";
        s_ << "\n# phonetic signs\n";
        for (int k = 0; k < NOMBRE_SIGNES; ++k) {
            const auto v = t_.octet(t_.mot(DEBUT_SIGNES) + k);
            s_ << octetLisible(static_cast<uint8_t>(t_.repetition() - ECART_PREMIER_SIGNE + k)) << "="
               << (v == codes::CODE_IGNORE ? std::string("ignore") : code(v)) << " ";
        }
        s_ << "\n\n";
    }

    // A number-word record is codes up to CONTROLE_FIN, then the attente byte after it; attente 0
    // is not printed.
    std::string mot(int o) const {
        std::string r;
        while (t_.octet(o) != CONTROLE_FIN) r += code(t_.octet(o++)) + " ";
        const auto a = t_.octet(o + 1);
        if (a) r += "attente " + code(a);
        return r.empty() ? "(empty)" : r;
    }

    void nombres() {
        s_ << "# number words\n";
        for (int k = 0; k < 17; ++k)
            s_ << "chiffre " << k << ": " << mot(t_.mot16(t_.mot(DEBUT_CHIFFRES) + 2 * k)) << "\n";
        for (int k = 0; k < 9; ++k)
            s_ << "dizaine " << k + 1 << ": " << mot(t_.mot16(t_.mot(DEBUT_DIZAINES) + 2 * k)) << "\n";
        for (int k = 0; k < 3; ++k)
            s_ << "puissance " << k << ": " << mot(t_.mot16(t_.mot(DEBUT_PUISSANCES) + 2 * k)) << "\n";
        s_ << "zero: " << mot(t_.mot(DEBUT_ZERO)) << "\nun: " << mot(t_.mot(DEBUT_UN))
           << "\ncent: " << mot(t_.mot(DEBUT_CENT)) << "\ncents: " << mot(t_.mot(DEBUT_CENT_MULTIPLE)) << "\n\n";
    }

    // Output codes then the control; returns a description and the control's offset.
    std::string queue(int o, int& ctl) const {
        std::string r;
        while (true) {
            const auto b = t_.octet(o);
            // Output codes run until the first control byte; ctl returns its offset so the caller
            // can step to ctl + 3.
            if (estControle(b)) break;
            r += code(b) + " ";
            ++o;
        }
        ctl = o;
        const auto y = t_.octet(o);
        const int cible = t_.mot16(o + 1);
        // A suite record holds attente and then the table offset; attente is printed only when it
        // is positive as a signed byte.
        if (y == CONTROLE_FIN) {
            const auto a = static_cast<int8_t>(t_.octet(cible));
            r += ". table@" + std::to_string(t_.mot16(cible + 1));
            if (a > 0) r += " +" + code(static_cast<uint8_t>(a));
        } else if (y == CONTROLE_LISTE) {
            r += "> @" + std::to_string(cible);
        } else if (y == CONTROLE_SUITE) {
            std::string ch;
            int p = cible;
            while (t_.octet(p) != 0) ch += octetLisible(t_.octet(p++));
            int c2 = 0;
            r += "\"" + ch + "\" -> " + queue(p + 1, c2);
        } else {
            int c2 = 0;
            r += ">> @" + std::to_string(cible) + " [" + queue(cible, c2) + "]";
        }
        return r;
    }

    void regles() {
        std::set<int> debuts, tables{t_.mot(DEBUT_REGLES)};
        std::map<int, std::string> noms;
        // The default table has 224 entries, one per character 32..255; a list reached from
        // several characters is named after the first of them.
        for (int k = 0; k < 224; ++k) {
            const int l = t_.mot16(t_.mot(DEBUT_REGLES) + 2 * k);
            debuts.insert(l);
            if (!noms.count(l)) noms[l] = "default of " + octetLisible(static_cast<uint8_t>(k + 32));
        }
        noms[t_.mot(DEBUT_REGLES_HUIT)] += " after 8";
        noms[t_.mot(DEBUT_REGLES_SIX_DIX)] += " after 6/10";
        noms[t_.mot(DEBUT_REGLES_NOMBRE)] += " after numbers";
        for (MotEntete m : {DEBUT_REGLES_HUIT, DEBUT_REGLES_SIX_DIX, DEBUT_REGLES_NOMBRE}) debuts.insert(t_.mot(m));
        // Discover lists reached through 81 controls and other tables.
        std::set<int> faits;
        bool encore = true;
        // Repeats until a pass finds no unwalked start, since walking a list can add new starts;
        // the loop iterates a copy because debuts grows inside it.
        while (encore) {
            encore = false;
            for (int d : std::set<int>(debuts)) {
                if (faits.count(d)) continue;
                faits.insert(d);
                encore = true;
                int o = d;
                // Each rule is a selector byte, its tail and a three-byte control; the 400-rule
                // cap bounds a walk over bad data.
                for (int n = 0; n < 400; ++n) {
                    const auto x = t_.octet(o);
                    int ctl = 0;
                    queue(o + 1, ctl);
                    const auto y = t_.octet(ctl);
                    const int cible = t_.mot16(ctl + 1);
                    if (y == CONTROLE_LISTE) debuts.insert(cible);
                    // A new next-list table adds its 224 list starts.
                    if (y == CONTROLE_FIN && tables.insert(t_.mot16(cible + 1)).second)
                        for (int k = 0; k < 224; ++k) debuts.insert(t_.mot16(t_.mot16(cible + 1) + 2 * k));
                    o = ctl + 3;
                    // A walk stops at selector 8, at the start of another known list, or outside
                    // the image.
                    if (x == 8 || debuts.count(o) || !t_.dedans(o)) break;
                }
            }
        }
        for (int d : debuts) {
            s_ << "liste @" << d << (noms.count(d) ? "  (" + noms[d] + ")" : "") << "\n";
            int o = d;
            for (int n = 0; n < 400; ++n) {
                const auto x = t_.octet(o);
                int ctl = 0;
                // Selectors up to 8 are printed as numbers in brackets.
                const std::string sel = x <= 8 ? "[" + std::to_string(x) + "]" : octetLisible(x);
                s_ << "  " << o << "  " << sel << " -> " << queue(o + 1, ctl) << "\n";
                o = ctl + 3;
                if (x == 8 || debuts.count(o) || !t_.dedans(o)) break;
            }
        }
        s_ << "# next-list tables:";
        for (int t : tables) s_ << " @" << t;
        s_ << "\n";
    }
};

}  // namespace

std::string desassembler(const ImageTable &table, const InventairePhonemes *inventaire)
{
    return Desassembleur(table, inventaire).faire();
}

}  // namespace vocane::tab
