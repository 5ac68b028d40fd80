// vocane: speaks French text from the command line, writes it to a WAVE
// file, or prints its pronunciation.
//
//   vocane "Bonjour tout le monde"
//   vocane -f livre.txt -w livre.wav
//   echo "Il est 17 h 42." | vocane --ipa -q
//
// Exit: 0 success, 1 failure, 2 misuse (an option or a value), 128 + the
// signal that stopped it.
#include "alphabet.h"
#include "api.h"
#include "decoupage.h"
#include "erreurs.h"
#include "flux.h"
#include "options.h"
#include "ssml.h"
#include "trace.h"

#include "commun/tampons.h"
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "interface/chemins.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "interface/vocane.h"
#include "son/peripherique_son.h"
#include "son/wave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The signal that asked to stop (SIGINT or SIGTERM), or 0. The handler
// only stores it; the waits below poll it every few milliseconds.
volatile std::sig_atomic_t interrompu = 0;
extern "C" void surInterruption(int signal)
{
    interrompu = signal;
}

void intercepter(int signal)
{
    struct sigaction action {};
    action.sa_handler = surInterruption;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

int erreur(const std::string &message)
{
    vocane::outil::signaler(message);
    return 1;
}

int mauvaisUsage(const std::string &message)
{
    vocane::outil::signaler(message);
    return 2;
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

// The text of -f, opened: a missing file, a folder or an unreadable one is
// told before anything is made. Answers the descriptor, or -1.
int ouvrirFichier(const std::string &chemin, std::string &message)
{
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) != 0) {
        message = "impossible de lire " + chemin + " : " +
                  (errno == ENOENT ? std::string("fichier introuvable") : vocane::outil::raisonSysteme(errno));
        return -1;
    }
    if (S_ISDIR(etat.st_mode)) {
        message = "impossible de lire " + chemin + " : c'est un dossier";
        return -1;
    }
    const int fd = open(chemin.c_str(), O_RDONLY);
    if (fd < 0) message = "impossible de lire " + chemin + " : " + vocane::outil::raisonSysteme(errno);
    return fd;
}

// One request of the engine and the settings it is spoken with.
using Demande = vocane::outil::Morceau;

} // namespace

int main(int argc, char **argv)
{
    namespace outil = vocane::outil;
    const outil::Analyse analyse = outil::analyser(std::vector<std::string>(argv + 1, argv + argc));
    if (!analyse.erreur.empty()) return mauvaisUsage(analyse.erreur);
    for (const auto &a : analyse.avertissements) outil::signaler("attention : " + a);
    const outil::Options &o = analyse.options;
    if (o.aide) {
        outil::ecrire(stdout, outil::texteAide());
        return 0;
    }
    if (o.version) {
        outil::ecrire(stdout, "vocane " VOCANE_VERSION "\n");
        return 0;
    }
    if (o.listeVoix) {
        outil::ecrire(stdout, outil::listeVoix(o.filtreVoix));
        return 0;
    }
    const bool versSortie = o.versSortie, phonetique = o.phonetique, phonemes = o.phonemes, api = o.api;
    const int bavard = o.bavard, compta = o.compta;
    const std::string &dossier = o.dossier;
    const bool decoupe = o.minutesParFichier > 0;
    // With --split the first file is the one checked.
    const std::string wave = o.wave.empty() || !decoupe ? o.wave : outil::nomDecoupe(o.wave, 1);
    if (!wave.empty()) {
        std::string message;
        if (!cibleInscriptible(wave, message)) return erreur(message);
    }

    // The text of the arguments, or a descriptor: a plain text is read and
    // spoken as it comes (standard input line by line as it arrives); SSML,
    // capitals spoken apart, -x and --ipa need the whole text first.
    std::string texte;
    int entree = -1;
    if (!o.fichier.empty()) {
        std::string message;
        entree = o.fichier == "-" ? 0 : ouvrirFichier(o.fichier, message);
        if (entree < 0) return erreur(message);
    } else if (!o.mots.empty()) {
        for (std::size_t i = 0; i < o.mots.size(); ++i) texte += (i ? " " : "") + o.mots[i];
    } else {
        entree = 0;
    }
    const bool entier = o.ssml || o.majuscules > 0 || phonemes || api;
    if (entier && entree >= 0) {
        if (!lireTout(entree, texte))
            return erreur(entree == 0 ? std::string("lecture de l'entrée standard impossible")
                                      : "lecture impossible : " + o.fichier);
        entree = -1;
    }

    // Data files: a clear message rather than a silent engine.
    const char *d = dossier.empty() ? nullptr : dossier.c_str();
    for (const char *nom : {"Vocane.tab", "Baryto.seg"}) {
        const std::string chemin = vocane::cheminDonnee(nom, d);
        if (!lisible(chemin))
            return erreur(std::string("fichier de données introuvable : ") + nom +
                          (d ? " (dans " + dossier + ")"
                             : std::string(" (dossier courant, dossier du programme, share/vocane de son préfixe, ") +
                                   VOCANE_DATADIR + ")"));
    }
    vocane::demarrerMoteur(d);
    if (!vocane::moteur.table.chargee())
        return erreur(vocane::cheminDonnee("Vocane.tab", d) + " refusé : " + vocane::moteur.table.raisonRefus());
    if (vocane::moteur.voix.nombreSegments <= 0)
        return erreur(vocane::cheminDonnee("Baryto.seg", d) + " refusé : " + vocane::moteur.voix.raisonRefus());

    // The pieces of the text and their settings: every request names all
    // three, since the engine keeps a setting from one request to the next.
    Demande base;
    base.volume = o.volume != -1 ? o.volume : vocane::moteur.reglages.volume();
    base.debit = o.debit != -1 ? o.debit : vocane::moteur.reglages.debit();
    base.hauteur = o.hauteur != -1 ? o.hauteur : vocane::moteur.reglages.hauteur();
    std::vector<Demande> morceaux;
    if (o.ssml) {
        std::vector<std::string> avertissements;
        morceaux = outil::lireSsml(texte, base, avertissements);
        for (const auto &a : avertissements) outil::signaler("attention : " + a);
    } else {
        base.texte = texte;
        morceaux.push_back(base);
    }
    if (o.majuscules == 2) {
        for (auto &m : morceaux) m.texte = outil::annoncerMajuscules(m.texte);
    } else if (o.majuscules > 0) {
        // No sound of its own for a capital: a rise of the voice instead.
        std::vector<Demande> leves;
        for (const auto &m : morceaux)
            for (auto &l : outil::leverMajuscules(m, o.majuscules == 1 ? 3 : std::min(o.majuscules, 20) / 4 + 2))
                leves.push_back(std::move(l));
        morceaux = std::move(leves);
    }
    // --split cuts at sentences, so that a file ends near its length.
    const std::size_t taille = decoupe ? 300 : outil::TAILLE_DEMANDE;
    std::vector<Demande> demandes;
    if (entier) {
        for (const auto &m : morceaux) {
            for (auto &morceau : outil::decouper(m.texte, taille)) {
                Demande dm = m;
                dm.texte = std::move(morceau);
                demandes.push_back(std::move(dm));
            }
        }
    }
    // The requests, one at a time: those made above, or the pieces of a
    // plain text as they are read, with the settings of the command line.
    outil::LecteurTexte lecteur =
        entree >= 0 ? outil::LecteurTexte(entree, taille) : outil::LecteurTexte(entier ? std::string() : texte, taille);
    std::size_t suivante = 0;
    const outil::SourceDemandes source = [&](Demande &prochaine) {
        if (entier) {
            if (suivante == demandes.size()) return false;
            prochaine = demandes[suivante++];
            return true;
        }
        prochaine = base;
        return lecteur.suivant(prochaine.texte);
    };

    intercepter(SIGINT);
    intercepter(SIGTERM);

    if (phonemes || api) {
        vocane::moteur.reglages.fixerModePhonetique(phonetique ? 1 : 0);
        vocane::moteur.reglages.fixerModeBavard(static_cast<int16_t>(bavard));
        vocane::moteur.reglages.fixerModeCompta(static_cast<int16_t>(compta));
        const bool tracer = o.tracer;
        std::array<uint8_t, 256> codes{};
        for (int c = 0; c < 256; ++c)
            codes[static_cast<std::size_t>(c)] =
                vocane::moteur.table.codePhonetique(vocane::moteur.table.plierCaractere(static_cast<uint8_t>(c)));
        // With a sentence melody, phonetic input writes its pause codes for . ? ! ;
        if (vocane::moteur.table.annexe.melodie()) {
            const vocane::PausesMelodie p = vocane::moteur.table.annexe.pausesMelodie();
            const int pauses[4] = {p.phrase, p.question, p.exclamation, p.virgule};
            for (int k = 0; k < 4; ++k) {
                uint8_t &code = codes[static_cast<uint8_t>(".?!;"[k])];
                if (code == 254) code = static_cast<uint8_t>(pauses[k]);
            }
        }
        vocane::outil::Trace trace;
        if (tracer) {
            if (!trace.chargerSymboles(vocane::cheminDonnee("Vocane.sym", d)))
                outil::signaler("Vocane.sym introuvable, règles montrées par leur position");
            trace.suivre(stdout);
        }
        vocane::TamponsEnonce tampons = vocane::allouerTampons();
        if (!tampons) return erreur("mémoire insuffisante");
        for (const auto &demande : demandes) {
            uint8_t *marque = vocane::preparerTexte(demande.texte.c_str());
            if (marque == nullptr) return erreur("mémoire insuffisante");
            vocane::traduire(marque, vocane::moteur.reglages, *tampons,
                             tracer ? &vocane::outil::Trace::observateur : nullptr, &trace);
            delete[] marque;
            const std::string chaine(reinterpret_cast<const char *>(tampons->phonemes));
            outil::ecrire(stdout, (phonemes ? outil::enAlphabet(chaine, codes) : outil::enApi(chaine)) + '\n');
        }
        vocane::moteur.partage.fixerIndexMot(-1);
        std::fflush(stdout);
    }

    // Like espeak-ng: a WAVE output replaces the sound device.
    const bool enWave = versSortie || !wave.empty();
    const bool son = !o.muet && !enWave;
    if (son && !vocane::peripheriqueDisponible()) {
        vocane::arreterMoteur();
        return erreur("le périphérique son ne s'ouvre pas (essayez -w FICHIER.wav, ou -q)");
    }
    int code = 0;
    if (enWave) {
        // Written as it is made, request after request, into one WAVE stream
        // (or one per so many minutes with --split). An interruption keeps
        // what was made.
        const outil::ReglagesFlux r{phonetique ? 1 : 0, bavard, compta};
        code = outil::ecrireEnFlux(source, versSortie ? std::string() : o.wave, r, interrompu,
                                   decoupe ? o.minutesParFichier * 60.0 : 0.0);
    } else if (son) {
        Demande demande;
        while (source(demande)) {
            vocTexte(demande.texte.c_str(), demande.volume, demande.debit, demande.hauteur, phonetique ? 1 : 0, bavard,
                     compta, 1, 0, nullptr);
            if (!attendreFin()) break;
        }
    }
    if (lecteur.erreur() != 0 && code == 0)
        code = erreur("lecture du texte impossible : " + outil::raisonSysteme(lecteur.erreur()));
    if (interrompu && code == 0) code = 128 + interrompu;
    vocane::arreterMoteur();
    return code;
}
