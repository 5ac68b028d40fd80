// Dialog units to pixels. A dialog is described in units of its font: a
// horizontal unit is a quarter of the average character width, a vertical
// unit an eighth of the character height. No toolkit here: the toolkit
// measures the font, this converts.
#ifndef PUPITRE_UNITES_DIALOGUE_H
#define PUPITRE_UNITES_DIALOGUE_H

namespace pupitre {

// The 52 letters whose average width is the font's average character width.
inline constexpr const char *LETTRES_MOYENNE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct BaseDialogue {
    int largeur; // average character width, pixels
    int hauteur; // character height, pixels
};

struct Rectangle {
    int x, y, largeur, hauteur;
};

// The font's base from the width of LETTRES_MOYENNE and its height: the
// average width is rounded to the nearest pixel, as (w / 26 + 1) / 2.
BaseDialogue baseDialogue(int largeurLettres, int hauteurCaractere);

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c);

// A rectangle in dialog units, in pixels. The corners are converted, so
// that neighbouring controls stay edge to edge.
Rectangle versPixels(const BaseDialogue &base, const Rectangle &unites);

} // namespace pupitre

#endif
