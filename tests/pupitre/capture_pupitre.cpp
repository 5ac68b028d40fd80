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

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: capture_pupitre FILE.png\n");
        return 2;
    }
    QApplication application(argc, argv);
    pupitre::DialoguePrincipal dialogue;
    int resultat = 1;
    // Once the window has been drawn on the screen, take it from there.
    QTimer::singleShot(500, &dialogue, [&] {
        const QPixmap image = dialogue.screen()->grabWindow(dialogue.winId());
        if (image.isNull() || image.size() != dialogue.size()) {
            std::fprintf(stderr, "capture_pupitre: grabbed %dx%d, window is %dx%d\n",
                         image.width(), image.height(), dialogue.width(), dialogue.height());
        } else if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "capture_pupitre: cannot write %s\n", argv[1]);
        } else {
            resultat = 0;
        }
        dialogue.reject();
    });
    // As the program runs it: modally, after the start-up phrases.
    dialogue.exec();
    return resultat;
}
