// vocane: speaks French text from the command line, writes it to a WAVE
// file, or prints its pronunciation.
//
//   vocane "Bonjour tout le monde"
//   vocane -f livre.txt -w livre.wav
//   echo "Il est 17 h 42." | vocane --ipa -q
#include "api.h"
#include "decoupage.h"
#include "erreurs.h"
#include "flux.h"
#include "trace.h"

#include "generation/base_segments.h"
#include "interface/chemins.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "interface/reglages.h"
#include "phonetique/table_langue.h"
#include "phonetique/tampons.h"
#include "son/peripherique_son.h"
#include "son/wave.h"
#include "interface/vocane.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The signal that asked to stop (SIGINT or SIGTERM), or 0. The handler
// only stores it; the waits below poll it every few milliseconds.
volatile std::sig_atomic_t interrompu = 0;
extern "C" void surInterruption(int signal) { interrompu = signal; }

void intercepter(int signal)
{
    struct sigaction action {};
    action.sa_handler = surInterruption;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

int erreur(const std::string &message)
{
    std::cerr << "vocane : " << message << '\n';
    return 1;
}

bool lireTout(int fd, std::string &texte)
{
    char bloc[65536];
    for (;;) {
        const ssize_t n = read(fd, bloc, sizeof bloc);
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) texte.append(bloc, static_cast<std::size_t>(n));
    }
}

bool lisible(const std::string &chemin)
{
    std::FILE *f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// Waits for the engine to go idle; an interruption stops it at once, even
// with sound off, and the WAVE output keeps what was made.
bool attendreFin()
{
    while (vocIndex() > 0) {
        if (interrompu) {
            vocane::arreterLectureRapide();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !interrompu;
}

// A WAVE target that cannot be written is told before anything is made,
// and never left as it was: an old file there is a stale one. Opening for
// writing is the test (permissions alone say nothing for root); a file made
// by the test is removed at once, so a later failure leaves nothing behind.
// A device or a pipe is not opened here (a pipe would see its end of file):
// the writes will tell.
bool cibleInscriptible(const std::string &chemin, std::string &message)
{
    struct stat etat {};
    const bool existe = stat(chemin.c_str(), &etat) == 0;
    int numero = 0;
    if (existe && S_ISDIR(etat.st_mode)) {
        numero = EISDIR;
    } else if (!existe || S_ISREG(etat.st_mode)) {
        const int fd = open(chemin.c_str(), existe ? O_WRONLY : O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            numero = errno;
        } else {
            close(fd);
            if (!existe) unlink(chemin.c_str());
        }
    }
    if (numero == 0) return true;
    message = "impossible d'écrire " + chemin + " : " + vocane::outil::raisonSysteme(numero);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Vocane : synthèse de la parole en français.\n"
                 "Le texte vient des arguments, de -f FICHIER, ou de l'entrée standard.",
                 "vocane"};
    std::vector<std::string> mots;
    std::string fichier, wave, dossier;
    bool versSortie = false, muet = false, phonetique = false, phonemes = false, api = false, tracer = false;
    int volume = -1, debit = -1, hauteur = -1, bavard = -1, compta = -1;

    app.add_option("texte", mots, "Texte à dire");
    app.add_option("-f,--fichier", fichier, "Lire le texte dans FICHIER (- : entrée standard)");
    app.add_option("-w,--wave", wave, "Écrire la parole dans le fichier WAVE FICHIER (au lieu de la jouer)");
    app.add_flag("--stdout", versSortie, "Écrire la parole en WAVE sur la sortie standard");
    app.add_flag("-q,--muet", muet, "Ne rien jouer sur la carte son");
    app.add_option("--volume", volume, "Volume, de 0 à 15 (10)")->check(CLI::Range(0, 15));
    app.add_option("--debit", debit, "Débit, de -2 (lent) à 15 (rapide) (4)")->check(CLI::Range(-2, 15));
    app.add_option("--hauteur", hauteur, "Hauteur de la voix, de 0 à 15 (6)")->check(CLI::Range(0, 15));
    app.add_flag("--phonetique", phonetique, "Le texte est écrit dans l'alphabet phonétique de Vocane");
    app.add_option("--bavard", bavard, "Mode bavard : 0 non, 1 ponctuation et symboles lus, 2 allégé (0)");
    app.add_option("--compta", compta, "Mode compta : 1 les espaces groupent les chiffres (1 000 000), 0 non (1)");
    app.add_option("--donnees", dossier, "Dossier de Vocane.tab et Baryto.seg");
    app.add_flag("-x", phonemes, "Afficher la chaîne de phonèmes du texte (une ligne par demande)");
    app.add_flag("--ipa", api, "Afficher la prononciation en API, mots séparés par des espaces");
    app.add_flag("--trace", tracer, "Avec -x ou --ipa : afficher les règles appliquées (d'après Vocane.sym)");
    CLI11_PARSE(app, argc, argv);

    if (versSortie && !wave.empty()) return erreur("--stdout et -w s'excluent");
    if (versSortie && (phonemes || api)) return erreur("--stdout ne se combine pas avec -x ou --ipa");
    if (!wave.empty()) {
        std::string message;
        if (!cibleInscriptible(wave, message)) return erreur(message);
    }

    // The text of the arguments, or a descriptor read as the speech goes
    // (standard input is spoken line by line as it arrives).
    std::string texte;
    int entree = -1;
    if (!fichier.empty()) {
        entree = fichier == "-" ? 0 : open(fichier.c_str(), O_RDONLY);
        if (entree < 0) return erreur("impossible d'ouvrir " + fichier);
    } else if (!mots.empty()) {
        for (std::size_t i = 0; i < mots.size(); ++i) texte += (i ? " " : "") + mots[i];
    } else {
        entree = 0;
    }
    // -x and --ipa print the whole text before it is spoken: they read it first.
    if ((phonemes || api) && entree >= 0) {
        if (!lireTout(entree, texte))
            return erreur(entree == 0 ? std::string("lecture de l'entrée standard impossible") : "lecture impossible : " + fichier);
        entree = -1;
    }

    // Data files: a clear message rather than a silent engine.
    const char *d = dossier.empty() ? nullptr : dossier.c_str();
    for (const char *nom : {"Vocane.tab", "Baryto.seg"}) {
        const std::string chemin = vocane::cheminDonnee(nom, d);
        if (!lisible(chemin))
            return erreur(std::string("fichier de données introuvable : ") + nom +
                          (d ? " (dans " + dossier + ")" : std::string(" (dossier courant, dossier du programme, ") + VOCANE_DATADIR + ")"));
    }
    vocane::demarrerMoteur(d);
    if (!vocane::tableLangue.chargee())
        return erreur(vocane::cheminDonnee("Vocane.tab", d) + " refusé : " + vocane::tableLangue.raisonRefus());
    if (vocane::baseSegments.nombreSegments <= 0)
        return erreur(vocane::cheminDonnee("Baryto.seg", d) + " refusé : " + vocane::baseSegments.raisonRefus());

    intercepter(SIGINT);
    intercepter(SIGTERM);
    if (phonemes || api) {
        const std::vector<std::string> demandes = vocane::outil::decouper(texte);
        vocane::reglages.fixerModePhonetique(phonetique ? 1 : 0);
        vocane::reglages.fixerModeBavard(static_cast<int16_t>(bavard));
        vocane::reglages.fixerModeCompta(static_cast<int16_t>(compta));
        vocane::outil::Trace trace;
        if (tracer) {
            if (!trace.chargerSymboles(vocane::cheminDonnee("Vocane.sym", d)))
                std::cerr << "vocane : Vocane.sym introuvable, règles montrées par leur position\n";
            trace.suivre(std::cout);
        }
        for (const auto &demande : demandes) {
            uint8_t *marque = vocane::preparerTexte(demande.c_str());
            if (marque == nullptr) return erreur("mémoire insuffisante");
            vocane::traduire(marque, tracer ? &vocane::outil::Trace::observateur : nullptr, &trace);
            delete[] marque;
            const std::string chaine(reinterpret_cast<const char *>(vocane::tamponPhonemes));
            std::cout << (phonemes ? chaine : vocane::outil::enApi(chaine)) << '\n';
        }
        vocane::reglages.fixerIndexMot(-1);
        std::cout.flush();
    }

    // Like espeak-ng: a WAVE output replaces the sound device.
    const bool enWave = versSortie || !wave.empty();
    const bool son = !muet && !enWave;
    if (son && !vocane::peripheriqueDisponible()) {
        vocane::arreterMoteur();
        return erreur("le périphérique son ne s'ouvre pas (essayez -w FICHIER.wav, ou -q)");
    }
    int code = 0;
    vocane::outil::LecteurTexte lecteur = entree >= 0 ? vocane::outil::LecteurTexte(entree)
                                                      : vocane::outil::LecteurTexte(std::move(texte));
    if (enWave) {
        // Written as it is made, request after request, into one WAVE stream.
        const vocane::outil::ReglagesFlux r{volume, debit, hauteur, phonetique ? 1 : 0, bavard, compta};
        code = vocane::outil::ecrireEnFlux(lecteur, wave, r, interrompu);
        if (interrompu && code == 0) code = 128 + interrompu;
    } else if (son) {
        std::string demande;
        while (lecteur.suivant(demande)) {
            vocTexte(demande.c_str(), volume, debit, hauteur, phonetique ? 1 : 0, bavard, compta, 1, 0, nullptr);
            if (!attendreFin()) break;
        }
        if (lecteur.erreur() != 0)
            code = erreur("lecture du texte impossible : " + vocane::outil::raisonSysteme(lecteur.erreur()));
        if (interrompu && code == 0) code = 128 + interrompu;
    }
    vocane::arreterMoteur();
    return code;
}
