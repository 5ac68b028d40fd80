#include "dialogue_principal.h"

#include "dialogue_apropos.h"
#include "gabarits.h"
#include "icone.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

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

// A number field as wide as "-000" in its own font, so that it follows the
// desktop's font size instead of holding a width in pixels.
class ChampNombre : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override { return ajuster(QLineEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return ajuster(QLineEdit::sizeHint()); }

private:
    // The toolkit sizes a line edit for 17 'x'; keep its frame and margins.
    QSize ajuster(QSize taille) const
    {
        const QFontMetrics m = fontMetrics();
        taille.setWidth(taille.width() - 17 * m.horizontalAdvance(QLatin1Char('x')) +
                        m.horizontalAdvance(QStringLiteral("-000")));
        return taille;
    }
};

// What a control does, for screen readers and as its tooltip. Its name is
// its own text, or for a field its label's, set with the name.
void decrire(QWidget *w, const char *nom, const char *description)
{
    if (nom != nullptr) w->setAccessibleName(QString::fromUtf8(nom));
    w->setAccessibleDescription(QString::fromUtf8(description));
    w->setToolTip(w->accessibleDescription());
}

} // namespace

DialoguePrincipal::DialoguePrincipal(const MoteurPupitre &moteur, QWidget *parent)
    : QDialog(parent), choisirFichier(ouvrirFichierTexte), moteur_(moteur), icone_(iconePupitre())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Pupitre"));
    construireControles();
    // The text box opens empty, its placeholder saying what to type.
    champs_.texteSaisi.clear();
    versControles();

    connect(texte_, &QPlainTextEdit::textChanged, this, &DialoguePrincipal::majDonnees);
    for (QLineEdit *e : {volume_, debit_, hauteur_})
        connect(e, &QLineEdit::textChanged, this, &DialoguePrincipal::majDonnees);
    for (QCheckBox *c : {bavard_, compta_, phonetique_, sortieSon_, sortieWave_})
        connect(c, &QCheckBox::clicked, this, &DialoguePrincipal::majDonnees);
    connect(boutonLire_, &QPushButton::clicked, this, &DialoguePrincipal::OnOK);
    connect(boutonQuitter_, &QPushButton::clicked, this, &QDialog::reject);
    connect(boutonFichier_, &QPushButton::clicked, this, &DialoguePrincipal::OnFichier);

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

void DialoguePrincipal::construireControles()
{
    // Created in reading order, top to bottom and left to right: it is the
    // order of the accessibility tree and of the Tab key. Each field follows
    // its label, the label's '&' marking the Alt key that reaches it. No
    // font and no size are set: the desktop's apply.
    auto *libelleTexte = new QLabel(QString::fromUtf8("&Texte à lire :"), this);
    libelleTexte->setObjectName(QStringLiteral("libelleTexte"));
    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(QStringLiteral("texteSaisi"));
    texte_->setPlaceholderText(QString::fromUtf8(TEXTE_INVITE));
    texte_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Enter inserts a line; Tab moves to the next control.
    texte_->setTabChangesFocus(true);
    libelleTexte->setBuddy(texte_);
    decrire(texte_, "Texte à lire",
            "Entrée ajoute une ligne. Alt+Entrée lit le texte, Alt+Gauche arrête la lecture. "
            "Avec un fichier ouvert, Alt+Bas lit la ligne suivante, Alt+Haut la précédente.");

    const auto champ = [this](const char *libelle, const char *nomObjet, const char *nomLibelle,
                              const char *nom, const char *description) {
        auto *l = new QLabel(QString::fromUtf8(libelle), this);
        l->setObjectName(QString::fromLatin1(nomLibelle));
        auto *e = new ChampNombre(this);
        e->setObjectName(QString::fromLatin1(nomObjet));
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        l->setBuddy(e);
        decrire(e, nom, description);
        return std::pair{l, static_cast<QLineEdit *>(e)};
    };
    const auto [libelleVolume, volume] =
        champ("&Volume :", "champVolume", "libelleVolume", "Volume",
              "De 0 à 15. -1 garde le volume en cours.");
    const auto [libelleDebit, debit] =
        champ("&Débit :", "champDebit", "libelleDebit", "Débit",
              "De -2, lent, à 15, rapide. -1 garde le débit en cours.");
    const auto [libelleHauteur, hauteur] =
        champ("&Hauteur :", "champHauteur", "libelleHauteur", "Hauteur",
              "De 0, grave, à 15, aigu. -1 garde la hauteur en cours.");
    volume_ = volume;
    debit_ = debit;
    hauteur_ = hauteur;

    const auto cases = [this](const char *texte, const char *nomObjet, const char *description) {
        auto *c = new QCheckBox(QString::fromUtf8(texte), this);
        c->setObjectName(QString::fromLatin1(nomObjet));
        decrire(c, nullptr, description);
        return c;
    };
    bavard_ = cases("mode &bavard", "caseBavard", "Lit aussi la ponctuation et les symboles.");
    compta_ = cases("mode &compta", "caseCompta",
                    "Les espaces groupent les chiffres : 1 000 000 est un seul nombre.");
    phonetique_ = cases("&phonétique", "casePhonetique",
                        "Le texte est écrit dans l'alphabet phonétique de Vocane.");
    sortieSon_ = cases("sortie &son", "caseSortieSon", "Joue la parole sur la carte son.");
    sortieWave_ = cases("sortie &wave", "caseSortieWave",
                        "Écrit aussi la parole dans le fichier essai.wav du dossier courant.");

    const auto bouton = [this](const char *texte, const char *nomObjet, const char *description) {
        auto *b = new QPushButton(QString::fromUtf8(texte), this);
        b->setObjectName(QString::fromLatin1(nomObjet));
        b->setAutoDefault(true);
        decrire(b, nullptr, description);
        return b;
    };
    boutonLire_ = bouton("&Lire", "lire", "Lit le texte avec ces réglages (Alt+Entrée).");
    boutonLire_->setDefault(true);
    boutonFichier_ = bouton("&Fichier...", "fichier",
                            "Ouvre un fichier texte et lit sa première ligne ; Alt+Bas et "
                            "Alt+Haut passent aux lignes suivantes et précédentes.");
    boutonQuitter_ = bouton("&Quitter", "quitter", "Ferme Pupitre (Échap).");

    auto *touches = new QLabel(QString::fromUtf8(
                                   "Alt+Entrée : lire      Alt+Gauche : arrêter      F1 : à propos\n"
                                   "Fichier ouvert : Alt+Bas ou Alt+Plus (pavé) : ligne suivante, "
                                   "Alt+Haut ou Alt+Moins (pavé) : ligne précédente"),
                               this);
    touches->setObjectName(QStringLiteral("libelleTouches"));
    touches->setWordWrap(true);

    auto *reglages = new QHBoxLayout;
    for (auto [l, e] : {std::pair{libelleVolume, volume}, {libelleDebit, debit}, {libelleHauteur, hauteur}}) {
        reglages->addWidget(l);
        reglages->addWidget(e);
        reglages->addSpacing(fontMetrics().averageCharWidth() * 2);
    }
    reglages->addStretch(1);

    auto *grille = new QGridLayout;
    grille->addWidget(bavard_, 0, 0);
    grille->addWidget(compta_, 0, 1);
    grille->addWidget(phonetique_, 0, 2);
    grille->addWidget(sortieSon_, 1, 0);
    grille->addWidget(sortieWave_, 1, 1);
    grille->setColumnStretch(3, 1);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(boutonLire_);
    boutons->addWidget(boutonFichier_);
    boutons->addStretch(1);
    boutons->addWidget(boutonQuitter_);

    auto *page = new QVBoxLayout(this);
    page->addWidget(libelleTexte);
    page->addWidget(texte_, 1);
    page->addLayout(reglages);
    page->addLayout(grille);
    page->addLayout(boutons);
    page->addWidget(touches);

    // Room for a few lines of text at the desktop's font size.
    const QFontMetrics m = fontMetrics();
    texte_->setMinimumHeight(m.lineSpacing() * 4);
    resize(m.averageCharWidth() * 80, sizeHint().height());

    QWidget *precedent = texte_;
    for (QWidget *w : std::initializer_list<QWidget *>{volume_, debit_, hauteur_, bavard_, compta_,
                                                       phonetique_, sortieSon_, sortieWave_,
                                                       boutonLire_, boutonFichier_, boutonQuitter_}) {
        QWidget::setTabOrder(precedent, w);
        precedent = w;
    }
    // The keyboard starts in the text box.
    texte_->setFocus();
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
