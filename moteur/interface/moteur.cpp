#include "moteur.h"

#include "chemins.h"
#include "lecture.h"

#include <type_traits>

namespace vocane {

#ifndef _WIN32
// Linux unloads the library (and runs quitteVocane) during static
// destruction: the engine must be built at compile time and never destroyed.
static_assert(std::is_trivially_destructible_v<Moteur>, "the engine must survive static destruction at exit");
constinit Moteur moteur;
#else
// MinGW's mutexes are made and destroyed by functions. The DLL stays loaded
// until the process ends and runs nothing at that point, so the engine is
// built before DllMain and only destroyed once every other thread is gone.
Moteur moteur;
#endif

void demarrerMoteur(const char *dossierDonnees)
{
    if (moteur.demarre.exchange(true)) return;
    moteur.partage.fixerIndexMot(0);
    moteur.partage.fixerArret(0);
    Reglages &r = moteur.reglages;
    r.fixerVolume(10);
    r.fixerDebit(4);
    r.fixerHauteur(6);
    r.fixerModePhonetique(0);
    r.fixerModeBavard(0);
    r.fixerModeCompta(1);
    r.fixerSortieSon(1);
    r.fixerSortieWave(0);
    moteur.voix.chargerSegments(cheminDonnee("Baryto.seg", dossierDonnees).c_str());
    moteur.table.chargerTable(cheminDonnee("Vocane.tab", dossierDonnees).c_str());
}

void arreterMoteur()
{
    if (!moteur.demarre.exchange(false)) return;
    arreterLecture();
    moteur.table.liberer();
    moteur.voix.liberer();
}

} // namespace vocane
