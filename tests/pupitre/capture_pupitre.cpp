// Shows Pupitre on the real window system (under Xvfb in the tests), with
// the real engine, and saves a screenshot of its window taken from the
// screen: capture_pupitre FILE.png
#include "dialogue_principal.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: capture_pupitre FILE.png\n");
        return 2;
    }
    QApplication application(argc, argv);
    pupitre::DialoguePrincipal dialogue;
    int resultat = 1;
    int essais = 0;
    QTimer minuteur;
    // Once the window is on the screen and drawn, take it from there.
    QObject::connect(&minuteur, &QTimer::timeout, &dialogue, [&] {
        const bool visible = dialogue.windowHandle() != nullptr && dialogue.windowHandle()->isExposed();
        if (!visible && ++essais < 200) return;
        minuteur.stop();
        dialogue.repaint();
        const QPixmap image = dialogue.screen()->grabWindow(dialogue.winId());
        // The screen's pixels: more than the window's own when the desktop
        // scales, within a pixel of rounding.
        const QSize taillePixels = (QSizeF(dialogue.size()) * dialogue.devicePixelRatioF()).toSize();
        const bool tailleJuste = std::abs(image.width() - taillePixels.width()) <= 1 &&
                                 std::abs(image.height() - taillePixels.height()) <= 1;
        if (!visible) {
            std::fprintf(stderr, "capture_pupitre: the window never showed\n");
        } else if (image.isNull() || !tailleJuste) {
            std::fprintf(stderr, "capture_pupitre: grabbed %dx%d, window is %dx%d\n",
                         image.width(), image.height(), taillePixels.width(), taillePixels.height());
        } else if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "capture_pupitre: cannot write %s\n", argv[1]);
        } else {
            resultat = 0;
        }
        dialogue.reject();
    });
    minuteur.start(100);
    // As the program runs it: modally, after the start-up phrases.
    dialogue.exec();
    return resultat;
}
