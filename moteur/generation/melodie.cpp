/*
 * Reads the MELODIE settings into ReglagesMelodie, then turns a phoneme string into a pitch target
 * and a length for every byte. lireReglagesMelodie must fill the settings before planifierMelodie
 * uses them. The planning runs in three passes. First it cuts the string into syllables, one per
 * vowel code, and groups them into sentences ended by the sentence pause codes. Next it gives each
 * syllable a target: a slope from the sentence's start value to its end value, overridden or
 * raised at the last syllable, at continuations and at group ends. Last, every byte takes its
 * syllable's target.
 */
#include "melodie.h"

#include "formats/codes_phonemes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vocane {

namespace {

using annexe::MELODIE;

using namespace codes;

int valeur(const AnnexeLangue &a, const char *cle, int defaut, int min, int max)
{
    return a.entier(MELODIE, cle, defaut, min, max);
}

// The byte minus DECALAGE_CODE, truncated to a signed 8-bit code.
int code(const uint8_t *chaine, int32_t i)
{
    return static_cast<int8_t>(chaine[i] - DECALAGE_CODE);
}

// Only the last syllable of a sentence, a continuation or a group end leaves duree at 100 percent
// for allongement.
struct Syllabe {
    int32_t voyelle; // byte index of its vowel
    int32_t mot;     // word marks before it
    bool finGroupe = false, finPhrase = false, continuation = false;
    int cible = 0, duree = 100;
};

} // namespace

bool lireReglagesMelodie(const AnnexeLangue &a, ReglagesMelodie &r)
{
    if (!a.melodie()) return false;
    r = ReglagesMelodie{};
    // strtol reads the decimal numbers. A character that starts no number is skipped one at a
    // time. Values outside 0..127 are dropped, so " 3 x 200 7" marks only 3 and 7.
    const char *v = a.chercher(MELODIE, "voyelles", 8);
    while (*v != 0) {
        char *fin = nullptr;
        const long c = std::strtol(v, &fin, 10);
        if (fin == v) {
            ++v;
            continue;
        }
        if (c >= 0 && c < 128) r.voyelle[c] = true;
        v = fin;
    }
    const PausesMelodie pauses = a.pausesMelodie();
    r.codePhrase = pauses.phrase;
    r.codeQuestion = pauses.question;
    r.codeExclamation = pauses.exclamation;
    r.codeVirgule = pauses.virgule;
    r.niveau = valeur(a, "niveau", r.niveau, -60, 60);
    r.declinaison = valeur(a, "declinaison", r.declinaison, -60, 60);
    r.chuteFinale = valeur(a, "chute-finale", r.chuteFinale, -120, 120);
    r.monteeQuestion = valeur(a, "montee-question", r.monteeQuestion, -120, 120);
    r.debutInterrogatif = valeur(a, "debut-interrogatif", r.debutInterrogatif, -120, 120);
    r.chuteInterrogatif = valeur(a, "chute-interrogatif", r.chuteInterrogatif, -120, 120);
    r.debutExclamation = valeur(a, "debut-exclamation", r.debutExclamation, -120, 120);
    r.chuteExclamation = valeur(a, "chute-exclamation", r.chuteExclamation, -120, 120);
    r.monteeContinuation = valeur(a, "montee-continuation", r.monteeContinuation, -120, 120);
    r.accentGroupe = valeur(a, "accent-groupe", r.accentGroupe, -120, 120);
    r.syllabesGroupe = valeur(a, "syllabes-groupe", r.syllabesGroupe, 2, 30);
    r.allongement = valeur(a, "allongement", r.allongement, 100, 250);
    r.lissage = valeur(a, "lissage", r.lissage, 5, 100);
    return true;
}

void planifierMelodie(const ReglagesMelodie &r, const uint8_t *chaine, const uint8_t *motsInterrogatifs,
                      int32_t nombreMots, Melodie &plan)
{
    const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(chaine)));
    std::vector<int8_t> &hauteurs = plan.hauteur;
    std::vector<uint8_t> &durees = plan.duree;
    // There are n+1 entries. Entry 0 is the position before the first byte, and byte i writes
    // entry i+1, matching the generator's reading position one past the code.
    hauteurs.assign(static_cast<std::size_t>(n) + 1, 0);
    durees.assign(static_cast<std::size_t>(n) + 1, 0);
    auto estVoyelle = [&](int c) { return c >= 0 && c < 128 && r.voyelle[c]; };
    auto finDePhrase = [&](int c) { return c == r.codePhrase || c == r.codeQuestion || c == r.codeExclamation; };
    auto coupure = [&](int c) { return finDePhrase(c) || c == r.codeVirgule || c == CODE_PAUSE || c == CODE_SILENCE; };

    // The syllables, and the sentences they fall in.
    std::vector<Syllabe> syllabes;
    struct Phrase {
        std::size_t premiere, fin; // syllables [premiere, fin)
        int genre;                 // the code that ends it (0: the end of the string)
        int32_t premierMot;
    };
    std::vector<Phrase> phrases;
    int32_t mots = 0;
    std::size_t debutPhrase = 0;
    int32_t motDebutPhrase = 0;
    // A cut counts only once the current sentence has a syllable, so leading or repeated pauses
    // mark nothing. A sentence end with no syllable only moves the sentence's first word forward.
    for (int32_t i = 0; i < n; ++i) {
        const int c = code(chaine, i);
        if (c == CODE_MARQUE_MOT) {
            ++mots;
        } else if (estVoyelle(c)) {
            syllabes.push_back({i, mots});
        } else if (coupure(c) && !syllabes.empty() && syllabes.size() > debutPhrase) {
            Syllabe &s = syllabes.back();
            if (c == r.codeVirgule) s.continuation = s.finGroupe = true;
            if (c == CODE_PAUSE || c == CODE_SILENCE) s.finGroupe = true;
            if (finDePhrase(c)) {
                phrases.push_back({debutPhrase, syllabes.size(), c, motDebutPhrase});
                debutPhrase = syllabes.size();
                motDebutPhrase = mots;
            }
        } else if (finDePhrase(c)) {
            motDebutPhrase = mots;
        }
    }
    // Syllables after the last sentence end form a sentence of genre 0. That genre matches no
    // pause code, so it takes the statement contour.
    if (syllabes.size() > debutPhrase) phrases.push_back({debutPhrase, syllabes.size(), 0, motDebutPhrase});

    for (const Phrase &p : phrases) {
        const std::size_t m = p.fin - p.premiere;
        bool interrogatif = false;
        // The question has a question word when any of its first three words is marked. Words at
        // or past nombreMots are not read.
        for (int32_t k = p.premierMot; k < p.premierMot + 3 && k < nombreMots; ++k)
            interrogatif |= motsInterrogatifs != nullptr && motsInterrogatifs[k] != 0;
        // The statement slope runs from declinaison/2 down to -declinaison/2. The default 20 gives
        // 10 down to -10 tenths.
        int debut = r.declinaison / 2, fin = -r.declinaison / 2, finale = r.chuteFinale;
        if (p.genre == r.codeQuestion) {
            if (interrogatif) {
                debut = r.debutInterrogatif;
                fin = 0;
                finale = r.chuteInterrogatif;
            } else {
                debut = 0;
                finale = r.monteeQuestion;
            }
        } else if (p.genre == r.codeExclamation) {
            debut = r.debutExclamation;
            finale = r.chuteExclamation;
        }
        // Rhythmic groups: a long stretch without punctuation is cut at a
        // word end every syllabesGroupe syllables or so.
        std::size_t depuis = 0;
        for (std::size_t k = 0; k < m; ++k) {
            Syllabe &s = syllabes[p.premiere + k];
            ++depuis;
            const bool finMot = k + 1 < m && syllabes[p.premiere + k + 1].mot != s.mot;
            // A group is cut only at a word end, after at least syllabesGroupe syllables since the
            // last cut, and only while three or more syllables still follow, so no short group is
            // left at the end.
            if (!s.finGroupe && finMot && depuis >= static_cast<std::size_t>(r.syllabesGroupe) && m - k > 3)
                s.finGroupe = true;
            if (s.finGroupe) depuis = 0;

            // Integer interpolation. With debut 10, fin -10, m 5 and k 2, the target is 10 +
            // (-20)*2/4 = 0. A one-syllable sentence takes debut.
            s.cible = m > 1 ? debut + (fin - debut) * static_cast<int>(k) / static_cast<int>(m - 1) : debut;
            // The final value replaces the slope outright, whereas continuation and group accents
            // are added to it.
            if (k + 1 == m) {
                s.finPhrase = true;
                s.cible = finale;
                s.duree = r.allongement;
            } else if (s.continuation) {
                s.cible += r.monteeContinuation;
                s.duree = r.allongement;
            } else if (s.finGroupe) {
                s.cible += r.accentGroupe;
                s.duree = r.allongement;
            }
        }
    }

    // Every byte takes the targets of its syllable: the vowel ahead of it,
    // or the one before when a pause or the end comes first (a final
    // consonant belongs to the syllable before it).
    std::size_t prochaine = 0;
    int cible = syllabes.empty() ? 0 : syllabes[0].cible, duree = 100;
    for (int32_t i = 0; i < n; ++i) {
        while (prochaine < syllabes.size() && syllabes[prochaine].voyelle < i) ++prochaine;
        const int c = code(chaine, i);
        if (prochaine < syllabes.size()) {
            bool coupe = false;
            for (int32_t j = i; j < syllabes[prochaine].voyelle && !coupe; ++j) coupe = coupure(code(chaine, j));
            if (!coupe || estVoyelle(c)) {
                cible = syllabes[prochaine].cible;
                duree = syllabes[prochaine].duree;
            }
        }
        if (coupure(c)) duree = 100; // pauses are not lengthened
        // niveau is added, then the result is clamped to ±120 tenths (one octave), which fits in
        // int8_t.
        hauteurs[static_cast<std::size_t>(i) + 1] = static_cast<int8_t>(std::clamp(cible + r.niveau, -120, 120));
        durees[static_cast<std::size_t>(i) + 1] = static_cast<uint8_t>(duree);
    }
    // Entry 0, read before any phoneme, starts the glide at the first syllable's target.
    hauteurs[0] = static_cast<int8_t>(std::clamp((syllabes.empty() ? 0 : syllabes[0].cible) + r.niveau, -120, 120));
    durees[0] = 100;
    // The percent becomes a fraction: 30 gives 0.3 of the way per period.
    plan.lissage = r.lissage / 100.0;
}

} // namespace vocane
