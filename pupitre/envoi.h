// What the dialog holds and what it hands to the engine: the dialog's
// fields, the arguments of one request, the conversion of the numeric
// fields and the character handling of the texts. No toolkit here.
#ifndef PUPITRE_ENVOI_H
#define PUPITRE_ENVOI_H

#include <string>
#include <string_view>

namespace pupitre {

// The file every request names for the engine's WAVE output.
inline constexpr const char *NOM_FICHIER_WAVE = "essai.wav";

// What an empty text box invites the user to do: the Windows dialog's
// initial text, the placeholder of the other build's empty text box.
inline constexpr const char *TEXTE_INVITE = "Tapez le texte ici.";

// The dialog's fields, with their initial values. Texts are UTF-8; the
// check boxes hold 0 or 1. The initial volume, rate and pitch are the
// engine's own start-up values.
struct ChampsPupitre {
    std::string texteSaisi = TEXTE_INVITE;
    int caseBavard = 0;
    int caseCompta = 1;
    int casePhonetique = 0;
    int caseSortieSon = 1;
    int caseSortieWave = 0;
    std::string champVolume = "10";
    std::string champDebit = "4";
    std::string champHauteur = "6";
};

// The arguments of one vocTexte call but the file name, in their order.
struct Envoi {
    std::string texte; // UTF-8
    int volume;
    int debit;
    int hauteur;
    int modePhonetique;
    int modeBavard;
    int modeCompta;
    int sortieSon;
    int sortieWave;
};

// The request of "Lire": the typed text and the current settings.
Envoi envoiDesChamps(const ChampsPupitre &champs);

// A start-up request: `texte` with volume 10, rate 5, pitch 6, verbose and
// accounting modes on, sound on, WAVE off.
Envoi envoiDemarrage(std::string_view texte);

// A numeric field as an integer: leading white space skipped, an optional
// sign, then decimal digits; 0 when the text does not start with a number.
// Values beyond the 16-bit range that the engine reads are held at its ends
// (-32768, 32767), so that an overlong number cannot wrap into another
// setting or into -1 ("unchanged").
int entierDuChamp(std::string_view champ);

// The UTF-8 text that goes to the engine. The engine speaks the
// Windows-1252 character set and tells UTF-8 from Windows-1252 by the
// sequences it can convert; a character outside Windows-1252 (an emoji, a
// control character of U+0080..U+009F, a malformed byte) becomes a space,
// so that it can neither be read as stray Windows-1252 letters nor tip the
// detection.
std::string texteVersMoteur(std::string_view utf8);

// The bytes of a line read from a file, as UTF-8 for the text box: a line
// that is UTF-8 (allowing a sequence cut by the 899-character limit at
// either end, which is dropped) stays as it is; any other line is taken as
// Windows-1252, the engine's character set.
std::string ligneEnUtf8(std::string_view octets);

} // namespace pupitre

#endif
