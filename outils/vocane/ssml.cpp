/*
 * Turns SSML markup into a list of Morceau pieces, each a text with its own volume, rate (debit)
 * and pitch (hauteur), by scanning the input once. Plain text builds up in a buffer. A prosody tag
 * flushes that buffer before pushing or popping settings on a stack. Sentence and break tags add
 * punctuation to the buffer. Spelled say-as and aliased sub redirect or drop text until their
 * closing tags. Two later functions handle capital letters: one says the word "majuscule" before
 * each capitalised word, the other cuts a piece so that capitalised words get a higher pitch.
 */
#include "ssml.h"

#include "entites_xml.h"
#include "options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace vocane::outil {

namespace {

// Lowercases byte by byte; the cast to unsigned char keeps bytes above 127 from reaching tolower
// as negative values.
std::string minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Attributes are keyed by lower-case name, and when a name appears twice the last value wins.
struct Balise {
    std::string nom;                          // lower case, without prefix
    std::map<std::string, std::string> attributs;
    bool fermante = false;                    // </nom>
    bool vide = false;                        // <nom/>
};

// Takes the text between '<' and '>'; for example "/ssml:Prosody " gives a closing tag named
// "prosody", since the prefix up to the first colon is dropped.
Balise lireBalise(const std::string &corps)
{
    Balise b;
    std::size_t i = 0;
    if (i < corps.size() && corps[i] == '/') {
        b.fermante = true;
        ++i;
    }
    // fin stops before trailing spaces and the self-closing slash, so the attribute scan never
    // reads them as part of a value.
    std::size_t fin = corps.size();
    while (fin > i && std::isspace(static_cast<unsigned char>(corps[fin - 1]))) --fin;
    if (fin > i && corps[fin - 1] == '/') {
        b.vide = true;
        --fin;
    }
    const std::size_t debutNom = i;
    while (i < fin && !std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
    b.nom = minuscules(corps.substr(debutNom, i - debutNom));
    if (const std::size_t deuxPoints = b.nom.find(':'); deuxPoints != std::string::npos) b.nom.erase(0, deuxPoints + 1);
    while (i < fin) {
        while (i < fin && std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
        const std::size_t debut = i;
        while (i < fin && corps[i] != '=' && !std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
        const std::string nom = minuscules(corps.substr(debut, i - debut));
        while (i < fin && std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
        // An attribute with no '=' after its name is dropped.
        if (i >= fin || corps[i] != '=') {
            if (nom.empty()) ++i;
            continue;
        }
        ++i;
        while (i < fin && std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
        std::string valeur;
        // A quoted value runs to the matching quote, or to fin if there is none; i may then pass
        // fin, which ends the loop.
        if (i < fin && (corps[i] == '"' || corps[i] == '\'')) {
            const char guillemet = corps[i++];
            const std::size_t f = corps.find(guillemet, i);
            const std::size_t finValeur = f == std::string::npos || f > fin ? fin : f;
            valeur = corps.substr(i, finValeur - i);
            i = finValeur + 1;
        } else {
            const std::size_t d = i;
            while (i < fin && !std::isspace(static_cast<unsigned char>(corps[i]))) ++i;
            valeur = corps.substr(d, i - d);
        }
        b.attributs[nom] = xml::sansEntites(valeur);
    }
    return b;
}

// A number at the start of `texte`, and what follows it.
bool nombre(const std::string &texte, double &valeur, std::string &unite)
{
    // strtod reads an optional sign, and whatever follows the number becomes the lower-case unit:
    // "+50%" gives 50 and "%", while "0.3s" gives 0.3 and "s". The function fails only when no
    // number is read.
    char *fin = nullptr;
    valeur = std::strtod(texte.c_str(), &fin);
    if (fin == texte.c_str()) return false;
    unite = minuscules(fin);
    return true;
}

// Rounds halves away from zero, so 7.5 gives 8.
int arrondi(double v) { return static_cast<int>(std::lround(v)); }

// The volume of a piece that is not to be heard.
constexpr int SILENCE = -1;

// prosody rate: a word, a multiplier (1.5), a percentage (150%, or +50%).
bool debitProsodie(const std::string &v, int base, int &debit)
{
    // The multiplier scales the measured rate of the current step, then the nearest step is taken.
    // "150%", "+50%" and "1.5" all give 1.5 and "-20%" gives 0.8. A signed number with no unit,
    // and any factor of 0 or below (such as "-100%"), are refused, and a refusal leaves the rate
    // untouched.
    static const std::map<std::string, double> mots = {
        {"x-slow", 0.6}, {"slow", 0.8}, {"medium", 1.0}, {"fast", 1.25}, {"x-fast", 1.6}, {"default", 1.0}};
    double facteur = 0;
    if (auto m = mots.find(minuscules(v)); m != mots.end()) {
        facteur = m->second;
    } else {
        double n = 0;
        std::string unite;
        if (!nombre(v, n, unite)) return false;
        const bool signe = v[0] == '+' || v[0] == '-';
        if (unite == "%") facteur = signe ? 1.0 + n / 100.0 : n / 100.0;
        else if (unite.empty() && !signe) facteur = n;
        else return false;
    }
    if (facteur <= 0) return false;
    debit = debitPourMotsMinute(arrondi(motsMinuteDuDebit(base) * facteur));
    return true;
}

// prosody pitch: a word, or a change in semitones or percent, onto the
// step of the nearest measured pitch.
bool hauteurProsodie(const std::string &v, int base, int &hauteur)
{
    // Numbers must be signed: "+2st" is 2 semitones, and "+50%" is 12·log2(1.5), about 7
    // semitones. The ratio is floored at 0.05, so "-100%" gives about -52 semitones instead of
    // taking the log of zero. Absolute pitches are refused.
    static const std::map<std::string, double> mots = {
        {"x-low", -6}, {"low", -3}, {"medium", 0}, {"high", 3}, {"x-high", 6}, {"default", 0}};
    double ecart = 0;
    if (auto m = mots.find(minuscules(v)); m != mots.end()) {
        ecart = m->second;
    } else {
        double n = 0;
        std::string unite;
        if (!nombre(v, n, unite) || (v[0] != '+' && v[0] != '-')) return false;
        if (unite == "st") ecart = n;
        else if (unite == "%") ecart = 12.0 * std::log2(std::max(0.05, 1.0 + n / 100.0));
        else return false;
    }
    hauteur = hauteurDecalee(base, ecart);
    return true;
}

// prosody volume: a word, a change in dB or percent (of the amplitude), or
// 0..100. "silent" leaves the text out (the softest step is still heard).
bool volumeProsodie(const std::string &v, int base, int &volume)
{
    // "+6dB" shifts by 6 decibels. A bare "50" sets a step directly: 50·15/100 = 7.5, which rounds
    // to 8 and is clamped to 0..15. "50%" is 20·log10(0.5), about -6 dB, with the ratio floored at
    // 0.01 (-40 dB). A signed number with no unit is refused.
    static const std::map<std::string, double> mots = {
        {"x-soft", -18}, {"soft", -9}, {"medium", 0}, {"default", 0}, {"loud", 4}, {"x-loud", 8}};
    const std::string m = minuscules(v);
    if (m == "silent" || base == SILENCE) { // what is inside silence stays silent
        volume = SILENCE;
        return true;
    }
    if (auto e = mots.find(m); e != mots.end()) {
        volume = volumeDecale(base, e->second);
        return true;
    }
    double n = 0;
    std::string unite;
    if (!nombre(v, n, unite)) return false;
    const bool relatif = v[0] == '+' || v[0] == '-';
    if (unite == "db") volume = volumeDecale(base, n);
    else if (unite.empty() && !relatif) volume = std::clamp(arrondi(n * 15 / 100), 0, 15);
    else if (unite == "%") volume = volumeDecale(base, 20.0 * std::log10(std::max(0.01, relatif ? 1 + n / 100 : n / 100)));
    else return false;
    return true;
}

// The characters of `texte` one by one, separated by spaces (a UTF-8
// sequence stays whole).
std::string epeler(const std::string &texte)
{
    // Bytes below 0xC0 are taken one at a time, and a lead byte takes its continuation bytes with
    // it. Whitespace is dropped, so "Ab c" gives " A b c "; the outer spaces keep the letters
    // apart from the text around them.
    std::string sortie;
    for (std::size_t i = 0; i < texte.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c >= 0xC0) {
            while (i + n < texte.size() && (static_cast<unsigned char>(texte[i + n]) & 0xC0) == 0x80) ++n;
        }
        if (!std::isspace(c)) {
            if (!sortie.empty()) sortie += ' ';
            sortie += texte.substr(i, n);
        }
        i += n;
    }
    return ' ' + sortie + ' ';
}

// Empty or blank text counts as ended, so no punctuation gets added to it.
bool finDePhrase(const std::string &texte)
{
    for (auto c = texte.rbegin(); c != texte.rend(); ++c) {
        if (std::isspace(static_cast<unsigned char>(*c))) continue;
        return std::string(".!?;:").find(*c) != std::string::npos;
    }
    return true; // nothing to close
}

// True for the empty string too.
bool blanc(const std::string &texte)
{
    return std::all_of(texte.begin(), texte.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

// The stack always keeps `base` at its bottom, because a closing prosody tag pops only when more
// than one level is open.
std::vector<Morceau> lireSsml(const std::string &ssml, const Morceau &base, std::vector<std::string> &avertissements)
{
    std::vector<Morceau> morceaux;
    std::vector<Morceau> pile{base}; // settings of the open prosody elements
    std::string courant;             // text under the current settings
    std::set<std::string> ignorees;
    const std::set<std::string> connues = {"speak", "p", "s", "break", "mark", "prosody", "say-as", "emphasis",
                                           "sub", "voice", "audio", "paragraph", "sentence", "lang", "desc", "phoneme"};
    // Each distinct message is reported once, however often it arises.
    auto avertir = [&](const std::string &message) {
        if (ignorees.insert(message).second) avertissements.push_back(message);
    };
    // Blank or silenced text is dropped, but the buffer is cleared either way. Merging compares
    // only volume, rate and pitch, so the pieces never hold blank text, and ponctuer relies on
    // that when it reads texte.back().
    auto vider = [&] {
        if (!blanc(courant) && pile.back().volume != SILENCE) {
            Morceau m = pile.back();
            m.texte = courant;
            if (!morceaux.empty() && morceaux.back().volume == m.volume && morceaux.back().debit == m.debit &&
                morceaux.back().hauteur == m.hauteur)
                morceaux.back().texte += courant;
            else
                morceaux.push_back(m);
        }
        courant.clear();
    };
    // Punctuation goes right after the last word ("mot, suite"), so that a
    // reading mode that names it reads it once, in its place.
    auto ponctuer = [&](char signe) {
        // For example "bonjour  " with ',' gives "bonjour, ". When the buffer is blank, the sign
        // goes on the last piece instead, unless that piece already ends a sentence or already
        // ends with the same sign.
        std::size_t fin = courant.size();
        while (fin > 0 && std::isspace(static_cast<unsigned char>(courant[fin - 1]))) --fin;
        if (fin == 0) {
            if (!morceaux.empty() && !finDePhrase(morceaux.back().texte) && morceaux.back().texte.back() != signe)
                morceaux.back().texte += signe;
        } else if (!finDePhrase(courant.substr(0, fin)) && courant[fin - 1] != signe) {
            courant.insert(fin, 1, signe);
        }
        // The trailing space keeps the next words from sticking to the sign.
        if (!courant.empty()) courant += ' ';
    };
    auto fermerPhrase = [&] { ponctuer('.'); };
    // Content skipped up to the closing tag (say-as and sub read their own).
    std::string epele;
    // niveauEpele also counts say-as tags nested inside a spelled one, so the spelling ends only
    // at the outermost closing tag.
    int niveauEpele = 0, niveauSub = 0;

    for (std::size_t i = 0; i < ssml.size();) {
        if (ssml[i] != '<') {
            // When there is no further '<', min turns npos into the end of the input; entities are
            // decoded before the text is routed.
            const std::size_t fin = std::min(ssml.find('<', i), ssml.size());
            const std::string texte = xml::sansEntites(ssml.substr(i, fin - i));
            if (niveauSub > 0) {
                // the alias was read instead
            } else if (niveauEpele > 0) {
                epele += texte;
            } else {
                courant += texte;
            }
            i = fin;
            continue;
        }
        // Markup that is not an element.
        if (ssml.compare(i, 4, "<!--") == 0) {
            const std::size_t fin = ssml.find("-->", i + 4);
            i = fin == std::string::npos ? ssml.size() : fin + 3;
            continue;
        }
        // CDATA content is added as it stands, without entity decoding.
        if (ssml.compare(i, 9, "<![CDATA[") == 0) {
            const std::size_t fin = ssml.find("]]>", i + 9);
            const std::size_t f = fin == std::string::npos ? ssml.size() : fin;
            (niveauEpele > 0 ? epele : courant) += ssml.substr(i + 9, f - i - 9);
            i = fin == std::string::npos ? ssml.size() : fin + 3;
            continue;
        }
        const std::size_t fin = ssml.find('>', i);
        // i is a byte offset; all the text from there on is lost.
        if (fin == std::string::npos) {
            avertir("SSML : balise non fermée à l'octet " + std::to_string(i) + ", la fin du texte est ignorée");
            break;
        }
        const std::string corps = ssml.substr(i + 1, fin - i - 1);
        i = fin + 1;
        // Processing instructions, declarations and "<>" carry nothing to read.
        if (corps.empty() || corps[0] == '?' || corps[0] == '!') continue;
        const Balise b = lireBalise(corps);
        if (!connues.count(b.nom)) avertir("SSML : balise <" + b.nom + "> inconnue, son contenu est lu");

        // Only characters, spell-out and letters start spelling, but any say-as inside a spelled
        // one is counted so that the levels stay balanced.
        if (b.nom == "say-as") {
            if (b.fermante) {
                if (niveauEpele > 0 && --niveauEpele == 0) {
                    courant += epeler(epele);
                    epele.clear();
                }
            } else if (!b.vide) {
                const std::string sorte = b.attributs.count("interpret-as") ? minuscules(b.attributs.at("interpret-as")) : "";
                if (sorte == "characters" || sorte == "spell-out" || sorte == "letters" || niveauEpele > 0) {
                    ++niveauEpele;
                } else if (!sorte.empty()) {
                    avertir("SSML : say-as interpret-as=\"" + sorte + "\" n'est pas pris en charge, le texte est lu tel quel");
                }
            }
        } else if (b.nom == "sub") {
            // Only a sub with an alias counts a level; its own content is then skipped until the
            // close, and a self-closing sub just inserts the alias.
            if (b.fermante) {
                if (niveauSub > 0) --niveauSub;
            } else {
                if (auto a = b.attributs.find("alias"); a != b.attributs.end()) {
                    (niveauEpele > 0 ? epele : courant) += a->second;
                    if (!b.vide) ++niveauSub;
                }
            }
        } else if (b.nom == "p" || b.nom == "s" || b.nom == "paragraph" || b.nom == "sentence") {
            // Opening and closing tags alike end the sentence, by adding '.' after the last word
            // unless it already ends one.
            fermerPhrase();
        } else if (b.nom == "break") {
            if (b.fermante) continue;
            // time, when it parses, overrides strength: "700ms" gives 700, which is long, and
            // "0.3s" gives 300, which is short. Any unit other than "s" is read as milliseconds.
            // strength "none" adds nothing even when a time is given.
            const std::string force = b.attributs.count("strength") ? minuscules(b.attributs.at("strength")) : "medium";
            bool longue = force == "strong" || force == "x-strong";
            if (auto t = b.attributs.find("time"); t != b.attributs.end()) {
                double n = 0;
                std::string unite;
                if (nombre(t->second, n, unite)) longue = (unite == "s" ? n * 1000 : n) >= 500;
            }
            if (force == "none") continue;
            ponctuer(longue ? '.' : ',');
        } else if (b.nom == "prosody") {
            // A self-closing prosody has no content, so it changes nothing.
            if (b.vide) continue;
            if (b.fermante) {
                // Text written under the inner settings is flushed before those settings are
                // popped.
                if (pile.size() > 1) {
                    vider();
                    pile.pop_back();
                }
                continue;
            }
            // The new settings start from the enclosing ones, so relative values build on them,
            // and a refused value keeps the inherited setting.
            Morceau m = pile.back();
            for (const auto &[nom, valeur] : b.attributs) {
                bool lu = true;
                if (nom == "rate") lu = debitProsodie(valeur, m.debit, m.debit);
                else if (nom == "pitch") lu = hauteurProsodie(valeur, m.hauteur, m.hauteur);
                else if (nom == "volume") lu = volumeProsodie(valeur, m.volume, m.volume);
                else avertir("SSML : prosody " + nom + " n'est pas pris en charge");
                if (!lu) avertir("SSML : prosody " + nom + "=\"" + valeur + "\" n'est pas compris");
            }
            // Flushing before the push keeps earlier text at the old settings.
            vider();
            pile.push_back(m);
        }
        // speak, mark, emphasis, voice, audio and unknown elements: only their content.
    }
    // A spelled say-as left unclosed is still spelled.
    if (niveauEpele > 0) courant += epeler(epele);
    vider();
    return morceaux;
}

namespace {

// Whether the character at `i` is a capital letter, and its length.
bool majuscule(const std::string &t, std::size_t i, std::size_t &n)
{
    // n becomes the byte length. A 0xC3 lead with a continuation byte is always consumed as two
    // bytes, so lower-case letters return false instead of falling through to the single-byte
    // test.
    const unsigned char c = static_cast<unsigned char>(t[i]);
    n = 1;
    if (c >= 'A' && c <= 'Z') return true;
    if (c == 0xC3 && i + 1 < t.size()) { // UTF-8 À..Þ
        const unsigned char d = static_cast<unsigned char>(t[i + 1]);
        if (d >= 0x80 && d <= 0xBF) {
            n = 2;
            return d <= 0x9E && d != 0x97;
        }
    }
    if (c == 0xC5 && i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) == 0x92)) { // Œ
        n = 2;
        return true;
    }
    // Windows-1252: À..Þ but ×, and Œ.
    return (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8C;
}

// "Jean-Pierre" has two word starts, but in "l'Anglais" the 'A' is not one, because an apostrophe
// is not in the list.
bool debutDeMot(const std::string &t, std::size_t i)
{
    return i == 0 || std::isspace(static_cast<unsigned char>(t[i - 1])) || std::string("\"([-").find(t[i - 1]) != std::string::npos;
}

} // namespace

// Bytes are copied one at a time, so a two-byte capital is announced once and its second byte
// follows on the next turn: "Le Mans" gives "majuscule Le majuscule Mans".
std::string annoncerMajuscules(const std::string &texte)
{
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        std::size_t n = 1;
        if (debutDeMot(texte, i) && majuscule(texte, i, n)) sortie += "majuscule ";
        sortie += texte[i];
    }
    return sortie;
}

// A capitalised word runs to the next whitespace, and its pitch is capped at 15. With pitch 6 and
// hausse 2, "Il va à Paris" gives "Il" at 8, " va à " at 6 and "Paris" at 8. Blank gaps between
// raised words are dropped.
std::vector<Morceau> leverMajuscules(const Morceau &morceau, int hausse)
{
    std::vector<Morceau> sortie;
    Morceau haut = morceau;
    haut.hauteur = std::min(15, morceau.hauteur + hausse);
    const std::string &t = morceau.texte;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t n = 1;
        if (!(debutDeMot(t, i) && majuscule(t, i, n))) {
            ++i;
            continue;
        }
        std::size_t fin = i;
        while (fin < t.size() && !std::isspace(static_cast<unsigned char>(t[fin]))) ++fin;
        if (i > debut && !blanc(t.substr(debut, i - debut))) {
            Morceau m = morceau;
            m.texte = t.substr(debut, i - debut);
            sortie.push_back(m);
        }
        haut.texte = t.substr(i, fin - i);
        sortie.push_back(haut);
        debut = i = fin;
    }
    if (debut < t.size() && !blanc(t.substr(debut))) {
        Morceau m = morceau;
        m.texte = t.substr(debut);
        sortie.push_back(m);
    }
    return sortie;
}

} // namespace vocane::outil
