/*
 * A Qt application whose InitInstance runs the main dialog modally and returns 0 once it closes.
 */
#include "application_pupitre.h"

#include "dialogue_principal.h"

namespace pupitre {

ApplicationPupitre::ApplicationPupitre(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pupitre"));
}

int ApplicationPupitre::InitInstance()
{
    DialoguePrincipal dialogue;
    dialogue.exec();
    return 0;
}

} // namespace pupitre
