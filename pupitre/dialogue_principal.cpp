#include "dialogue_principal.h"

#include "dialogue_apropos.h"
#include "fenetre_gabarit.h"
#include "gabarits.h"
#include "icone.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QThread>

namespace pupitre {

namespace {

QString ouvrirFichierTexte(QWidget *parent)
{
    QFileDialog d(parent);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("txt"));
    d.setNameFilter(QStringLiteral("Texte (*.txt)"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

QString depuisUtf8(const std::string &s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int coche(const QCheckBox *c) { return c->isChecked() ? 1 : 0; }

// A key event is looked at once, when it reaches the control that has the
// keyboard (or the window, when no control has it), not again as it travels
// up to the control's parents.
bool premiereRemise(QObject *objet)
{
    if (!objet->isWidgetType()) return false;
    const auto *w = static_cast<QWidget *>(objet);
    const QWidget *clavier = QApplication::focusWidget();
    return clavier != nullptr ? w == clavier : w->isWindow();
}

} // namespace

DialoguePrincipal::DialoguePrincipal(const MoteurPupitre &moteur, QWidget *parent)
    : QDialog(parent), choisirFichier(ouvrirFichierTexte), moteur_(moteur), icone_(iconePupitre())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    construire(this, gabaritPrincipal, icone_);
    texte_ = findChild<QPlainTextEdit *>(QStringLiteral("texteSaisi"));
    volume_ = findChild<QLineEdit *>(QStringLiteral("champVolume"));
    debit_ = findChild<QLineEdit *>(QStringLiteral("champDebit"));
    hauteur_ = findChild<QLineEdit *>(QStringLiteral("champHauteur"));
    bavard_ = findChild<QCheckBox *>(QStringLiteral("caseBavard"));
    compta_ = findChild<QCheckBox *>(QStringLiteral("caseCompta"));
    phonetique_ = findChild<QCheckBox *>(QStringLiteral("casePhonetique"));
    sortieSon_ = findChild<QCheckBox *>(QStringLiteral("caseSortieSon"));
    sortieWave_ = findChild<QCheckBox *>(QStringLiteral("caseSortieWave"));
    versControles();

    connect(texte_, &QPlainTextEdit::textChanged, this, &DialoguePrincipal::majDonnees);
    for (QLineEdit *e : {volume_, debit_, hauteur_})
        connect(e, &QLineEdit::textChanged, this, &DialoguePrincipal::majDonnees);
    for (QCheckBox *c : {bavard_, compta_, phonetique_, sortieSon_, sortieWave_})
        connect(c, &QCheckBox::clicked, this, &DialoguePrincipal::majDonnees);
    connect(findChild<QPushButton *>(QStringLiteral("lire")), &QPushButton::clicked, this,
            &DialoguePrincipal::OnOK);
    connect(findChild<QPushButton *>(QStringLiteral("quitter")), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(findChild<QPushButton *>(QStringLiteral("fichier")), &QPushButton::clicked, this,
            &DialoguePrincipal::OnFichier);

    // The About box: this toolkit offers no way into the window manager's
    // window menu, so its item sits in the dialog's own context menu, and
    // F1 opens it from anywhere in the dialog.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &DialoguePrincipal::montrerMenuContextuel);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { OnSysCommand(IDM_APROPOS); });

    // Every key of the program passes here before it reaches its control.
    qApp->installEventFilter(this);
}

void DialoguePrincipal::setVisible(bool visible)
{
    if (visible && !initialise_) {
        initialise_ = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void DialoguePrincipal::OnInitDialog()
{
    setWindowIcon(icone_);
    fichier_.fermer();
    toucheTenue_ = false;
    attendreMoteur();
    envoyer(moteur_, envoiDemarrage("coucou c'est moi"));
    attendreMoteur();
    envoyer(moteur_, envoiDemarrage("c'est encore moi"));
}

void DialoguePrincipal::attendreMoteur()
{
    // No window shows yet; the window system's events are still served
    // every few milliseconds, and the wait takes no processor time from the
    // engine's speaking thread.
    while (occupe(moteur_)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

void DialoguePrincipal::majDonnees()
{
    if (copieEnCours_) return;
    champs_.texteSaisi = texte_->toPlainText().toStdString();
    champs_.champVolume = volume_->text().toStdString();
    champs_.champDebit = debit_->text().toStdString();
    champs_.champHauteur = hauteur_->text().toStdString();
    champs_.caseBavard = coche(bavard_);
    champs_.caseCompta = coche(compta_);
    champs_.casePhonetique = coche(phonetique_);
    champs_.caseSortieSon = coche(sortieSon_);
    champs_.caseSortieWave = coche(sortieWave_);
}

void DialoguePrincipal::versControles()
{
    // Setting a control's text reports a change; the fields are what is
    // being shown, so nothing is read back meanwhile.
    copieEnCours_ = true;
    const QString texte = depuisUtf8(champs_.texteSaisi);
    if (texte_->toPlainText() != texte) texte_->setPlainText(texte);
    volume_->setText(depuisUtf8(champs_.champVolume));
    debit_->setText(depuisUtf8(champs_.champDebit));
    hauteur_->setText(depuisUtf8(champs_.champHauteur));
    bavard_->setChecked(champs_.caseBavard != 0);
    compta_->setChecked(champs_.caseCompta != 0);
    phonetique_->setChecked(champs_.casePhonetique != 0);
    sortieSon_->setChecked(champs_.caseSortieSon != 0);
    sortieWave_->setChecked(champs_.caseSortieWave != 0);
    copieEnCours_ = false;
}

void DialoguePrincipal::OnOK()
{
    // While a key command is held, nothing speaks again, whichever way.
    if (toucheTenue_) return;
    const Envoi envoi = envoiDesChamps(champs_);
    texteEnvoye_ = envoi.texte;
    envoyer(moteur_, envoi);
}

void DialoguePrincipal::OnFichier()
{
    // The loaded file goes first, so that cancelling leaves none.
    if (fichier_.estCharge()) fichier_.fermer();
    const QString chemin = choisirFichier ? choisirFichier(this) : QString();
    if (!chemin.isEmpty()) {
        const std::string ligne = fichier_.charger(QFile::encodeName(chemin).toStdString());
        champs_.texteSaisi = ligneEnUtf8(ligne);
        OnOK();
    }
    versControles();
}

void DialoguePrincipal::ligneSuivante()
{
    champs_.texteSaisi = ligneEnUtf8(fichier_.ligneSuivante());
    OnOK();
    versControles();
}

void DialoguePrincipal::lignePrecedente()
{
    champs_.texteSaisi = ligneEnUtf8(fichier_.lignePrecedente());
    OnOK();
    versControles();
}

void DialoguePrincipal::OnSysCommand(int commande)
{
    if ((commande & 0xFFF0) == IDM_APROPOS) {
        DialogueAPropos apropos(this);
        apropos.exec();
    }
}

void DialoguePrincipal::montrerMenuContextuel(const QPoint &position)
{
    QMenu menu(this);
    connect(menu.addAction(QString::fromUtf8(TEXTE_APROPOS)), &QAction::triggered, this,
            [this] { OnSysCommand(IDM_APROPOS); });
    menu.exec(mapToGlobal(position));
}

bool DialoguePrincipal::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type t = evenement->type();
    if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && premiereRemise(objet))
        PreTranslateMessage(static_cast<QKeyEvent *>(evenement));
    // Every key goes on to its control, commands included.
    return QDialog::eventFilter(objet, evenement);
}

void DialoguePrincipal::PreTranslateMessage(QKeyEvent *touche)
{
    if (touche->type() == QEvent::KeyRelease) {
        // A held key repeats as release and press pairs here; only a real
        // release arms the commands again.
        if (!touche->isAutoRepeat()) toucheTenue_ = false;
        return;
    }
    if (!(touche->modifiers() & Qt::AltModifier)) return;

    const int cle = touche->key();
    const bool pave = touche->modifiers() & Qt::KeypadModifier;
    const bool suivante = cle == Qt::Key_Down || (cle == Qt::Key_Plus && pave);
    const bool precedente = cle == Qt::Key_Up || (cle == Qt::Key_Minus && pave);
    const bool lire = cle == Qt::Key_Return || cle == Qt::Key_Enter;
    if (!toucheTenue_) {
        if (fichier_.estCharge() && (suivante || precedente)) {
            if (suivante)
                ligneSuivante();
            else
                lignePrecedente();
            toucheTenue_ = true;
        } else if (lire) {
            OnOK();
            toucheTenue_ = true;
        } else if (cle == Qt::Key_Left) {
            moteur_.stop();
            toucheTenue_ = true;
        }
    }
}

void DialoguePrincipal::done(int resultat)
{
    DestroyWindow();
    QDialog::done(resultat);
}

void DialoguePrincipal::DestroyWindow()
{
    moteur_.stop();
    fichier_.fermer();
}

} // namespace pupitre
