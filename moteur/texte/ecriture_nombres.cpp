/*
 * Writes numbers in French words by chaining Ecrivain's methods: nombre splits the value into
 * billions, millions, thousands and a final group, millier writes each 0..999 group, and centaine
 * writes 0..99 with the French rules for 70 to 99 and "et". Every word is looked up in the annex's
 * NOMBRES section by its decimal key, and the first missing word clears ok. ecrire rejects any
 * failed build, so out only grows on success; the ordinal writer then swaps the last cardinal word
 * for its ordinal form.
 */
#include "ecriture_nombres.h"

#include <cstring>

namespace vocane {

namespace {

using annexe::NOMBRES;
using annexe::ORDINAUX;

class Ecrivain {
public:
    Ecrivain(const AnnexeLangue &a, bool accord) : accord_(accord), annexe_(a) {}
    // Once false it stays false, and ecrire then throws the partial text away.
    bool ok = true;
    std::string texte;

    void mot(uint64_t cle)
    {
        const std::string c = std::to_string(cle);
        const char *m = annexe_.chercher(NOMBRES, c.data(), c.size());
        // An empty annex entry counts as a missing word.
        if (m == nullptr || *m == 0) {
            ok = false;
            return;
        }
        texte += m;
    }
    void et()
    {
        const char *m = annexe_.chercher(NOMBRES, "et", 2);
        if (m == nullptr) ok = false;
        else texte += m;
    }

    // 0..99, the French way: "dix-sept", "vingt et un", "soixante-douze",
    // "quatre-vingts", "quatre-vingt-onze".
    void centaine(uint64_t n, bool finale)
    {
        if (n <= 16) return mot(n);
        if (n < 20) {
            mot(10);
            texte += '-';
            return mot(n - 10);
        }
        uint64_t dizaine = n / 10 * 10;
        uint64_t reste = n % 10;
        // For 71 this gives 60 + 11, "soixante et onze"; for 91 it gives 80 + 11, which takes a
        // hyphen because "et" is skipped after 80.
        if (dizaine == 70 || dizaine == 90) { // soixante-dix, quatre-vingt-dix
            dizaine -= 10;
            reste += 10;
        }
        mot(dizaine);
        if (dizaine == 80 && reste == 0) {
            if (finale && accord_) texte += 's'; // quatre-vingts, but quatre-vingt mille
            return;
        }
        if (reste == 0) return;
        if ((reste == 1 || reste == 11) && dizaine != 80) {
            texte += ' ';
            et();
            texte += ' ';
        } else {
            texte += '-';
        }
        centaine(reste, finale);
    }

    // 0..999; finale: nothing follows (cents and vingts take their s).
    void millier(uint64_t n, bool finale)
    {
        const uint64_t c = n / 100;
        const uint64_t r = n % 100;
        if (c > 0) {
            // A single hundred is "cent", never "un cent".
            if (c > 1) {
                mot(c);
                texte += ' ';
            }
            mot(100);
            // Only the last group gets finale, so 200 gives "deux cents", but 200000 gives "deux
            // cent mille".
            if (c > 1 && r == 0 && finale && accord_) texte += 's';
            if (r == 0) return;
            texte += ' ';
        }
        centaine(r, finale);
    }

    void nombre(uint64_t n)
    {
        if (n == 0) return mot(0);
        // Billions first, their count written as a number of its own
        // ("mille milliards", "deux mille trois cents milliards").
        const uint64_t milliards = n / 1000000000ull;
        n %= 1000000000ull;
        if (milliards > 0) {
            // With n capped at NOMBRE_ECRIT_MAX, milliards stays below a million, so this
            // recursion adds no "milliard" of its own: 1000·10⁹ gives "mille milliards".
            if (milliards >= 1000) nombre(milliards);
            else millier(milliards, false);
            texte += ' ';
            mot(1000000000ull);
            if (milliards > 1) texte += 's';
            // premier stays true here, so the groups that follow add no second space.
            if (n > 0) texte += ' ';
        }
        bool premier = true;
        for (uint64_t p : {1000000ull, 1000ull}) {
            const uint64_t q = n / p;
            n %= p;
            if (q == 0) continue;
            if (!premier) texte += ' ';
            premier = false;
            if (p == 1000) {
                // One thousand is plain "mille", with no "un" before it.
                if (q > 1) {
                    millier(q, false);
                    texte += ' ';
                }
                mot(1000); // mille is invariable
            } else {
                millier(q, false);
                texte += ' ';
                mot(p);
                if (q > 1) texte += 's'; // millions
            }
        }
        if (n > 0) {
            if (!premier) texte += ' ';
            millier(n, true);
        }
    }

private:
    bool accord_; // vingts and cents take their s (not before an ordinal ending)
    const AnnexeLangue &annexe_;
};

bool ecrire(const AnnexeLangue &annexe, uint64_t n, bool feminin, bool accord, std::string &out)
{
    if (n > NOMBRE_ECRIT_MAX) return false;
    Ecrivain e(annexe, accord);
    e.nombre(n);
    if (!e.ok) return false;
    if (feminin) {
        const char *un = annexe.chercher(NOMBRES, "1", 1);
        const std::size_t lu = un != nullptr ? std::strlen(un) : 0;
        // Only a whole final word counts, one preceded by a space or a hyphen or standing alone:
        // 21 "vingt et un" becomes "vingt et une".
        if (lu > 0 && e.texte.size() >= lu && e.texte.compare(e.texte.size() - lu, lu, un) == 0 &&
            (e.texte.size() == lu || e.texte[e.texte.size() - lu - 1] == ' ' ||
             e.texte[e.texte.size() - lu - 1] == '-'))
            e.texte += 'e';
    }
    out += e.texte;
    return true;
}

} // namespace

bool ecrireCardinal(const AnnexeLangue &annexe, uint64_t n, bool feminin, std::string &out)
{
    return ecrire(annexe, n, feminin, true, out);
}

bool ecrireOrdinal(const AnnexeLangue &annexe, uint64_t n, bool feminin, bool pluriel, std::string &out)
{
    if (n == 0 || n > NOMBRE_ECRIT_MAX) return false;
    std::string t;
    // "premier"/"première" are irregular and have their own keys, "1" and "1f".
    if (n == 1) {
        const char *m = annexe.chercher(ORDINAUX, feminin ? "1f" : "1", feminin ? 2 : 1);
        if (m == nullptr) return false;
        t = m;
    } else {
        // Without agreement, 80 gives "quatre-vingt" and 200 gives "deux cent", so the ending
        // joins the bare word.
        if (!ecrire(annexe, n, false, false, t)) return false;
        // The last word takes the ending: vingt et unième, cinquième,
        // neuvième, centième, millième, quatre-vingtième (no s before it).
        const std::size_t debut = t.find_last_of(" -") == std::string::npos ? 0 : t.find_last_of(" -") + 1;
        std::string dernier = t.substr(debut);
        t.erase(debut);
        // Irregular last words come from ORDINAUX as they are; any other word loses a final e
        // before the "-" ending, so "quatre" becomes "quatr".
        if (const char *m = annexe.chercher(ORDINAUX, dernier.data(), dernier.size())) {
            t += m;
        } else {
            if (dernier.size() > 1 && dernier.back() == 'e') dernier.pop_back();
            const char *fin = annexe.chercher(ORDINAUX, "-", 1); // the ending itself
            if (fin == nullptr) return false;
            t += dernier;
            t += fin;
        }
    }
    // feminin only changes the ordinal of 1; from 2 up the form is shared, and plural just adds s.
    if (pluriel) t += 's';
    out += t;
    return true;
}

} // namespace vocane
