// Builds a dialog's controls from its description: the font, the size, and
// each control at its place in dialog units converted with that font's
// measurements, in tab order.
#ifndef PUPITRE_FENETRE_GABARIT_H
#define PUPITRE_FENETRE_GABARIT_H

#include "gabarits.h"

#include <QFont>
#include <QIcon>
#include <vector>

class QDialog;
class QWidget;

namespace pupitre {

// The dialog font: the described family when installed, otherwise the
// system's sans-serif face at the described size.
QFont policeGabarit(const Gabarit &gabarit);

// The dialog-unit base of a font, measured as the platform's dialogs do.
BaseDialogue mesurer(const QFont &police);

// Sets the dialog's caption, font and fixed size and creates its controls
// (object name: the control's `nom`; property "idControle": its id).
// Returns them in the description's order.
std::vector<QWidget *> construire(QDialog *dialogue, const Gabarit &gabarit, const QIcon &icone);

} // namespace pupitre

#endif
