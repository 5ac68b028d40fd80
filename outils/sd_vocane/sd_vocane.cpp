// sd_vocane: Vocane as an output module of speech-dispatcher.
//
// The server starts the module with the path of its configuration file and
// talks to it on standard input and output, line by line: INIT, then SET,
// AUDIO, LOGLEVEL, DEBUG, LIST VOICES, SPEAK, CHAR, KEY, SOUND_ICON, STOP,
// PAUSE and QUIT. A message arrives as SSML; its <mark/>s come back as
// index marks (700), between begin (701) and end (702), stop (703) or
// pause (704) events. When the server plays the audio itself
// (audio_output_method=server), the samples go back to it in 705 AUDIO
// blocks as the engine makes them; otherwise the engine plays them on the
// sound device.
//
// Settings map onto Vocane's scales, each piecewise linear around the
// server's 0 and Vocane's default, every step reachable:
//   rate   -100..0..100 -> debit -2, 0, 1 .. 4 .. 15 (-1 is not a step)
//   pitch  -100..0..100 -> hauteur 0 .. 6 .. 15
//   volume -100..0..100 -> volume 0 .. 10 .. 15
//   punctuation_mode none -> bavard 0, some and most -> 2, all -> 1
//   cap_let_recogn spell or icon: a capital letter said alone is announced
//   spelling_mode on: the text is said character by character
#include "ssml.h"

#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "interface/vocane.h"
#include "interface/vocane_echantillons.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using vocane::sd::Marque;

std::mutex verrouSortie; // replies and events, whole lines at a time

void envoyer(const std::string &lignes)
{
    std::lock_guard<std::mutex> garde(verrouSortie);
    std::fwrite(lignes.data(), 1, lignes.size(), stdout);
    std::fflush(stdout);
}

// One line of the server, without its line feed; false at the end.
bool lireLigne(std::string &ligne)
{
    ligne.clear();
    int c;
    while ((c = std::getchar()) != EOF) {
        if (c == '\n') return true;
        ligne += static_cast<char>(c);
    }
    return !ligne.empty();
}

// The settings as the server last gave them.
struct Reglages {
    int debit = 4, hauteur = 6, volume = 10, bavard = 0;
    bool epeler = false, majuscules = false;
    bool audioServeur = false;
};
Reglages reglages;

int echelle(int v, int bas, int milieu, int haut)
{
    v = std::clamp(v, -100, 100);
    const double x = v <= 0 ? milieu + (milieu - bas) * v / 100.0 : milieu + (haut - milieu) * v / 100.0;
    return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5);
}

int debitDe(int rate)
{
    // Steps -2, 0, 1, ..., 15 as indexes 0..16; the default 4 is index 5.
    const int i = echelle(rate, 0, 5, 16);
    return i == 0 ? -2 : i - 1;
}

bool reglerUn(const std::string &nom, const std::string &valeur)
{
    char *fin = nullptr;
    const long n = std::strtol(valeur.c_str(), &fin, 10);
    const bool nombre = fin != valeur.c_str() && *fin == 0;
    if (nom == "rate") {
        if (!nombre) return false;
        reglages.debit = debitDe(static_cast<int>(n));
    } else if (nom == "pitch") {
        if (!nombre) return false;
        reglages.hauteur = echelle(static_cast<int>(n), 0, 6, 15);
    } else if (nom == "volume") {
        if (!nombre) return false;
        reglages.volume = echelle(static_cast<int>(n), 0, 10, 15);
    } else if (nom == "punctuation_mode") {
        if (valeur == "none")
            reglages.bavard = 0;
        else if (valeur == "some" || valeur == "most")
            reglages.bavard = 2;
        else if (valeur == "all")
            reglages.bavard = 1;
        else
            return false;
    } else if (nom == "spelling_mode") {
        reglages.epeler = valeur == "on";
    } else if (nom == "cap_let_recogn") {
        reglages.majuscules = valeur == "spell" || valeur == "icon";
    }
    // language, voice, synthesis_voice, pitch_range...: one French voice.
    return true;
}

// Reads "name=value" lines up to "."; false when one was refused.
bool lireParametres(bool (*regler)(const std::string &, const std::string &), bool &fin)
{
    bool bon = true;
    std::string ligne;
    fin = false;
    while (lireLigne(ligne)) {
        if (ligne == ".") return bon;
        const auto egal = ligne.find('=');
        if (egal == std::string::npos || !regler(ligne.substr(0, egal), ligne.substr(egal + 1))) bon = false;
    }
    fin = true;
    return false;
}

bool reglerAudio(const std::string &nom, const std::string &valeur)
{
    if (nom == "audio_output_method") reglages.audioServeur = valeur == "server";
    return true;
}

// ---- Speaking -------------------------------------------------------------

// The message being spoken, shared with the engine's speaking thread.
struct Message {
    std::vector<Marque> marques;
    std::size_t prochaine = 0; // next mark to report
    std::size_t decalage = 0;  // offset of the current piece in the text
    bool audioServeur = false;
};

void envoyerMarque(const std::string &nom)
{
    envoyer("700-" + nom + "\n700 INDEX MARK\n");
}

void envoyerAudio(const short *e, int n)
{
    std::string s = "705-bits=16\n705-num_channels=1\n705-sample_rate=10000\n705-num_samples=" + std::to_string(n) +
                    "\n705-big_endian=0\n705-AUDIO";
    s += '\0';
    const char *o = reinterpret_cast<const char *>(e);
    for (int k = 0; k < 2 * n; ++k) {
        // The line ends the block: a line feed, and the escape byte
        // itself, are escaped (0x7D, then the byte with its bit 5 flipped).
        if (o[k] == '\n' || o[k] == 0x7D) {
            s += static_cast<char>(0x7D);
            s += static_cast<char>(o[k] ^ 0x20);
        } else {
            s += o[k];
        }
    }
    s += "\n705 AUDIO\n";
    envoyer(s);
}

int VOCANE_APPEL recevoir(const VocEchEvenement *e, void *contexte)
{
    Message &m = *static_cast<Message *>(contexte);
    if (e->genre == VOC_ECH_MOT) {
        // Marks placed before this word are reached now.
        const std::size_t o = m.decalage + static_cast<std::size_t>(e->octet);
        while (m.prochaine < m.marques.size() && m.marques[m.prochaine].position <= o)
            envoyerMarque(m.marques[m.prochaine++].nom);
    } else if (e->genre == VOC_ECH_BLOC && m.audioServeur) {
        envoyerAudio(e->echantillons, e->nombre);
    }
    return 0;
}

std::mutex verrouParole;
std::condition_variable signalParole;
bool messageEnAttente = false;
bool quitter = false;
std::string texteEnAttente;
std::vector<Marque> marquesEnAttente;
std::atomic<int> interruption{0}; // 0, or 703 (stop) / 704 (pause) asked
std::atomic<bool> occupe{false};  // a message is being spoken

// The piece of `texte` from `debut`: at most one request, cut at a blank.
std::size_t finMorceau(const std::string &texte, std::size_t debut)
{
    constexpr std::size_t TAILLE = 9000;
    if (texte.size() - debut <= TAILLE) return texte.size();
    std::size_t i = debut + TAILLE;
    while (i > debut && texte[i] != ' ' && texte[i] != '\n') --i;
    if (i == debut) {
        i = debut + TAILLE;
        while (i > debut && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) --i;
    }
    return i;
}

// Plays one piece on the sound device and reports marks as their words are
// heard; false when interrupted.
bool jouerSurPeripherique(const std::string &morceau, Message &m)
{
    vocTexte(morceau.c_str(), reglages.volume, reglages.debit, reglages.hauteur, 0, reglages.bavard, 1, 1, 0, nullptr);
    while (vocIndex() > 0) {
        if (interruption.load() != 0) {
            vocStop();
            return false;
        }
        const int o = vocPosLec();
        if (o >= 0)
            while (m.prochaine < m.marques.size() && m.marques[m.prochaine].position <= m.decalage + o)
                envoyerMarque(m.marques[m.prochaine++].nom);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void dire(const std::string &texte, std::vector<Marque> marques)
{
    Message m;
    m.marques = std::move(marques);
    m.audioServeur = reglages.audioServeur;
    envoyer("701 BEGIN\n");
    bool interrompu = false;
    for (std::size_t debut = 0; debut < texte.size() && !interrompu && interruption.load() == 0;) {
        const std::size_t fin = finMorceau(texte, debut);
        const std::string morceau = texte.substr(debut, fin - debut);
        m.decalage = debut;
        if (morceau.find_first_not_of(" \n\t") != std::string::npos) {
            if (m.audioServeur) {
                vocEchTexte(morceau.c_str(), reglages.volume, reglages.debit, reglages.hauteur, 0, reglages.bavard, 1,
                            recevoir, &m);
                vocEchAttendre();
            } else {
                interrompu = !jouerSurPeripherique(morceau, m);
            }
        }
        interrompu = interrompu || interruption.load() != 0;
        debut = fin;
    }
    occupe = false;
    const int cause = interruption.exchange(0);
    if (cause == 0) {
        while (m.prochaine < m.marques.size()) envoyerMarque(m.marques[m.prochaine++].nom);
        envoyer("702 END\n");
    } else {
        envoyer(cause == 704 ? "704 PAUSE\n" : "703 STOP\n");
    }
}

// The speaking thread of the module: one message at a time.
void parole()
{
    std::unique_lock<std::mutex> verrou(verrouParole);
    for (;;) {
        signalParole.wait(verrou, [] { return messageEnAttente || quitter; });
        if (quitter) return;
        messageEnAttente = false;
        occupe = true;
        const std::string texte = std::move(texteEnAttente);
        std::vector<Marque> marques = std::move(marquesEnAttente);
        verrou.unlock();
        dire(texte, std::move(marques));
        verrou.lock();
    }
}

// SPEAK, CHAR, KEY, SOUND_ICON: the message up to ".", then it is spoken.
void parler(const std::string &genre, bool &fin)
{
    envoyer("202 OK RECEIVING MESSAGE\n");
    std::string donnees, ligne;
    bool premiere = true;
    fin = true;
    while (lireLigne(ligne)) {
        if (ligne == ".") {
            fin = false;
            break;
        }
        if (!ligne.empty() && ligne[0] == '.') ligne.erase(0, 1); // ".." stands for "."
        if (!premiere) donnees += '\n';
        donnees += ligne;
        premiere = false;
    }
    if (fin) return;

    std::string texte;
    std::vector<Marque> marques;
    if (genre == "SPEAK") {
        vocane::sd::lireSsml(donnees, texte, marques);
        if (reglages.epeler) texte = vocane::sd::epeler(texte);
    } else if (genre == "CHAR") {
        texte = donnees == "space" ? std::string("espace") : donnees;
        if (reglages.majuscules && vocane::sd::majuscule(texte)) texte = "majuscule " + texte;
    } else if (genre == "KEY") {
        texte = vocane::sd::nomTouche(donnees);
    } else {
        texte.clear(); // sound icons: Vocane has none; begin and end only
    }
    envoyer("200 OK SPEAKING\n");
    {
        std::lock_guard<std::mutex> garde(verrouParole);
        texteEnAttente = std::move(texte);
        marquesEnAttente = std::move(marques);
        messageEnAttente = true;
    }
    signalParole.notify_one();
}

// STOP or PAUSE: a message not yet begun is dropped; one being spoken
// stops within a pitch period and reports `cause`.
void interrompre(int cause)
{
    {
        std::lock_guard<std::mutex> garde(verrouParole);
        messageEnAttente = false;
    }
    if (!occupe.load()) return;
    interruption.store(cause);
    vocEchStop();
}

bool lireConfiguration(const char *chemin, std::string &donnees)
{
    std::ifstream in(chemin);
    std::string ligne;
    while (std::getline(in, ligne)) {
        const auto debut = ligne.find_first_not_of(" \t");
        if (debut == std::string::npos || ligne[debut] == '#') continue;
        if (ligne.compare(debut, 13, "VocaneDonnees") == 0) {
            auto v = ligne.substr(debut + 13);
            v.erase(0, v.find_first_not_of(" \t\""));
            v.erase(v.find_last_not_of(" \t\"\r") + 1);
            donnees = v;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::string donnees;
    if (argc > 1) lireConfiguration(argv[1], donnees);

    std::string ligne;
    if (!lireLigne(ligne) || ligne != "INIT") return 3;
    vocane::demarrerMoteur(donnees.empty() ? nullptr : donnees.c_str());
    vocane::moteur.partage.fixerIndexMot(-1);
    vocane::moteur.reglages.fixerSortieSon(0);
    if (!vocane::moteur.table.chargee() || vocane::moteur.voix.nombreSegments <= 0) {
        envoyer("399-Vocane.tab ou Baryto.seg introuvable ou refusé\n399 ERR CANT INIT MODULE\n");
        return 1;
    }
    envoyer("299-Vocane prêt\n299 OK LOADED SUCCESSFULLY\n");

    std::thread fil(parole);
    bool fin = false;
    while (!fin && lireLigne(ligne)) {
        if (ligne == "SPEAK" || ligne == "CHAR" || ligne == "KEY" || ligne == "SOUND_ICON") {
            parler(ligne, fin);
        } else if (ligne == "STOP") {
            interrompre(703);
        } else if (ligne == "PAUSE") {
            interrompre(704);
        } else if (ligne == "SET") {
            envoyer("207 OK RECEIVING SETTINGS\n");
            const bool bon = lireParametres(reglerUn, fin);
            if (!fin) envoyer(bon ? "203 OK SETTINGS RECEIVED\n" : "303 ERROR INVALID PARAMETER OR VALUE\n");
        } else if (ligne == "AUDIO") {
            envoyer("207 OK RECEIVING AUDIO SETTINGS\n");
            const bool bon = lireParametres(reglerAudio, fin);
            if (!fin) envoyer(bon ? "203 OK AUDIO INITIALIZED\n" : "303 ERROR INVALID PARAMETER OR VALUE\n");
        } else if (ligne == "LOGLEVEL") {
            envoyer("207 OK RECEIVING LOGLEVEL SETTINGS\n");
            lireParametres([](const std::string &, const std::string &) { return true; }, fin);
            if (!fin) envoyer("203 OK LOGLEVEL SET\n");
        } else if (ligne.rfind("DEBUG", 0) == 0) {
            envoyer(ligne.find("OFF") != std::string::npos ? "200 OK DEBUGGING OFF\n" : "200 OK DEBUGGING ON\n");
        } else if (ligne == "LIST VOICES") {
            envoyer("200-vocane\tfr\tnone\n200 OK VOICE LIST SENT\n");
        } else if (ligne == "QUIT") {
            interrompre(703);
            envoyer("210 OK QUIT\n");
            break;
        } else {
            envoyer("300 ERR UNKNOWN COMMAND\n");
        }
    }
    interrompre(703);
    {
        std::lock_guard<std::mutex> garde(verrouParole);
        quitter = true;
    }
    signalParole.notify_one();
    fil.join();
    vocane::arreterMoteur();
    return 0;
}
