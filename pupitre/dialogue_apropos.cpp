/*
 * Builds the About box as a single row: the icon, the version label, and a default OK button that
 * accepts the dialog. The row's layout is installed on the dialog itself.
 */
#include "dialogue_apropos.h"

#include "icone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pupitre {

DialogueAPropos::DialogueAPropos(QWidget *parent) : QDialog(parent)
{
    // Asks for a title bar, a system menu and a close button only, with no minimize or maximize
    // hints.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("A propos de Pupitre"));

    // The icon at the style's size for a message box icon, which follows
    // the desktop's scaling.
    auto *icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("icone"));
    const int taille = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(iconePupitre().pixmap(taille, taille));
    icone->setAccessibleName(QStringLiteral("Pupitre"));
    auto *version = new QLabel(QStringLiteral("Pupitre version 1.0"), this);
    version->setObjectName(QStringLiteral("version"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *ligne = new QHBoxLayout(this);
    ligne->addWidget(icone, 0, Qt::AlignTop);
    // Stretch 1 gives the version label all spare width, so the icon and OK keep their natural
    // sizes.
    ligne->addWidget(version, 1, Qt::AlignTop);
    ligne->addWidget(ok, 0, Qt::AlignTop);
    // The keyboard starts on OK.
    ok->setFocus();
}

} // namespace pupitre
