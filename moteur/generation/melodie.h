// The sentence melody and rhythm, planned over a whole phoneme string before
// it is spoken, when the language table's annex has a MELODIE section:
//
//   statements     a gentle declination, a fall over the last syllable
//   questions      yes/no: a rise over the last syllable, whatever its
//                  sounds; with a question word: a high start and a fall
//   exclamations   a higher start and a steeper fall
//   groups         a rise on the last syllable before a comma, a colon or
//                  a semicolon (continuation), a smaller one at the end of
//                  each rhythmic group, and that syllable lengthened
//
// Sentences and groups are read from the pause codes that the rules write
// for punctuation; syllables from the vowel codes; words from the word
// marks, which also tell which words the normalisation stage found to be
// question words (motsInterrogatifs). The plan gives, for every byte of the
// string, a pitch target in tenths of a semitone and a length in percent;
// the generator glides towards the targets period by period.
//
// Keys of the MELODIE section, values in decimal (pitches in tenths of a
// semitone, lengths in percent); missing keys take the defaults below, and
// every value is clamped to a sane range:
//   voyelles            the vowel codes, separated by spaces
//   phrase, question, exclamation, virgule
//                       the pause codes of . ? ! and of , ; :
//   niveau              added to every target: the melody lies this much
//                       above the voice's own pitch, since the voice keeps
//                       its timbre better when raised than when lowered (0)
//   declinaison         fall over a statement (20)
//   chute-finale        last syllable of a statement (-50)
//   montee-question     last syllable of a yes/no question (80)
//   debut-interrogatif  start of a question with a question word (40)
//   chute-interrogatif  its last syllable (-40)
//   debut-exclamation   start of an exclamation (30)
//   chute-exclamation   its last syllable (-70)
//   montee-continuation last syllable before , ; : (30)
//   accent-groupe       last syllable of a rhythmic group (15)
//   syllabes-groupe     syllables of a rhythmic group, about (6)
//   allongement         length of a group's last syllable, percent (145)
//   lissage             part of the way to the target gone each period,
//                       percent (30)
#ifndef VOCANE_MELODIE_H
#define VOCANE_MELODIE_H

#include "donnees/annexe_langue.h"

#include <cstdint>
#include <vector>

namespace vocane {

struct ReglagesMelodie {
    bool voyelle[128] = {};
    int codePhrase = PausesMelodie{}.phrase, codeQuestion = PausesMelodie{}.question;
    int codeExclamation = PausesMelodie{}.exclamation, codeVirgule = PausesMelodie{}.virgule;
    int niveau = 0, declinaison = 20, chuteFinale = -50, monteeQuestion = 80;
    int debutInterrogatif = 40, chuteInterrogatif = -40;
    int debutExclamation = 30, chuteExclamation = -70;
    int monteeContinuation = 30, accentGroupe = 15, syllabesGroupe = 6;
    int allongement = 145, lissage = 30;
};

// The plan of one string: per byte index (the generator's reading position,
// one past the code), the pitch target and the length.
struct Melodie {
    std::vector<int8_t> hauteur; // tenths of a semitone
    std::vector<uint8_t> duree;  // percent
    double lissage = 0.3;
};

// Reads the section; false when the annex has none (no melody).
bool lireReglagesMelodie(const AnnexeLangue &annexe, ReglagesMelodie &r);

// Plans the melody of chaine into plan (one entry per byte of the string
// and one for its end). motsInterrogatifs[k] is nonzero when word k
// (counted by word marks from 0) is a question word; nombreMots bounds it.
void planifierMelodie(const ReglagesMelodie &r, const uint8_t *chaine, const uint8_t *motsInterrogatifs,
                      int32_t nombreMots, Melodie &plan);

} // namespace vocane

#endif
