// The two dialogs of the Windows build as its resources lay them out:
// caption, size and font, and every control with its identifier, kind, text
// and place in dialog units, in creation and tab order; the resources are
// checked against these. No toolkit here. The Qt build lays its dialogs out
// from the desktop's font instead, in reading order, with the same commands.
#ifndef PUPITRE_GABARITS_H
#define PUPITRE_GABARITS_H

#include "unites_dialogue.h"

#include <span>

namespace pupitre {

enum class Genre {
    Bouton,            // push button
    BoutonDefaut,      // push button, the dialog's default command
    Edition,           // one-line edit box, scrolls horizontally
    EditionMultiligne, // several lines, vertical scroll bar, Enter inserts a line
    Libelle,           // static text, not a tab stop
    Case,              // check box, toggles on click
    Icone,             // the program's icon
};

// Identifier of a control with no identifier of its own (labels).
inline constexpr int SANS_ID = -1;

struct Controle {
    int id;
    Genre genre;
    const char *texte; // UTF-8
    const char *nom;   // the field or handler it is bound to; its object name
    Rectangle unites;
};

struct Gabarit {
    const char *titre;
    int largeur, hauteur; // client area, dialog units
    const char *police;
    int taillePolice; // points
    std::span<const Controle> controles;
};

// Identifiers of the main dialog's controls.
enum IdControle {
    ID_LIRE = 1,
    ID_QUITTER = 2,
    ID_TEXTE = 1000,
    ID_VOLUME = 1001,
    ID_DEBIT = 1002,
    ID_HAUTEUR = 1003,
    ID_BAVARD = 1004,
    ID_FICHIER = 1005,
    ID_COMPTA = 1007,
    ID_PHONETIQUE = 1008,
    ID_SORTIE_SON = 1009,
    ID_SORTIE_WAVE = 1010,
};

// The command that shows the About box, and the text of its menu item.
inline constexpr int IDM_APROPOS = 16;
inline constexpr const char *TEXTE_APROPOS = "&A propos de Pupitre...";

extern const Gabarit gabaritPrincipal; // "Pupitre"
extern const Gabarit gabaritAPropos;   // "A propos de Pupitre"

} // namespace pupitre

#endif
