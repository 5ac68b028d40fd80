// The dialog driven as a user would, offscreen: start-up, typing, the
// buttons, Enter and Escape, the Alt commands with their held-key rule, the
// file lines, the About box; then the real engine writing "essai.wav".
#include "dialogue_principal.h"
#include "fichiers_essai.h"
#include "gabarits.h"
#include "moteur_simule.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <fstream>
#include <thread>

using namespace pupitre;
using namespace pupitre::essai;

namespace {

const std::vector<int> DEMARRAGE{10, 5, 6, 0, 1, 1, 1, 0};

// Presses or releases a key on the control that has the keyboard, as the
// window system would deliver it.
void touche(QEvent::Type type, int cle, Qt::KeyboardModifiers mod, bool repetition = false)
{
    QWidget *cible = QApplication::focusWidget();
    QVERIFY(cible != nullptr);
    // The text the window system gives these keys.
    const QString texte = cle == Qt::Key_Return || cle == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent e(type, cle, mod, texte, repetition);
    QApplication::sendEvent(cible, &e);
}

void alt(int cle, Qt::KeyboardModifiers plus = Qt::NoModifier)
{
    touche(QEvent::KeyPress, cle, Qt::AltModifier | plus);
    touche(QEvent::KeyRelease, cle, Qt::AltModifier | plus);
}

// Types `texte` into the control that has the keyboard, one key per
// character, accents included.
void taper(const QString &texte)
{
    for (QChar c : texte) {
        QWidget *cible = QApplication::focusWidget();
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &relache);
    }
}

template <class T> T *controle(QWidget *d, const char *nom)
{
    return d->findChild<T *>(QString::fromLatin1(nom));
}

std::string dernierTexte() { return moteurSimule.appels.empty() ? "" : moteurSimule.appels.back().texte; }

// Waits, at most 30 s, for the real engine to be idle.
bool attendreVocane()
{
    for (int i = 0; i < 3000 && vocIndex() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return vocIndex() <= 0;
}

} // namespace

class TestDialogue : public QObject {
    Q_OBJECT

    std::unique_ptr<DialoguePrincipal> d;

    // A shown dialog on the stand-in engine, start-up spoken, the text box
    // holding the keyboard.
    void ouvrir()
    {
        moteurSimule.remettre(3, 2);
        d = std::make_unique<DialoguePrincipal>(moteurEssai());
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        controle<QWidget>(d.get(), "texteSaisi")->setFocus();
        moteurSimule.appels.clear();
    }

private slots:
    void cleanup() { d.reset(); }

    void description()
    {
        moteurSimule.remettre(0, 0);
        DialoguePrincipal dlg(moteurEssai());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pupitre"));
        // Tab order is reading order, the text box first; labels are no
        // tab stops.
        const QStringList attendu{"texteSaisi", "champVolume", "champDebit", "champHauteur",
                                  "caseBavard", "caseCompta", "casePhonetique", "caseSortieSon",
                                  "caseSortieWave", "lire", "fichier", "quitter"};
        QStringList ordre;
        QWidget *w = controle<QWidget>(&dlg, "texteSaisi");
        do {
            if (w->parentWidget() == &dlg && (w->focusPolicy() & Qt::TabFocus)) ordre << w->objectName();
            w = w->nextInFocusChain();
        } while (w != controle<QWidget>(&dlg, "texteSaisi") && ordre.size() < 40);
        QCOMPARE(ordre, attendu);
        // Every control is named for a screen reader; each field by its
        // label, whose '&' reaches it with Alt.
        for (const QString &nom : attendu) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(controle<QWidget>(&dlg, qPrintable(nom)));
            QVERIFY2(a != nullptr && !a->text(QAccessible::Name).isEmpty(), qPrintable(nom));
        }
        const std::pair<const char *, const char *> libelles[] = {
            {"libelleTexte", "texteSaisi"}, {"libelleVolume", "champVolume"},
            {"libelleDebit", "champDebit"}, {"libelleHauteur", "champHauteur"}};
        for (const auto &[libelle, champ] : libelles) {
            auto *l = controle<QLabel>(&dlg, libelle);
            QCOMPARE(l->buddy(), controle<QWidget>(&dlg, champ));
            QVERIFY2(l->text().contains(u'&'), libelle);
        }
        QVERIFY(controle<QPushButton>(&dlg, "lire")->isDefault());
        QCOMPARE(controle<QPushButton>(&dlg, "lire")->text(), QStringLiteral("&Lire"));
        QCOMPARE(controle<QLabel>(&dlg, "libelleDebit")->text(), QString::fromUtf8("&Débit :"));
        QCOMPARE(controle<QCheckBox>(&dlg, "casePhonetique")->text(), QString::fromUtf8("&phonétique"));
        QVERIFY(controle<QLabel>(&dlg, "libelleTouches")->text().contains(QStringLiteral("Alt+Entrée")));
        // Initial values: an empty text box that says what to type.
        auto *texte = controle<QPlainTextEdit>(&dlg, "texteSaisi");
        QCOMPARE(texte->toPlainText(), QString());
        QCOMPARE(texte->placeholderText(), QStringLiteral("Tapez le texte ici."));
        QCOMPARE(dlg.champs().texteSaisi, std::string());
        QCOMPARE(controle<QLineEdit>(&dlg, "champVolume")->text(), QStringLiteral("10"));
        QCOMPARE(controle<QLineEdit>(&dlg, "champDebit")->text(), QStringLiteral("4"));
        QCOMPARE(controle<QLineEdit>(&dlg, "champHauteur")->text(), QStringLiteral("6"));
        QCOMPARE((std::array{controle<QCheckBox>(&dlg, "caseBavard")->isChecked(),
                             controle<QCheckBox>(&dlg, "caseCompta")->isChecked(),
                             controle<QCheckBox>(&dlg, "casePhonetique")->isChecked(),
                             controle<QCheckBox>(&dlg, "caseSortieSon")->isChecked(),
                             controle<QCheckBox>(&dlg, "caseSortieWave")->isChecked()}),
                 (std::array{false, true, false, true, false}));
        // Nothing is spoken before the dialog is shown.
        QVERIFY(moteurSimule.appels.empty());
    }

    // Shown, the keyboard is in the text box; the layout follows the
    // application's font instead of a fixed size.
    void focusEtPolice()
    {
        moteurSimule.remettre(0, 0);
        {
            DialoguePrincipal dlg(moteurEssai());
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            QCOMPARE(QApplication::focusWidget(), controle<QWidget>(&dlg, "texteSaisi"));
            QCOMPARE(dlg.font().pointSizeF(), QApplication::font().pointSizeF());
        }
        // The height of "Lire" and the width of a number field, at a font.
        const auto tailles = [](const QFont &police) {
            QApplication::setFont(police);
            DialoguePrincipal dlg(moteurEssai());
            return std::pair{controle<QWidget>(&dlg, "lire")->sizeHint().height(),
                             controle<QWidget>(&dlg, "champVolume")->sizeHint().width()};
        };
        const QFont avant = QApplication::font();
        QFont grande = avant;
        grande.setPointSizeF(avant.pointSizeF() * 2);
        const auto [lireNormal, volumeNormal] = tailles(avant);
        const auto [lireGrand, volumeGrand] = tailles(grande);
        QApplication::setFont(avant);
        QVERIFY(lireGrand > lireNormal);
        QVERIFY(volumeGrand > volumeNormal);
    }

    void demarrage()
    {
        moteurSimule.remettre(3, 2);
        bool visibleAuxAppels = false;
        d = std::make_unique<DialoguePrincipal>(moteurEssai());
        moteurSimule.aChaqueTexte = [&] { visibleAuxAppels = visibleAuxAppels || d->isVisible(); };
        d->show();
        const auto &a = moteurSimule.appels;
        QCOMPARE(a.size(), std::size_t{2});
        QCOMPARE(a[0].texte, std::string("coucou c'est moi"));
        QCOMPARE(a[1].texte, std::string("c'est encore moi"));
        // Each phrase once the engine is idle: the greeting, then the first.
        QCOMPARE(a[0].sondagesOccupes, 3);
        QCOMPARE(a[1].sondagesOccupes, 2);
        QVERIFY(a[0].moteurLibre && a[1].moteurLibre);
        for (const AppelTexte &x : a) {
            QCOMPARE(x.reglages, DEMARRAGE);
            QCOMPARE(x.nomFichierWave, std::string("essai.wav"));
        }
        // Shown while the second phrase still plays.
        QVERIFY(!visibleAuxAppels);
        QVERIFY(d->isVisible());
        QCOMPARE(moteurSimule.occupeRestant, 2);
    }

    void lireAvecLesReglages()
    {
        ouvrir();
        auto *texte = controle<QPlainTextEdit>(d.get(), "texteSaisi");
        texte->selectAll();
        taper(QString::fromUtf8("Un été"));
        controle<QLineEdit>(d.get(), "champVolume")->setFocus();
        controle<QLineEdit>(d.get(), "champVolume")->selectAll();
        taper(QStringLiteral("12"));
        QTest::mouseClick(controle<QCheckBox>(d.get(), "caseBavard"), Qt::LeftButton);
        QTest::mouseClick(controle<QCheckBox>(d.get(), "caseSortieSon"), Qt::LeftButton);
        QTest::mouseClick(controle<QCheckBox>(d.get(), "caseSortieWave"), Qt::LeftButton);
        QTest::mouseClick(controle<QPushButton>(d.get(), "lire"), Qt::LeftButton);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{1});
        QCOMPARE(dernierTexte(), std::string("Un \xC3\xA9t\xC3\xA9"));
        QCOMPARE(moteurSimule.appels.back().reglages, (std::vector<int>{12, 4, 6, 0, 1, 1, 0, 1}));
        QCOMPARE(moteurSimule.appels.back().nomFichierWave, std::string("essai.wav"));
        QCOMPARE(d->texteEnvoye(), std::string("Un \xC3\xA9t\xC3\xA9"));
        // Lire again restarts with the current text; the dialog stays open.
        QTest::mouseClick(controle<QPushButton>(d.get(), "lire"), Qt::LeftButton);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{2});
        QVERIFY(d->isVisible());
    }

    void entreeEtEchap()
    {
        ouvrir();
        // Enter in the text box is a new line; elsewhere it speaks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(moteurSimule.appels.empty());
        QVERIFY(d->champs().texteSaisi.find('\n') != std::string::npos);
        controle<QWidget>(d.get(), "caseCompta")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{1});
        QVERIFY(d->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(moteurSimule.arrets, 1);
    }

    void quitter()
    {
        ouvrir();
        QTest::mouseClick(controle<QPushButton>(d.get(), "quitter"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(moteurSimule.arrets, 1);
    }

    void altEntreeUneFoisParAppui()
    {
        ouvrir();
        const std::string avant = d->champs().texteSaisi;
        touche(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        touche(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{1});
        QVERIFY(d->toucheTenue());
        // The held key repeats: release and press marked as repeats.
        for (int i = 0; i < 3; ++i) {
            touche(QEvent::KeyRelease, Qt::Key_Return, Qt::AltModifier, true);
            touche(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier, true);
        }
        QCOMPARE(moteurSimule.appels.size(), std::size_t{1});
        // While the key is held, Lire does nothing either.
        QTest::mouseClick(controle<QPushButton>(d.get(), "lire"), Qt::LeftButton);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{1});
        // Releasing arms it again; Alt is still held.
        touche(QEvent::KeyRelease, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(!d->toucheTenue());
        touche(QEvent::KeyPress, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        QCOMPARE(moteurSimule.appels.size(), std::size_t{2});
        touche(QEvent::KeyRelease, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        // Alt and Enter never became a new line in the text box.
        QCOMPARE(d->champs().texteSaisi, avant);
    }

    void altGaucheArrete()
    {
        ouvrir();
        alt(Qt::Key_Left);
        QCOMPARE(moteurSimule.arrets, 1);
        QVERIFY(moteurSimule.appels.empty());
        // Without a file, the line commands do nothing.
        alt(Qt::Key_Down);
        alt(Qt::Key_Plus, Qt::KeypadModifier);
        alt(Qt::Key_Up);
        QVERIFY(moteurSimule.appels.empty());
        // Down without Alt is no command.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(moteurSimule.appels.empty());
    }

    void lignesDuFichier()
    {
        DossierEssai dossier;
        // Windows line ends, a Windows-1252 line and a UTF-8 line, in a
        // folder whose path is longer than 99 characters.
        const std::string chemin = dossier.ecrire(std::string(50, 'd') + "/" + std::string(50, 'e') + "/l.txt",
                                                  "un\r\nd\xE9j\xE0\r\nl\xC3\xA0 fin\r\n");
        QVERIFY(chemin.size() > 99);
        ouvrir();
        d->choisirFichier = [&](QWidget *) { return QString::fromStdString(chemin); };
        QTest::mouseClick(controle<QPushButton>(d.get(), "fichier"), Qt::LeftButton);
        QCOMPARE(dernierTexte(), std::string("un"));
        QCOMPARE(controle<QPlainTextEdit>(d.get(), "texteSaisi")->toPlainText(), QStringLiteral("un"));
        QCOMPARE(d->fichierTexte().nombreLignes(), 3L);
        controle<QWidget>(d.get(), "texteSaisi")->setFocus();

        alt(Qt::Key_Down);
        QCOMPARE(dernierTexte(), std::string("d\xC3\xA9j\xC3\xA0"));
        QCOMPARE(controle<QPlainTextEdit>(d.get(), "texteSaisi")->toPlainText(), QString::fromUtf8("déjà"));
        alt(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(dernierTexte(), std::string("l\xC3\xA0 fin"));
        // The last line again.
        alt(Qt::Key_Down);
        QCOMPARE(dernierTexte(), std::string("l\xC3\xA0 fin"));
        QCOMPARE(moteurSimule.appels.size(), std::size_t{4});
        alt(Qt::Key_Up);
        alt(Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(dernierTexte(), std::string("un"));
        // The first line again.
        alt(Qt::Key_Up);
        QCOMPARE(dernierTexte(), std::string("un"));
        QCOMPARE(moteurSimule.appels.size(), std::size_t{7});
        // A held key steps one line only.
        touche(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
        touche(QEvent::KeyRelease, Qt::Key_Down, Qt::AltModifier, true);
        touche(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier, true);
        touche(QEvent::KeyRelease, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(d->fichierTexte().ligneCourante(), 1L);
        for (const AppelTexte &a : moteurSimule.appels)
            QCOMPARE(a.reglages, (std::vector<int>{10, 4, 6, 0, 0, 1, 1, 0}));

        // Cancelling the next file dialog leaves no file loaded.
        d->choisirFichier = [](QWidget *) { return QString(); };
        QTest::mouseClick(controle<QPushButton>(d.get(), "fichier"), Qt::LeftButton);
        QVERIFY(!d->fichierTexte().estCharge());
        const std::size_t appels = moteurSimule.appels.size();
        alt(Qt::Key_Down);
        alt(Qt::Key_Up);
        QCOMPARE(moteurSimule.appels.size(), appels);
    }

    void texteLongEnvoyeEntier()
    {
        ouvrir();
        const QString long1500 = QString(1500, QChar(u'\u00E9'));
        controle<QPlainTextEdit>(d.get(), "texteSaisi")->setPlainText(long1500);
        QTest::mouseClick(controle<QPushButton>(d.get(), "lire"), Qt::LeftButton);
        QCOMPARE(dernierTexte(), long1500.toStdString());
    }

    void aPropos_data()
    {
        QTest::addColumn<bool>("parMenu");
        QTest::newRow("F1") << false;
        QTest::newRow("menu contextuel") << true;
    }

    void aPropos()
    {
        QFETCH(bool, parMenu);
        ouvrir();
        QString titre, version;
        bool ferme = false;
        // The About box is modal: look at it and close it from a timer.
        const auto fermerAPropos = [&] {
            QWidget *a = QApplication::activeModalWidget();
            if (a == nullptr || a == d.get()) return;
            titre = a->windowTitle();
            version = controle<QLabel>(a, "version")->text();
            QTest::mouseClick(controle<QPushButton>(a, "ok"), Qt::LeftButton);
            ferme = true;
        };
        QTimer minuteur;
        bool menuVu = false;
        connect(&minuteur, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu != nullptr && !menuVu) {
                menuVu = true;
                QCOMPARE(menu->actions().size(), 1);
                QCOMPARE(menu->actions().first()->text(), QString::fromUtf8(TEXTE_APROPOS));
                menu->setActiveAction(menu->actions().first());
                // Chosen from outside this timer, which cannot fire again
                // while the About box it opens runs inside it.
                QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
            } else if (menu == nullptr && !ferme) {
                fermerAPropos();
            }
        });
        minuteur.start(20);
        if (parMenu)
            emit d->customContextMenuRequested(QPoint(5, 5));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(ferme);
        QCOMPARE(titre, QStringLiteral("A propos de Pupitre"));
        QCOMPARE(version, QStringLiteral("Pupitre version 1.0"));
        QVERIFY(d->isVisible());
    }

    // The real engine: with "sortie wave" ticked, each request goes to
    // "essai.wav" in the current folder.
    void moteurReelEcritEssaiWav()
    {
        DossierEssai dossier;
        const QString ici = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QString::fromStdString(dossier.chemin().string())));
        const std::string lignes = dossier.ecrire("l.txt", "un\ndeux trois quatre cinq six sept\n");
        {
            DialoguePrincipal dlg; // vocTexte, vocIndex and vocStop of libvocane3
            dlg.show();
            QVERIFY(attendreVocane());
            QTest::mouseClick(controle<QCheckBox>(&dlg, "caseSortieSon"), Qt::LeftButton);
            QTest::mouseClick(controle<QCheckBox>(&dlg, "caseSortieWave"), Qt::LeftButton);
            dlg.choisirFichier = [&](QWidget *) { return QString::fromStdString(lignes); };
            QTest::mouseClick(controle<QPushButton>(&dlg, "fichier"), Qt::LeftButton);
            QVERIFY(attendreVocane());
            const auto courte = std::filesystem::file_size(dossier.chemin() / "essai.wav");
            std::filesystem::remove(dossier.chemin() / "essai.wav");
            dlg.ligneSuivante();
            QVERIFY(attendreVocane());
            std::ifstream wav(dossier.chemin() / "essai.wav", std::ios::binary);
            char entete[44] = {};
            QVERIFY(wav.read(entete, 44).good());
            QCOMPARE(std::string(entete, 4), std::string("RIFF"));
            QCOMPARE(std::string(entete + 8, 8), std::string("WAVEfmt "));
            const auto longue = std::filesystem::file_size(dossier.chemin() / "essai.wav");
            // With the data files the longer line makes the longer file;
            // a silent engine writes the header alone each time.
            QVERIFY(longue > courte || (longue == 44 && courte == 44));
            dlg.reject();
            QCOMPARE(vocIndex(), short{0});
        }
        QDir::setCurrent(ici);
    }
};

QTEST_MAIN(TestDialogue)
#include "test_dialogue.moc"
