// Pupitre for Windows: the test dialog of Vocane3. Linking Vocane3.dll at
// load time has started the engine before WinMain; it stops with the
// process.
#include "dialogue_principal_windows.h"
#include "moteur_pupitre.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controles{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
    pupitre::DialoguePrincipal dialogue(pupitre::moteurVocane());
    return dialogue.executer(instance);
}
