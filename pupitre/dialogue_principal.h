// The main dialog: a text box, volume, rate and pitch, five switches, and
// the commands that speak the text, load a text file, step through its
// lines and stop.
#ifndef PUPITRE_DIALOGUE_PRINCIPAL_H
#define PUPITRE_DIALOGUE_PRINCIPAL_H

#include "envoi.h"
#include "lignes.h"
#include "moteur_pupitre.h"

#include <QDialog>
#include <QIcon>
#include <functional>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pupitre {

class DialoguePrincipal : public QDialog {
    Q_OBJECT
public:
    explicit DialoguePrincipal(const MoteurPupitre &moteur = moteurVocane(),
                               QWidget *parent = nullptr);

    // Chooses the text file to load; an empty path means cancelled. By
    // default an open-file dialog for "Texte (*.txt)".
    std::function<QString(QWidget *)> choisirFichier;

    const ChampsPupitre &champs() const { return champs_; }
    const std::string &texteEnvoye() const { return texteEnvoye_; }
    const FichierLignes &fichierTexte() const { return fichier_; }
    bool toucheTenue() const { return toucheTenue_; }

    // Start-up, before the dialog first shows: waits for the engine's
    // greeting to end, speaks "coucou c'est moi", waits, and starts "c'est
    // encore moi", which plays while the dialog shows.
    void OnInitDialog();

    // Speaks the typed text with the current settings; the dialog stays.
    void OnOK();
    // Chooses and loads a text file and speaks its first line.
    void OnFichier();
    void ligneSuivante();
    void lignePrecedente();
    // Window-menu commands: IDM_APROPOS shows the About box.
    void OnSysCommand(int commande);
    // Copies every control's value into its field.
    void majDonnees();

    void setVisible(bool visible) override;
    void done(int resultat) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // The keyboard commands, seen before the key reaches its control.
    void PreTranslateMessage(QKeyEvent *touche);
    // Copies the fields into the controls.
    void versControles();
    // Waits while the engine speaks, serving the window system meanwhile.
    void attendreMoteur();
    // The dialog's end: stops speech and forgets the file.
    void DestroyWindow();
    void montrerMenuContextuel(const QPoint &position);
    // Creates the controls in their layouts, in reading and tab order.
    void construireControles();

    MoteurPupitre moteur_;
    ChampsPupitre champs_;
    std::string texteEnvoye_;
    FichierLignes fichier_;
    bool toucheTenue_ = false;
    bool initialise_ = false;
    bool copieEnCours_ = false;
    QIcon icone_;

    QPlainTextEdit *texte_;
    QLineEdit *volume_;
    QLineEdit *debit_;
    QLineEdit *hauteur_;
    QCheckBox *bavard_;
    QCheckBox *compta_;
    QCheckBox *phonetique_;
    QCheckBox *sortieSon_;
    QCheckBox *sortieWave_;
    QPushButton *boutonLire_;
    QPushButton *boutonFichier_;
    QPushButton *boutonQuitter_;
};

} // namespace pupitre

#endif
