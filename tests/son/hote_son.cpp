// A host on the real sound device, through the whole request path: vocTexte
// with sound and WAVE output on, vocIndex and vocPosLec polled while it
// plays, and optionally vocStop in the middle. Reports what a host sees:
//
//   demarrage_ms    from vocTexte to the first frame heard
//   mots_vus        how many word indices were seen, counting down
//   arret_ms        how long vocStop took (with --arret)
//   entendus_a_l_arret   frames heard when vocStop was called
//
//   hote_son --donnees DIR --wave FICHIER [--arret MS] "texte"
//
// Exit status: 0 when the index counted down by ones to 0, vocPosLec only
// named offsets of words, and a stop returned in time; 2 when the device
// could not be opened; 1 otherwise.
#include "commun/marques_mots.h"
#include "interface/moteur.h"
#include "interface/vocane.h"
#include "son/peripherique_alsa.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int32_t ANNEAU = 10000;

std::atomic<vocane::PeripheriqueAlsa *> peripheriqueSuivi{nullptr};

std::unique_ptr<vocane::PeripheriqueSon> fabriquerSuivi()
{
    auto p = std::make_unique<vocane::PeripheriqueAlsa>();
    peripheriqueSuivi = p.get();
    return p;
}

double ms(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char **argv)
{
    std::string donnees, wave, texte;
    int arretMs = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--donnees" && i + 1 < argc)
            donnees = argv[++i];
        else if (a == "--wave" && i + 1 < argc)
            wave = argv[++i];
        else if (a == "--arret" && i + 1 < argc)
            arretMs = std::atoi(argv[++i]);
        else
            texte = a;
    }
    if (wave.empty() || texte.empty()) {
        std::fprintf(stderr, "usage: hote_son --donnees DIR --wave FILE [--arret MS] TEXT\n");
        return 1;
    }
    if (!vocane::peripheriqueDisponible()) {
        std::printf("peripherique=indisponible\n");
        return 2;
    }
    vocane::fixerFabriquePeripherique(fabriquerSuivi);
    vocane::demarrerMoteur(donnees.empty() ? nullptr : donnees.c_str());

    // The frame being heard, unwrapped, every millisecond.
    std::mutex verrou;
    int64_t total = 0;
    int32_t dernier = 0;
    Horloge::time_point premierSon = Horloge::time_point::max();
    std::atomic<bool> finEcoute{false};
    std::thread suivi([&] {
        while (!finEcoute) {
            vocane::PeripheriqueAlsa *p = peripheriqueSuivi.load();
            uint32_t octets = 0;
            if (p != nullptr && p->lireCurseur(octets) == vocane::ResultatSon::reussi) {
                const int32_t c = static_cast<int32_t>(octets / 2);
                std::lock_guard<std::mutex> g(verrou);
                int32_t pas = c - dernier;
                if (pas < -ANNEAU / 2) pas += ANNEAU;
                if (pas > 0) {
                    if (total == 0) premierSon = Horloge::now();
                    total += pas;
                    dernier = c;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    const Horloge::time_point debut = Horloge::now();
    vocTexte(texte.c_str(), -1, -1, -1, 0, -1, -1, 1, 1, wave.c_str());
    const int16_t nombreMots = vocane::moteur.partage.positions.nombre.load();
    std::set<int> positions;
    for (int k = 0; k < nombreMots; ++k) positions.insert(vocane::moteur.partage.positions.entree(k));

    bool succes = true;
    std::vector<int16_t> indices;
    double arretDureeMs = -1.0;
    int64_t entendusArret = 0;
    int16_t precedent = -1;
    for (;;) {
        const int16_t i = vocIndex();
        const short pos = vocPosLec();
        if (i != precedent) {
            indices.push_back(i);
            precedent = i;
        }
        if (i >= 1 && pos != -1 && positions.count(pos) == 0) {
            std::printf("erreur=vocPosLec %d is no word offset\n", pos);
            succes = false;
        }
        if (i == 0) break;
        if (arretMs >= 0 && Horloge::now() - debut >= std::chrono::milliseconds(arretMs)) {
            {
                std::lock_guard<std::mutex> g(verrou);
                entendusArret = total;
            }
            const Horloge::time_point t = Horloge::now();
            vocStop();
            arretDureeMs = ms(Horloge::now() - t);
            indices.push_back(vocIndex());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Horloge::time_point fin = Horloge::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    finEcoute = true;
    suivi.join();
    vocane::arreterMoteur();

    std::printf("mots=%d\n", nombreMots);
    if (premierSon == Horloge::time_point::max()) {
        std::printf("erreur=nothing was heard\n");
        return 1;
    }
    std::printf("demarrage_ms=%.1f\n", ms(premierSon - debut));
    std::printf("duree_ms=%.1f\n", ms(fin - debut));
    // After the worker's 1, the index shows the words being heard, from the
    // number of words down, each value once; a word shorter than the block
    // grain may be skipped. It ends at 0.
    int vus = 0;
    bool remonte = false; // the one rise allowed: from the worker's 1 to the first word heard
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const bool montee = k > 0 && indices[k] > indices[k - 1];
        if (montee && indices[k - 1] == 1 && !remonte) {
            remonte = true;
        } else if (montee) {
            std::printf("erreur=the index rose from %d to %d\n", indices[k - 1], indices[k]);
            succes = false;
        }
        if (indices[k] >= 1 && (remonte || k + 1 == indices.size())) ++vus;
    }
    if (indices.empty() || indices.back() != 0) {
        std::printf("erreur=the index did not end at 0\n");
        succes = false;
    }
    std::printf("mots_vus=%d\n", vus);
    if (arretMs < 0 && vus < nombreMots / 2) {
        std::printf("erreur=only %d of %d words were seen\n", vus, nombreMots);
        succes = false;
    }
    if (arretMs >= 0) {
        std::printf("arret_ms=%.1f\n", arretDureeMs);
        std::printf("entendus_a_l_arret=%lld\n", static_cast<long long>(entendusArret));
        if (arretDureeMs < 0 || arretDureeMs > 200.0) {
            std::printf("erreur=vocStop took %.1f ms\n", arretDureeMs);
            succes = false;
        }
    }
    return succes ? 0 : 1;
}
