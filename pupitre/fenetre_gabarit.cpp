/*
 * Builds a dialog from a Gabarit. construire picks the described font and measures it through
 * mesurer into a dialog-unit base, fixes the dialog's size, then has creerControle make each
 * control and places it by converting its unit rectangle with that same base. Each widget carries
 * the control's nom as object name and its id as the "idControle" property. Tab order follows the
 * description's order and skips widgets that take no Tab focus.
 */
#include "fenetre_gabarit.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pupitre {

QFont policeGabarit(const Gabarit &gabarit)
{
    // The described family at the described point size; the style hint lets Qt choose a sans-serif
    // face when that family is not installed.
    QFont police(QString::fromUtf8(gabarit.police), gabarit.taillePolice);
    police.setStyleHint(QFont::SansSerif);
    return police;
}

BaseDialogue mesurer(const QFont &police)
{
    const QFontMetrics m(police);
    // The width of all 52 letters goes to baseDialogue, which rounds it to an average width: 312
    // pixels gives (312 / 26 + 1) / 2 = 6.
    return baseDialogue(m.horizontalAdvance(QString::fromLatin1(LETTRES_MOYENNE)), m.height());
}

namespace {

QWidget *creerControle(QDialog *d, const Controle &c, const QIcon &icone, int tailleIcone)
{
    const QString texte = QString::fromUtf8(c.texte);
    switch (c.genre) {
    case Genre::Bouton:
    case Genre::BoutonDefaut: {
        auto *b = new QPushButton(texte, d);
        // Every button takes Enter while it has focus; only the BoutonDefaut one is also the
        // dialog's default.
        b->setAutoDefault(true);
        b->setDefault(c.genre == Genre::BoutonDefaut);
        return b;
    }
    case Genre::Edition:
        return new QLineEdit(d);
    case Genre::EditionMultiligne: {
        auto *e = new QPlainTextEdit(d);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves to the next control, as in every other control.
        e->setTabChangesFocus(true);
        return e;
    }
    case Genre::Libelle: {
        auto *l = new QLabel(texte, d);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    }
    case Genre::Case:
        return new QCheckBox(texte, d);
    case Genre::Icone: {
        auto *l = new QLabel(d);
        l->setPixmap(icone.pixmap(tailleIcone, tailleIcone));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    }
    return nullptr;
}

} // namespace

std::vector<QWidget *> construire(QDialog *d, const Gabarit &g, const QIcon &icone)
{
    const QFont police = policeGabarit(g);
    d->setFont(police);
    d->setWindowTitle(QString::fromUtf8(g.titre));
    const BaseDialogue base = mesurer(police);
    // The client area is converted as a rectangle at the origin, so its size is rounded the same
    // way as the controls' corners.
    const Rectangle client = versPixels(base, {0, 0, g.largeur, g.hauteur});
    d->setFixedSize(client.largeur, client.hauteur);

    // An icon control takes the icon's size: 32 pixels at the standard
    // resolution, as many dialog units as that makes with this font.
    const int tailleIcone = 32;
    std::vector<QWidget *> crees;
    QWidget *precedent = nullptr;
    for (const Controle &c : g.controles) {
        QWidget *w = creerControle(d, c, icone, tailleIcone);
        w->setObjectName(QString::fromUtf8(c.nom));
        w->setProperty("idControle", c.id);
        const Rectangle r = versPixels(base, c.unites);
        if (c.genre == Genre::Icone)
            w->setGeometry(r.x, r.y, tailleIcone, tailleIcone);
        else
            w->setGeometry(r.x, r.y, r.largeur, r.hauteur);
        // Labels and icons take no Tab focus and stay out of the chain; each focusable widget is
        // chained after the previous one.
        if (w->focusPolicy() & Qt::TabFocus) {
            if (precedent != nullptr) QWidget::setTabOrder(precedent, w);
            precedent = w;
        }
        crees.push_back(w);
    }
    return crees;
}

} // namespace pupitre
