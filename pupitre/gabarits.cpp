/*
 * Holds the two dialogs' layouts as constant tables. Each Gabarit sees its control array through a
 * span, so the array's order is the order in which construire creates the controls and chains them
 * for Tab.
 */
#include "gabarits.h"

namespace pupitre {

namespace {

// Rectangles are x, y, width, height in dialog units; each label shares its row (115, 130, 145)
// with the edit box to its right, and the check boxes use the same rows.
constexpr Controle CONTROLES_PRINCIPAL[] = {
    {ID_LIRE, Genre::BoutonDefaut, "&Lire", "lire", {23, 173, 50, 14}},
    {ID_QUITTER, Genre::Bouton, "&Quitter", "quitter", {243, 173, 50, 14}},
    {ID_TEXTE, Genre::EditionMultiligne, "", "texteSaisi", {19, 21, 282, 86}},
    {ID_VOLUME, Genre::Edition, "", "champVolume", {65, 115, 16, 13}},
    {ID_DEBIT, Genre::Edition, "", "champDebit", {65, 130, 16, 13}},
    {ID_HAUTEUR, Genre::Edition, "", "champHauteur", {65, 145, 16, 13}},
    {SANS_ID, Genre::Libelle, "volume", "libelleVolume", {27, 115, 33, 10}},
    {SANS_ID, Genre::Libelle, "débit", "libelleDebit", {27, 130, 33, 10}},
    {SANS_ID, Genre::Libelle, "hauteur", "libelleHauteur", {27, 145, 33, 10}},
    {ID_BAVARD, Genre::Case, "mode bavard", "caseBavard", {145, 115, 68, 8}},
    {ID_COMPTA, Genre::Case, "mode compta", "caseCompta", {145, 130, 67, 8}},
    {ID_PHONETIQUE, Genre::Case, "phonétique", "casePhonetique", {145, 145, 71, 8}},
    {ID_SORTIE_SON, Genre::Case, "sortie son", "caseSortieSon", {225, 115, 66, 8}},
    {ID_SORTIE_WAVE, Genre::Case, "sortie wave", "caseSortieWave", {225, 130, 66, 8}},
    {ID_FICHIER, Genre::Bouton, "&Fichier", "fichier", {147, 174, 46, 13}},
    {SANS_ID, Genre::Libelle, "Alt -", "libelleAltMoins", {98, 164, 30, 10}},
    {SANS_ID, Genre::Libelle, "Alt +", "libelleAltPlus", {97, 177, 35, 10}},
};

// An icon control takes the icon's own size; 20 x 20 units is its place.
constexpr Controle CONTROLES_APROPOS[] = {
    {128, Genre::Icone, "", "icone", {11, 17, 20, 20}},
    {SANS_ID, Genre::Libelle, "Pupitre version 1.0", "version", {40, 10, 119, 8}},
    {1, Genre::BoutonDefaut, "OK", "ok", {178, 7, 50, 14}},
};

} // namespace

// 320 by 200 units in 8-point MS Sans Serif; with a 6-pixel average width and a 13-pixel height
// that is 480 by 325 pixels.
const Gabarit gabaritPrincipal = {"Pupitre", 320, 200, "MS Sans Serif", 8, CONTROLES_PRINCIPAL};
const Gabarit gabaritAPropos = {"A propos de Pupitre", 235, 55, "MS Sans Serif", 8,
                                CONTROLES_APROPOS};

} // namespace pupitre
