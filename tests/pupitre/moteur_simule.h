// A stand-in for the three engine functions the dialog calls: it records
// every call and says it is busy for a set number of vocIndex polls.
#ifndef PUPITRE_TESTS_MOTEUR_SIMULE_H
#define PUPITRE_TESTS_MOTEUR_SIMULE_H

#include "moteur_pupitre.h"

#include <functional>
#include <string>
#include <vector>

namespace pupitre::essai {

struct AppelTexte {
    std::string texte;
    std::vector<int> reglages; // volume .. sortieWave, in the call's order
    std::string nomFichierWave;
    int sondagesOccupes; // polls of vocIndex that found the engine busy just before
    bool moteurLibre;    // the poll just before this call found it idle
};

struct MoteurSimule {
    std::vector<AppelTexte> appels;
    int arrets = 0;
    int occupeRestant = 0;      // polls left that answer "busy"
    int occupeParTexte = 0;     // polls a text keeps the engine busy
    int sondagesOccupes = 0;
    bool dernierSondageLibre = true;
    std::function<void()> aChaqueTexte; // runs inside each vocTexte

    void remettre(int occupeAuDepart, int parTexte)
    {
        *this = MoteurSimule{};
        occupeRestant = occupeAuDepart;
        occupeParTexte = parTexte;
    }
};

extern MoteurSimule moteurSimule;

// The stand-in, in the dialog's engine shape.
MoteurPupitre moteurEssai();

} // namespace pupitre::essai

#endif
