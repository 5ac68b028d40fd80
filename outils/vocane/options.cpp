/*
 * Turns the command line into Options, accepting both Vocane's own long options and espeak-ng's
 * short ones. analyser walks the arguments once and keeps espeak-ng's values apart from the rest.
 * Once every argument is read, those values are converted through measured tables (PAS for words a
 * minute, HZ for pitch, DB for loudness), but only where Vocane's own option left the setting
 * unset. Conflicting combinations are then refused. An out-of-range number is clamped with a
 * warning, while a malformed value or an unknown option stops parsing with a single error message.
 */
#include "options.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace vocane::outil {

namespace {

// Words per minute of each rate step: the words of the 10 kB corpus
// (counted as wc -w counts them) over the length of its speech
// (bench/mots_minute.sh). -1 is not a step: the engine reads it as
// "unchanged".
struct Pas {
    int debit;
    int motsMinute;
};
// Both columns rise from the slowest step to the fastest. The range checks below take front and
// back as the two ends.
constexpr std::array<Pas, 17> PAS = {{
    {-2, 101}, {0, 127}, {1, 139}, {2, 149}, {3, 157}, {4, 163}, {5, 175}, {6, 186}, {7, 198},
    {8, 211}, {9, 224}, {10, 237}, {11, 250}, {12, 264}, {13, 279}, {14, 294}, {15, 310},
}};

// Median pitch (Hz) and loudness (RMS, dB) of each step, 0 to 15, on two
// French sentences: below the default, a pitch step is about a semitone and
// a volume step 3 dB; above it, half a semitone and 1.4 dB.
constexpr std::array<double, 16> HZ = {79.0,  84.6,  89.0,  94.0,  99.7,  105.4, 111.8, 114.6,
                                       118.1, 121.5, 124.8, 128.5, 131.9, 135.4, 140.1, 144.4};
constexpr std::array<double, 16> DB = {-54.55, -51.70, -48.78, -45.68, -42.76, -39.75, -36.74, -33.73,
                                       -30.72, -27.71, -24.70, -23.29, -21.90, -20.50, -19.10, -17.69};

// The step whose value is nearest `cible`.
template <typename Valeur>
int plusProche(const std::array<double, 16> &table, double cible, Valeur valeur)
{
    // The strict comparison keeps the lower step on a tie. valeur maps the table entry and the
    // target onto the same scale (semitones for pitch, dB as they are for volume) before they are
    // compared.
    int meilleur = 0;
    for (int k = 1; k < 16; ++k)
        if (std::abs(valeur(table[static_cast<std::size_t>(k)]) - cible) <
            std::abs(valeur(table[static_cast<std::size_t>(meilleur)]) - cible))
            meilleur = k;
    return meilleur;
}

// Semitones counted from 1 Hz. Only differences are used, so a shift of 12 doubles the frequency.
double demiTons(double hz) { return 12.0 * std::log2(hz); }

bool entier(const std::string &texte, int &valeur)
{
    // strtol on an empty string converts nothing yet leaves fin on the terminator, so without this
    // test "" would read as 0. Trailing characters, as in "15x", are refused by the *fin test
    // below.
    if (texte.empty()) return false;
    errno = 0;
    char *fin = nullptr;
    const long v = std::strtol(texte.c_str(), &fin, 10);
    // The bounds matter where long is wider than int: 3000000000 fits a 64-bit long but is refused
    // here.
    if (*fin != 0 || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    valeur = static_cast<int>(v);
    return true;
}

// The options that take a value, with the name shown in messages.
struct OptionValeur {
    std::string_view nom;
    std::string_view attendu; // what a bad value is told to be
};

class Lecteur {
public:
    explicit Lecteur(Analyse &a) : a_(a) {}

    // A whole number for `option`, or an error.
    bool nombre(const std::string &option, const std::string &texte, int &valeur)
    {
        if (entier(texte, valeur)) return true;
        a_.erreur = "valeur invalide pour " + option + " : « " + texte + " » (un nombre entier est attendu)";
        return false;
    }

    // Clamps `valeur` to lo..hi, telling so.
    int borner(const std::string &option, int valeur, int lo, int hi, const std::string &unite = "")
    {
        // Out of range is a warning, not an error: --volume 20 becomes 15 and adds "--volume 20
        // hors de 0..15, ramené à 15".
        const int b = std::clamp(valeur, lo, hi);
        if (b != valeur)
            a_.avertissements.push_back(option + " " + std::to_string(valeur) + unite + " hors de " + std::to_string(lo) +
                                        ".." + std::to_string(hi) + ", ramené à " + std::to_string(b));
        return b;
    }

private:
    Analyse &a_;
};

} // namespace

int motsMinuteDuDebit(int debit)
{
    // An out-of-range step takes the nearest end. -1, the engine's "unchanged", is counted as step
    // 0, which gives 127 words a minute.
    debit = std::clamp(debit, PAS.front().debit, PAS.back().debit);
    if (debit == -1) debit = 0;
    for (const Pas &pas : PAS)
        if (pas.debit == debit) return pas.motsMinute;
    return PAS.back().motsMinute;
}

int debitPourMotsMinute(int motsParMinute)
{
    const Pas *meilleur = &PAS.front();
    // The nearest step by words a minute, the earlier (slower) one winning a tie. 175 gives step
    // 5, and 133, which is 6 from both 127 and 139, gives step 0.
    for (const Pas &pas : PAS)
        if (std::abs(pas.motsMinute - motsParMinute) < std::abs(meilleur->motsMinute - motsParMinute)) meilleur = &pas;
    return meilleur->debit;
}

int hauteurDecalee(int hauteur, double ecart)
{
    // The shift is applied in semitones to the step's measured pitch, then the nearest measured
    // step is chosen. A shift past the table therefore ends at step 0 or 15.
    const double cible = demiTons(HZ[static_cast<std::size_t>(std::clamp(hauteur, 0, 15))]) + ecart;
    return plusProche(HZ, cible, demiTons);
}

int volumeDecale(int volume, double decibels)
{
    const double cible = DB[static_cast<std::size_t>(std::clamp(volume, 0, 15))] + decibels;
    return plusProche(DB, cible, [](double db) { return db; });
}

int hauteurPourEspeak(int p)
{
    // espeak-ng -v fr's median pitch at -p 0, 25, 50, 75 and 99, in
    // semitones from its default, measured on the same sentences; the same
    // distance from Vocane's default, as far as its steps reach.
    constexpr std::array<double, 5> ECARTS = {-5.98, -3.82, 0.0, 4.55, 9.40};
    p = std::clamp(p, 0, 99);
    // Four linear pieces join the measured points 0, 25, 50, 75 and 99, the last spanning 24
    // rather than 25. p 50 gives a shift of 0, so step 6. p 75 gives 4.55 semitones, raising 111.8
    // Hz to about 145 Hz, whose nearest step is 144.4, step 15.
    const int k = std::min(p / 25, 3);
    const double fin = k == 3 ? 99.0 : 25.0 * (k + 1);
    const double ecart = ECARTS[static_cast<std::size_t>(k)] +
                         (ECARTS[static_cast<std::size_t>(k) + 1] - ECARTS[static_cast<std::size_t>(k)]) * (p - 25.0 * k) / (fin - 25.0 * k);
    return hauteurDecalee(6, ecart);
}

int volumePourEspeak(int a)
{
    // espeak-ng's amplitude is linear: 50 is 6 dB below 100.
    a = std::clamp(a, 0, 200);
    // Handled apart because log10 of 0 has no finite value; 0 maps straight to the quietest step.
    if (a == 0) return 0;
    // The shift is taken from volume 10, which stands for espeak-ng's 100. 200 adds 6.02 dB,
    // turning -24.70 into -18.68, whose nearest step is -19.10, step 14.
    return volumeDecale(10, 20.0 * std::log10(a / 100.0));
}

bool voixConnue(const std::string &voix)
{
    // espeak-ng's variants (fr+f3) keep the language before the '+'.
    std::string langue = voix.substr(0, voix.find('+'));
    // Case and underscores are folded first, so fr_CA+f3 becomes fr-ca and is known through its
    // fr- prefix.
    std::transform(langue.begin(), langue.end(), langue.begin(),
                   [](unsigned char c) { return static_cast<char>(c == '_' ? '-' : std::tolower(c)); });
    return langue == "fr" || langue == "french" || langue == "fra" || langue.rfind("fr-", 0) == 0;
}

std::string listeVoix(const std::string &filtre)
{
    std::string lignes = "Pty Language       Age/Gender VoiceName          File                 Other Languages\n";
    // The header line always comes. The single French voice line comes only with no filter or with
    // a filter voixConnue accepts, so --voices=en lists no voice.
    if (filtre.empty() || voixConnue(filtre))
        lignes += " 5  fr              --/M      Baryto             Baryto.seg           (fr-fr 5)(fr-be 5)(fr-ch 5)(fr-ca 5)\n";
    return lignes;
}

Analyse analyser(const std::vector<std::string> &arguments)
{
    Analyse a;
    Options &o = a.options;
    Lecteur lecteur(a);
    // espeak-ng values wait until every argument is read, so Vocane's own option wins whatever the
    // order: -s 200 --debit 3 keeps step 3.
    std::optional<int> motsMinute, p, amplitude;

    // The value of an option: glued (-s150, --debit=3) or the next argument.
    std::size_t i = 0;
    // Shares the index i with the loop: taking the next argument advances i, and the loop's ++i
    // then skips it. A missing value sets the error, which ends the loop.
    auto valeur = [&](const std::string &option, const std::string *colle, std::string &v) {
        if (colle != nullptr) {
            v = *colle;
            return true;
        }
        if (i + 1 >= arguments.size()) {
            a.erreur = "l'option " + option + " attend une valeur";
            return false;
        }
        v = arguments[++i];
        return true;
    };

    bool finOptions = false;
    for (; i < arguments.size() && a.erreur.empty(); ++i) {
        const std::string &arg = arguments[i];
        // A lone "-" is text, not an option, and so is every argument after "--".
        if (finOptions || arg.size() < 2 || arg[0] != '-') {
            o.mots.push_back(arg);
            continue;
        }
        if (arg == "--") {
            finOptions = true;
            continue;
        }
        std::string v;
        if (arg.rfind("--", 0) == 0) {
            const std::size_t egal = arg.find('=');
            const std::string nom = arg.substr(0, egal);
            const std::string colleTexte = egal == std::string::npos ? "" : arg.substr(egal + 1);
            // colle is null only when there is no '='. --debit= gives an empty glued value, which
            // then fails as a number instead of taking the next argument.
            const std::string *colle = egal == std::string::npos ? nullptr : &colleTexte;
            auto sansValeur = [&] {
                if (colle == nullptr) return true;
                a.erreur = "l'option " + nom + " ne prend pas de valeur";
                return false;
            };
            auto nombre = [&](int &cible) {
                int n = 0;
                if (valeur(nom, colle, v) && lecteur.nombre(nom, v, n)) cible = n;
            };
            if (nom == "--help") { if (sansValeur()) o.aide = true; }
            else if (nom == "--version") { if (sansValeur()) o.version = true; }
            else if (nom == "--stdout") { if (sansValeur()) o.versSortie = true; }
            else if (nom == "--muet") { if (sansValeur()) o.muet = true; }
            else if (nom == "--phonetique") { if (sansValeur()) o.phonetique = true; }
            else if (nom == "--ipa") { if (sansValeur()) o.api = true; }
            else if (nom == "--trace") { if (sansValeur()) o.tracer = true; }
            else if (nom == "--ssml") { if (sansValeur()) o.ssml = true; }
            else if (nom == "--fichier") { if (valeur(nom, colle, v)) o.fichier = v; }
            else if (nom == "--wave") { if (valeur(nom, colle, v)) o.wave = v; }
            else if (nom == "--donnees") { if (valeur(nom, colle, v)) o.dossier = v; }
            else if (nom == "--volume") { nombre(o.volume); if (a.erreur.empty()) o.volume = lecteur.borner(nom, o.volume, 0, 15); }
            else if (nom == "--debit") {
                nombre(o.debit);
                // After a bad value, nombre has set the error and left the field unchanged, so
                // clamping and the -1 warning are skipped.
                if (a.erreur.empty()) o.debit = lecteur.borner(nom, o.debit, -2, 15);
                if (a.erreur.empty() && o.debit == -1)
                    a.avertissements.push_back("--debit -1 n'est pas un pas : le moteur garde son débit (4) ; le plus lent est -2");
            }
            else if (nom == "--stdin") { if (sansValeur()) o.fichier = "-"; }
            else if (nom == "--hauteur") { nombre(o.hauteur); if (a.erreur.empty()) o.hauteur = lecteur.borner(nom, o.hauteur, 0, 15); }
            else if (nom == "--bavard") { nombre(o.bavard); if (a.erreur.empty()) o.bavard = lecteur.borner(nom, o.bavard, 0, 2); }
            else if (nom == "--compta") { nombre(o.compta); if (a.erreur.empty()) o.compta = lecteur.borner(nom, o.compta, 0, 1); }
            else if (nom == "--voices") {
                o.listeVoix = true;
                if (colle != nullptr) o.filtreVoix = *colle;
            } else if (nom == "--punct") {
                // espeak-ng names only the characters listed; Vocane's
                // reading mode names every one.
                o.bavard = 1;
                if (colle != nullptr && !colle->empty())
                    a.avertissements.push_back("--punct : Vocane nomme toute la ponctuation, pas seulement « " + *colle + " »");
            } else if (nom == "--split") {
                int n = 30; // espeak-ng's default: half an hour
                // This break leaves the argument loop itself, and the error is then returned.
                // --split alone keeps 30 minutes; only a glued value (--split=10) is taken, never
                // the next argument.
                if (colle != nullptr && !lecteur.nombre(nom, *colle, n)) break;
                if (n <= 0) {
                    a.erreur = "valeur invalide pour --split : " + std::to_string(n) + " (des minutes, au moins 1)";
                    break;
                }
                o.minutesParFichier = n;
            } else {
                a.erreur = "option inconnue : " + nom + " (vocane --help donne la liste)";
            }
            continue;
        }
        // Short options: flags may be grouped (-qx); an option with a value
        // takes the rest of the argument (-s150) or the next one (-s 150).
        for (std::size_t j = 1; j < arg.size() && a.erreur.empty(); ++j) {
            const char c = arg[j];
            const std::string option = std::string("-") + c;
            // reste is what follows this letter: in -qs150, at s it is "150" and becomes the
            // value.
            const std::string reste = arg.substr(j + 1);
            const std::string *colle = reste.empty() ? nullptr : &reste;
            bool valeurPrise = false;
            // Takes auto& so it serves both the int fields and the optional<int> holders of
            // espeak-ng values.
            auto nombre = [&](auto &cible) {
                valeurPrise = true;
                int n = 0;
                if (valeur(option, colle, v) && lecteur.nombre(option, v, n)) cible = n;
            };
            switch (c) {
            case 'h': o.aide = true; break;
            case 'q': o.muet = true; break;
            case 'x': o.phonemes = true; break;
            case 'm': o.ssml = true; break;
            case 'f': valeurPrise = true; if (valeur(option, colle, v)) o.fichier = v; break;
            case 'w': valeurPrise = true; if (valeur(option, colle, v)) o.wave = v; break;
            case 's': nombre(motsMinute); break;
            case 'p': nombre(p); break;
            case 'a': nombre(amplitude); break;
            case 'k': nombre(o.majuscules); break;
            case 'b': {
                // espeak-ng's input encodings: 1 UTF-8, 2 8-bit; Vocane tells
                // them apart itself.
                int codage = 0;
                valeurPrise = true;
                // The value is only checked, never stored: -b 3 is an error, while -b 1 and -b 2
                // change nothing.
                if (valeur(option, colle, v) && lecteur.nombre(option, v, codage) && codage != 1 && codage != 2)
                    a.erreur = "valeur invalide pour -b : " + v + " (1 : UTF-8, 2 : 8 bits ; Vocane lit l'un et l'autre)";
                break;
            }
            case 'v':
                valeurPrise = true;
                if (valeur(option, colle, v) && !voixConnue(v))
                    a.erreur = "voix inconnue : « " + v + " » (Vocane ne parle que français : -v fr ; voir --voices)";
                break;
            default:
                a.erreur = "option inconnue : " + option + " (vocane --help donne la liste)";
            }
            // Once an option has taken a value, glued or the next argument, the rest of this
            // argument is used up.
            if (valeurPrise) break;
        }
    }
    if (!a.erreur.empty()) return a;

    // espeak-ng's scales; Vocane's own options, given as well, win.
    if (motsMinute) {
        // -s is clamped to the measured range, 101 to 310 words a minute, before the nearest step
        // is taken.
        const int lent = PAS.front().motsMinute, rapide = PAS.back().motsMinute;
        const int n = lecteur.borner("-s", *motsMinute, lent, rapide, " mots par minute");
        if (o.debit == -1) o.debit = debitPourMotsMinute(n);
    }
    if (p && o.hauteur == -1) o.hauteur = hauteurPourEspeak(lecteur.borner("-p", *p, 0, 99));
    if (amplitude && o.volume == -1) o.volume = volumePourEspeak(lecteur.borner("-a", *amplitude, 0, 200));
    // -k has no upper bound; only a negative value is brought to 0, with a warning.
    if (o.majuscules < 0) o.majuscules = lecteur.borner("-k", o.majuscules, 0, INT_MAX);

    // Only the first conflict found is reported, in this order.
    if (o.versSortie && !o.wave.empty()) a.erreur = "--stdout et -w s'excluent";
    else if (o.versSortie && (o.phonemes || o.api)) a.erreur = "--stdout ne se combine pas avec -x ou --ipa";
    else if (o.minutesParFichier > 0 && o.wave.empty()) a.erreur = "--split demande -w FICHIER (les fichiers seront FICHIER_01.wav, FICHIER_02.wav...)";
    else if (!o.fichier.empty() && !o.mots.empty()) a.erreur = "texte en arguments et -f " + o.fichier + " : l'un ou l'autre";
    return a;
}

std::string texteAide()
{
    // The defaults it shows (10, 4, 6) and the espeak-ng examples (175 gives debit 5, 50 gives
    // hauteur 6, 200 gives volume 14) are what the conversions above produce.
    return R"(Vocane : synthèse de la parole en français.

Utilisation : vocane [options] [texte...]

Le texte vient des arguments, de -f FICHIER, ou de l'entrée standard
(Windows-1252 ou UTF-8). Sans -w ni --stdout, la parole est jouée sur la carte son.

Entrée et sortie :
  -f, --fichier FICHIER  lire le texte dans FICHIER (- : l'entrée standard)
      --stdin            lire le texte sur l'entrée standard (comme -f -)
  -w, --wave FICHIER     écrire la parole dans le fichier WAVE FICHIER au lieu de la jouer
      --stdout           écrire la parole en WAVE sur la sortie standard
      --split=MINUTES    avec -w : un nouveau fichier toutes les MINUTES (30 sans valeur) :
                         FICHIER_01.wav, FICHIER_02.wav...
  -q, --muet             ne rien jouer sur la carte son
  -m, --ssml             le texte est en SSML (speak, p, s, break, mark, prosody,
                         say-as interpret-as="characters", emphasis)
      --phonetique       le texte est écrit dans l'alphabet phonétique de Vocane
  -x                     afficher les phonèmes du texte dans l'alphabet phonétique de
                         Vocane (à redonner tel quel avec --phonetique)
      --ipa              afficher la prononciation en API, mots séparés par des espaces
      --trace            avec -x ou --ipa : afficher les règles appliquées
      --donnees DOSSIER  dossier de Vocane.tab et Baryto.seg

Réglages de Vocane (une valeur hors limites est ramenée à la plus proche) :
      --volume N         volume, de 0 à 15 (10)
      --debit N          débit, de -2 (lent) à 15 (rapide) (4)
      --hauteur N        hauteur de la voix, de 0 à 15 (6)
      --bavard N         0 : la ponctuation fait des pauses ; 1 : ponctuation et
                         symboles nommés ; 2 : symboles nommés seulement (0)
      --compta N         1 : les espaces groupent les chiffres (1 000 000) ; 0 : non (1)

Options d'espeak-ng, sur les échelles de Vocane :
  -s MOTS                mots par minute, ramenés au débit le plus proche (175 : débit 5)
  -p N                   hauteur, de 0 à 99 (50 : hauteur 6 ; 75 et plus : 15)
  -a N                   amplitude, de 0 à 200 (100 : volume 10 ; 200 : 14)
  -v VOIX                fr, fr-fr, fr-be, fr-ch, fr-ca... (toute autre voix est une erreur)
      --voices[=LANGUE]  lister les voix
  -k N                   majuscules : 2 dit « majuscule » devant un mot qui en commence
                         par une ; 1 et plus de 2 élèvent la voix sur ce mot
      --punct[="..."]    nommer la ponctuation (comme --bavard 1)
  -b N                   codage du texte : 1 UTF-8, 2 8 bits (Vocane reconnaît l'un et l'autre)

  -h, --help             cette aide
      --version          la version de Vocane

Codes de sortie : 0 réussite, 1 échec, 2 mauvais usage (option ou valeur).
)";
}

} // namespace vocane::outil
