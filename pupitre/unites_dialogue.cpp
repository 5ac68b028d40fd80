/*
 * Converts dialog units to pixels with integer arithmetic, rounding each edge separately.
 */
#include "unites_dialogue.h"

namespace pupitre {

BaseDialogue baseDialogue(int largeurLettres, int hauteurCaractere)
{
    return {(largeurLettres / 26 + 1) / 2, hauteurCaractere};
}

int mulDiv(int a, int b, int c)
{
    // A zero divisor returns -1 without dividing.
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long ap = p < 0 ? -p : p;
    const long long ac = c < 0 ? -static_cast<long long>(c) : c;
    const long long q = (ap + ac / 2) / ac;
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

Rectangle versPixels(const BaseDialogue &base, const Rectangle &u)
{
    const int gauche = mulDiv(u.x, base.largeur, 4);
    const int haut = mulDiv(u.y, base.hauteur, 8);
    // The far edges are converted, not the sizes: x 23 and width 50 at an average width of 6 give
    // 35 and 110, so the width is 75.
    const int droite = mulDiv(u.x + u.largeur, base.largeur, 4);
    const int bas = mulDiv(u.y + u.hauteur, base.hauteur, 8);
    return {gauche, haut, droite - gauche, bas - haut};
}

} // namespace pupitre
