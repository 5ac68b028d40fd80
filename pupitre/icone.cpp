/*
 * Draws the program's icon at 16, 32 and 48 pixels and gathers the three pixmaps in one QIcon, so
 * each use can take the nearest size.
 */
#include "icone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pupitre {

namespace {

// A loudspeaker with two sound waves, on a rounded blue square.
QPixmap dessiner(int taille)
{
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The paths are drawn on a 32-unit grid, and the scale fits them to any size: a factor of 0.5
    // at 16 pixels.
    p.scale(taille / 32.0, taille / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x9a));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(Qt::white);
    QPainterPath hautParleur;
    hautParleur.moveTo(6, 12);
    hautParleur.lineTo(11, 12);
    hautParleur.lineTo(17, 6);
    hautParleur.lineTo(17, 26);
    hautParleur.lineTo(11, 20);
    hautParleur.lineTo(6, 20);
    hautParleur.closeSubpath();
    p.drawPath(hautParleur);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in sixteenths of a degree: each arc spans 120 degrees, starting at -60.
    p.drawArc(QRectF(14, 11, 8, 10), -60 * 16, 120 * 16);
    p.drawArc(QRectF(13, 7, 14, 18), -60 * 16, 120 * 16);
    return image;
}

} // namespace

QIcon iconePupitre()
{
    QIcon icone;
    for (int taille : {16, 32, 48}) icone.addPixmap(dessiner(taille));
    return icone;
}

} // namespace pupitre
