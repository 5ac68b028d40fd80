// vocane: speaks French text from the command line, writes it to a WAVE
// file, or prints its pronunciation.
//
//   vocane "Bonjour tout le monde"
//   vocane -f livre.txt -w livre.wav
//   echo "Il est 17 h 42." | vocane --ipa -q
#include "api.h"
#include "decoupage.h"
#include "fusion_wave.h"
#include "trace.h"

#include "generation/base_segments.h"
#include "interface/chemins.h"
#include "interface/lecture.h"
#include "interface/moteur.h"
#include "interface/reglages.h"
#include "phonetique/table_langue.h"
#include "phonetique/tampons.h"
#include "son/peripherique_son.h"
#include "interface/vocane.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <chrono>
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

volatile std::sig_atomic_t interrompu = 0;
extern "C" void surInterruption(int) { interrompu = 1; }

int erreur(const std::string &message)
{
    std::cerr << "vocane : " << message << '\n';
    return 1;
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

// Waits for the engine to go idle; an interruption stops it.
bool attendreFin()
{
    while (vocIndex() > 0) {
        if (interrompu) {
            vocStop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !interrompu;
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

    std::string texte;
    if (!fichier.empty()) {
        if (fichier == "-") {
            if (!lireTout(std::cin, texte)) return erreur("lecture de l'entrée standard impossible");
        } else {
            std::ifstream in(fichier, std::ios::binary);
            if (!in) return erreur("impossible d'ouvrir " + fichier);
            if (!lireTout(in, texte)) return erreur("lecture impossible : " + fichier);
        }
    } else if (!mots.empty()) {
        for (std::size_t i = 0; i < mots.size(); ++i) texte += (i ? " " : "") + mots[i];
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

    std::signal(SIGINT, surInterruption);
    std::signal(SIGTERM, surInterruption);
    const std::vector<std::string> demandes = vocane::outil::decouper(texte);

    if (phonemes || api) {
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
    if (son || enWave) {
        // One request goes straight to the file (or standard output); a long
        // text is spoken request after request into temporary files joined
        // at the end.
        const bool parties = enWave && demandes.size() > 1;
        std::vector<std::string> temporaires;
        for (const auto &demande : demandes) {
            std::string nom = wave;
            if (parties) {
                nom = fichierTemporaire();
                if (nom.empty()) return erreur("impossible de créer un fichier temporaire");
                temporaires.push_back(nom);
            }
            vocTexte(demande.c_str(), volume, debit, hauteur, phonetique ? 1 : 0, bavard, compta,
                     son ? 1 : 0, enWave ? 1 : 0, nom.empty() ? nullptr : nom.c_str());
            if (!attendreFin()) {
                code = 130;
                break;
            }
        }
        if (parties && code == 0) {
            std::string message;
            std::FILE *sortie = versSortie ? stdout : std::fopen(wave.c_str(), "wb");
            if (sortie == nullptr) code = erreur("impossible de créer " + wave);
            else if (!vocane::outil::fusionnerWave(temporaires, sortie, message)) code = erreur(message);
            if (sortie != nullptr && sortie != stdout) std::fclose(sortie);
        }
        for (const auto &t : temporaires) std::remove(t.c_str());
        if (enWave && !versSortie && parties == false && code == 0 && !lisible(wave))
            code = erreur("impossible d'écrire " + wave);
    }
    vocane::arreterMoteur();
    return code;
}
