// Pupitre's keyboard commands on Windows, as the message loop hands every
// message to PreTranslateMessage before dispatching it: Alt+Enter speaks
// once while held and again after the key is released, Alt+Left stops, the
// line commands do nothing without a loaded file, and keys without Alt are
// left to the controls. The engine is a fake that counts the calls.
//
//   clavier_pupitre      (exit status 0 when every case holds)
#include "dialogue_principal_windows.h"

#include <cstdio>
#include <string>

namespace {

int textes = 0;
int arrets = 0;
std::string dernierTexte;

void VOCANE_APPEL fauxTexte(const char *texte, int, int, int, int, int, int, int, int, const char *)
{
    ++textes;
    dernierTexte = texte != nullptr ? texte : "";
}
short VOCANE_APPEL fauxIndex(void) { return 0; }
void VOCANE_APPEL fauxStop(void) { ++arrets; }

MSG message(UINT genre, WPARAM cle)
{
    MSG m{};
    m.message = genre;
    m.wParam = cle;
    return m;
}

int erreurs = 0;

void verifier(bool condition, const char *cas)
{
    if (!condition) {
        std::printf("erreur=%s (textes=%d arrets=%d)\n", cas, textes, arrets);
        ++erreurs;
    }
}

} // namespace

int main()
{
    pupitre::DialoguePrincipal d({fauxTexte, fauxIndex, fauxStop});

    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_RETURN));
    verifier(textes == 1 && dernierTexte == "Tapez le texte ici.", "Alt+Enter speaks the typed text");
    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_RETURN));
    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_RETURN));
    verifier(textes == 1, "a held Alt+Enter speaks once");
    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_LEFT));
    verifier(arrets == 0, "no command while a key is held");
    d.PreTranslateMessage(message(WM_SYSKEYUP, VK_RETURN));
    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_RETURN));
    verifier(textes == 2, "releasing the key arms Alt+Enter again");
    d.PreTranslateMessage(message(WM_KEYUP, VK_MENU));

    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_LEFT));
    verifier(arrets == 1, "Alt+Left stops");
    d.PreTranslateMessage(message(WM_SYSKEYDOWN, VK_LEFT));
    verifier(arrets == 1, "a held Alt+Left stops once");
    d.PreTranslateMessage(message(WM_SYSKEYUP, VK_LEFT));

    for (WPARAM cle : {VK_DOWN, VK_ADD, VK_UP, VK_SUBTRACT}) {
        d.PreTranslateMessage(message(WM_SYSKEYDOWN, cle));
        d.PreTranslateMessage(message(WM_SYSKEYUP, cle));
    }
    verifier(textes == 2 && arrets == 1, "the line commands do nothing without a loaded file");

    d.PreTranslateMessage(message(WM_KEYDOWN, VK_RETURN));
    d.PreTranslateMessage(message(WM_KEYDOWN, VK_LEFT));
    verifier(textes == 2 && arrets == 1, "keys without Alt are left to the controls");

    std::printf("erreurs=%d\n", erreurs);
    return erreurs == 0 ? 0 : 1;
}
