// Pupitre's main dialog on Windows: dialog 102 of the resources, its
// handlers, and the keyboard commands that every message of the dialog's
// thread passes through before it is dispatched (PreTranslateMessage). The
// fields, the requests and the line reading are the shared core's.
#ifndef PUPITRE_DIALOGUE_PRINCIPAL_WINDOWS_H
#define PUPITRE_DIALOGUE_PRINCIPAL_WINDOWS_H

#include "envoi.h"
#include "lignes.h"
#include "moteur_pupitre.h"

#include <windows.h>

#include <string>

namespace pupitre {

class DialoguePrincipal {
public:
    explicit DialoguePrincipal(const MoteurPupitre &moteur);

    // Creates the dialog (shown once its initialisation has returned) and
    // runs its message loop until it is closed.
    int executer(HINSTANCE instance);

    // Keyboard commands; true when the message was a command. The message
    // goes on to the dialog in every case.
    bool PreTranslateMessage(const MSG &message);

private:
    static INT_PTR CALLBACK procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l);
    INT_PTR traiter(UINT message, WPARAM w, LPARAM l);

    BOOL OnInitDialog();
    void OnCommand(int id, int notification);
    void majDonnees();
    void versControles();
    void OnOK();
    void OnFichier();
    void ligneSuivante();
    void lignePrecedente();
    bool OnSysCommand(WPARAM commande);
    void OnPaint();
    void DestroyWindow();
    void attendreMoteur() const;

    std::string texteControle(int id) const;
    void fixerTexteControle(int id, const std::string &utf8);

    MoteurPupitre moteur_;
    ChampsPupitre champs_;
    FichierLignes fichier_;
    std::string texteEnvoye_;
    HINSTANCE instance_ = nullptr;
    HWND fenetre_ = nullptr;
    HICON icone_ = nullptr;
    HICON iconePetite_ = nullptr;
    bool toucheTenue_ = false;
    bool copieEnCours_ = false;
    bool fini_ = false;
};

} // namespace pupitre

#endif
