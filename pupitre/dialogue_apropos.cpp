#include "dialogue_apropos.h"

#include "fenetre_gabarit.h"
#include "icone.h"

#include <QPushButton>

namespace pupitre {

DialogueAPropos::DialogueAPropos(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    construire(this, gabaritAPropos, iconePupitre());
    connect(findChild<QPushButton *>(QStringLiteral("ok")), &QPushButton::clicked, this,
            &QDialog::accept);
}

} // namespace pupitre
