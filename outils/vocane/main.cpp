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
#include "fusion_wave.h"
#include "options.h"
#include "ssml.h"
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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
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

int mauvaisUsage(const std::string &message)
{
    std::cerr << "vocane : " << message << '\n';
    return 2;
}

bool lireTout(std::istream &in, std::string &texte)
{
    texte.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool lisible(const std::string &chemin)
{
    std::FILE *f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// A temporary WAVE file for one request of a long text.
std::string fichierTemporaire()
{
    const char *dossier = std::getenv("TMPDIR");
    std::string modele = std::string(dossier != nullptr && dossier[0] ? dossier : "/tmp") + "/vocane-XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back(0);
    const int fd = mkstemp(nom.data());
    if (fd < 0) return {};
    close(fd);
    return nom.data();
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

// The text of -f: a missing file, a folder or an unreadable one is told
// before anything is made.
bool lireFichier(const std::string &chemin, std::string &texte, std::string &message)
{
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) != 0) {
        message = "impossible de lire " + chemin + " : " +
                  (errno == ENOENT ? std::string("fichier introuvable") : vocane::outil::raisonSysteme(errno));
        return false;
    }
    if (S_ISDIR(etat.st_mode)) {
        message = "impossible de lire " + chemin + " : c'est un dossier";
        return false;
    }
    std::ifstream in(chemin, std::ios::binary);
    if (!in) {
        message = "impossible de lire " + chemin + " : " + vocane::outil::raisonSysteme(errno);
        return false;
    }
    if (!lireTout(in, texte)) {
        message = "lecture impossible : " + chemin;
        return false;
    }
    return true;
}

// One request of the engine and the settings it is spoken with.
using Demande = vocane::outil::Morceau;

// Removes an output file that failed, unless it is not a regular file
// (a device such as /dev/full stays).
void retirerSiFichier(const std::string &chemin)
{
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode)) std::remove(chemin.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    namespace outil = vocane::outil;
    const outil::Analyse analyse = outil::analyser(std::vector<std::string>(argv + 1, argv + argc));
    if (!analyse.erreur.empty()) return mauvaisUsage(analyse.erreur);
    for (const auto &a : analyse.avertissements) std::cerr << "vocane : attention : " << a << '\n';
    const outil::Options &o = analyse.options;
    if (o.aide) {
        std::cout << outil::texteAide();
        return 0;
    }
    if (o.version) {
        std::cout << "vocane " << VOCANE_VERSION << '\n';
        return 0;
    }
    if (o.listeVoix) {
        std::cout << outil::listeVoix(o.filtreVoix);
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

    std::string texte;
    if (!o.fichier.empty()) {
        if (o.fichier == "-") {
            if (!lireTout(std::cin, texte)) return erreur("lecture de l'entrée standard impossible");
        } else {
            std::string message;
            if (!lireFichier(o.fichier, texte, message)) return erreur(message);
        }
    } else if (!o.mots.empty()) {
        for (std::size_t i = 0; i < o.mots.size(); ++i) texte += (i ? " " : "") + o.mots[i];
    } else if (!lireTout(std::cin, texte)) {
        return erreur("lecture de l'entrée standard impossible");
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

    // The pieces of the text and their settings: every request names all
    // three, since the engine keeps a setting from one request to the next.
    Demande base;
    base.volume = o.volume != -1 ? o.volume : vocane::reglages.volume();
    base.debit = o.debit != -1 ? o.debit : vocane::reglages.debit();
    base.hauteur = o.hauteur != -1 ? o.hauteur : vocane::reglages.hauteur();
    std::vector<Demande> morceaux;
    if (o.ssml) {
        std::vector<std::string> avertissements;
        morceaux = outil::lireSsml(texte, base, avertissements);
        for (const auto &a : avertissements) std::cerr << "vocane : attention : " << a << '\n';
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
    for (const auto &m : morceaux) {
        for (auto &morceau : outil::decouper(m.texte, taille)) {
            Demande dm = m;
            dm.texte = std::move(morceau);
            demandes.push_back(std::move(dm));
        }
    }

    intercepter(SIGINT);
    intercepter(SIGTERM);

    if (phonemes || api) {
        vocane::reglages.fixerModePhonetique(phonetique ? 1 : 0);
        vocane::reglages.fixerModeBavard(static_cast<int16_t>(bavard));
        vocane::reglages.fixerModeCompta(static_cast<int16_t>(compta));
        const bool tracer = o.tracer;
        std::array<uint8_t, 256> codes{};
        for (int c = 0; c < 256; ++c)
            codes[static_cast<std::size_t>(c)] =
                vocane::tableLangue.codePhonetique(vocane::tableLangue.plierCaractere(static_cast<uint8_t>(c)));
        // With a sentence melody, phonetic input writes its pause codes for . ? ! ;
        if (vocane::tableLangue.annexe.melodie()) {
            const vocane::PausesMelodie p = vocane::tableLangue.annexe.pausesMelodie();
            const int pauses[4] = {p.phrase, p.question, p.exclamation, p.virgule};
            for (int k = 0; k < 4; ++k) {
                uint8_t &code = codes[static_cast<uint8_t>(".?!;"[k])];
                if (code == 254) code = static_cast<uint8_t>(pauses[k]);
            }
        }
        vocane::outil::Trace trace;
        if (tracer) {
            if (!trace.chargerSymboles(vocane::cheminDonnee("Vocane.sym", d)))
                std::cerr << "vocane : Vocane.sym introuvable, règles montrées par leur position\n";
            trace.suivre(std::cout);
        }
        for (const auto &demande : demandes) {
            uint8_t *marque = vocane::preparerTexte(demande.texte.c_str());
            if (marque == nullptr) return erreur("mémoire insuffisante");
            vocane::traduire(marque, tracer ? &vocane::outil::Trace::observateur : nullptr, &trace);
            delete[] marque;
            const std::string chaine(reinterpret_cast<const char *>(vocane::tamponPhonemes));
            std::cout << (phonemes ? vocane::outil::enAlphabet(chaine, codes) : vocane::outil::enApi(chaine)) << '\n';
        }
        vocane::reglages.fixerIndexMot(-1);
        std::cout.flush();
    }

    // Like espeak-ng: a WAVE output replaces the sound device.
    const bool enWave = versSortie || !wave.empty();
    const bool son = !o.muet && !enWave;
    if (son && !vocane::peripheriqueDisponible()) {
        vocane::arreterMoteur();
        return erreur("le périphérique son ne s'ouvre pas (essayez -w FICHIER.wav, ou -q)");
    }
    int code = 0;
    if (son || enWave) {
        // One request goes straight to the file (or standard output); a long
        // text is spoken request after request into temporary files joined
        // at the end. An interruption keeps what was made.
        const bool parties = enWave && (demandes.size() != 1 || decoupe);
        std::vector<std::string> temporaires;
        bool echec = false;
        for (const auto &demande : demandes) {
            std::string nom = wave;
            if (parties) {
                nom = fichierTemporaire();
                if (nom.empty()) {
                    code = erreur("impossible de créer un fichier temporaire");
                    echec = true;
                    break;
                }
                temporaires.push_back(nom);
            }
            vocTexte(demande.texte.c_str(), demande.volume, demande.debit, demande.hauteur, phonetique ? 1 : 0, bavard, compta,
                     son ? 1 : 0, enWave ? 1 : 0, nom.empty() ? nullptr : nom.c_str());
            const bool fini = attendreFin();
            if (enWave && vocane::echecWave() != vocane::EchecWave::aucun) {
                const vocane::EchecWave e = vocane::echecWave();
                struct stat etat {};
                const bool supprime = !nom.empty() && stat(nom.c_str(), &etat) != 0;
                code = erreur(vocane::outil::messageEchecWave(e, vocane::erreurSystemeWave(),
                                                              parties ? "un fichier temporaire (" + nom + ")" : wave,
                                                              supprime));
                // A stream that stopped at 4 GiB is whole: it is kept (and
                // the join stops there too).
                echec = e != vocane::EchecWave::taille;
                break;
            }
            if (!fini) break;
        }
        // An empty text still makes one (empty) WAVE; --split makes one file
        // per so many minutes.
        std::vector<std::vector<std::string>> groupes{temporaires};
        if (decoupe && !temporaires.empty()) groupes = vocane::outil::grouperParDuree(temporaires, o.minutesParFichier * 60.0);
        for (std::size_t g = 0; parties && !echec && g < groupes.size(); ++g) {
            const std::string cible = decoupe ? vocane::outil::nomDecoupe(o.wave, static_cast<int>(g) + 1) : wave;
            std::string message;
            std::FILE *sortie = versSortie ? stdout : std::fopen(cible.c_str(), "wb");
            if (sortie == nullptr) {
                code = erreur("impossible de créer " + cible + " : " + vocane::outil::raisonSysteme(errno));
                break;
            }
            const vocane::outil::Fusion f = vocane::outil::fusionnerWave(groupes[g], sortie, message);
            bool ferme = true;
            if (sortie != stdout) ferme = std::fclose(sortie) == 0;
            if (f != vocane::outil::Fusion::reussie) {
                code = erreur(message + (versSortie ? "" : " (" + cible + ")"));
                if (f == vocane::outil::Fusion::echec && !versSortie) retirerSiFichier(cible);
                echec = true;
            } else if (!ferme) {
                code = erreur("écriture impossible dans " + cible + " : " + vocane::outil::raisonSysteme(errno));
                retirerSiFichier(cible);
                echec = true;
            }
        }
        for (const auto &t : temporaires) std::remove(t.c_str());
        if (interrompu && code == 0) code = 128 + interrompu;
    }
    vocane::arreterMoteur();
    return code;
}
