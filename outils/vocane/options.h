// The options of the vocane command: Vocane's own, and espeak-ng's where
// they make sense, mapped onto the engine's scales.
#ifndef VOCANE_OUTIL_OPTIONS_H
#define VOCANE_OUTIL_OPTIONS_H

#include <string>
#include <vector>

namespace vocane::outil {

struct Options {
    std::vector<std::string> mots; // the text given as arguments
    std::string fichier;           // -f (- : standard input)
    std::string wave;              // -w
    std::string dossier;           // --donnees
    bool versSortie = false;       // --stdout
    bool muet = false;             // -q
    bool phonetique = false;       // --phonetique
    bool phonemes = false;         // -x
    bool api = false;              // --ipa
    bool tracer = false;           // --trace
    bool ssml = false;             // -m
    bool aide = false;             // -h, --help
    bool version = false;          // --version
    bool listeVoix = false;        // --voices
    std::string filtreVoix;        // --voices=LANGUE
    // Engine settings; -1 leaves the engine's default.
    int volume = -1, debit = -1, hauteur = -1, bavard = -1, compta = -1;
    int majuscules = 0;            // -k: 0 nothing, 1 a sound, 2 "majuscule", more: a pitch rise
    int minutesParFichier = 0;     // --split: a new WAVE file every so many minutes; 0 one file
};

struct Analyse {
    Options options;
    std::vector<std::string> avertissements; // values clamped, settings ignored
    std::string erreur;                      // misuse: the command stops with exit 2
};

// Reads the arguments (without the program's name). Every message is in
// French, one line, naming the option at fault.
Analyse analyser(const std::vector<std::string> &arguments);

// espeak-ng's scales onto Vocane's steps.
// Words per minute: the step whose measured rate is nearest.
int debitPourMotsMinute(int motsParMinute);
// The measured rate of a step, in words per minute (-2..15).
int motsMinuteDuDebit(int debit);
// -p 0..99 (50 by default) onto hauteur 0..15 (6 by default): the same
// change in semitones as espeak-ng's, as far as the steps reach.
int hauteurPourEspeak(int p);
// -a 0..200 (100 by default) onto volume 0..15 (10 by default): the same
// change in decibels; 0 is the softest step.
int volumePourEspeak(int a);
// The pitch step nearest `ecart` semitones from `hauteur`, by the measured
// pitch of each step.
int hauteurDecalee(int hauteur, double ecart);
// The volume step nearest `decibels` from `volume`, by the measured
// loudness of each step.
int volumeDecale(int volume, double decibels);

// The text of --help.
std::string texteAide();

// Whether -v VOIX names a voice Vocane has (French, any variant).
bool voixConnue(const std::string &voix);
// The lines of --voices[=LANGUE], in espeak-ng's layout.
std::string listeVoix(const std::string &filtre);

} // namespace vocane::outil

#endif
