// The program: runs the main dialog and ends when it closes.
#ifndef PUPITRE_APPLICATION_PUPITRE_H
#define PUPITRE_APPLICATION_PUPITRE_H

#include <QApplication>

namespace pupitre {

class ApplicationPupitre : public QApplication {
    Q_OBJECT
public:
    ApplicationPupitre(int &argc, char **argv);

    // Shows the main dialog modally; the program ends when it closes.
    int InitInstance();
};

} // namespace pupitre

#endif
