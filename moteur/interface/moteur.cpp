#include "moteur.h"

#include "chemins.h"
#include "texte/conversion_utf8.h"
#include "donnees/base_segments.h"
#include "lecture.h"
#include "donnees/table_langue.h"
#include "commun/reglages.h"

#include <atomic>

namespace vocane {

namespace {
std::atomic<bool> demarre{false};
}

void demarrerMoteur(const char *dossierDonnees)
{
    if (demarre.exchange(true)) return;
    remplirTablesConversion();
    // The three locks are plain mutexes that exist as long as the library.
    reglages.fixerIndexMot(0);
    reglages.fixerArret(0);
    reglages.fixerVolume(10);
    reglages.fixerDebit(4);
    reglages.fixerHauteur(6);
    reglages.fixerModePhonetique(0);
    reglages.fixerModeBavard(0);
    reglages.fixerModeCompta(1);
    reglages.fixerSortieSon(1);
    reglages.fixerSortieWave(0);
    baseSegments.chargerSegments(cheminDonnee("Baryto.seg", dossierDonnees).c_str());
    tableLangue.chargerTable(cheminDonnee("Vocane.tab", dossierDonnees).c_str());
}

void arreterMoteur()
{
    if (!demarre.exchange(false)) return;
    arreterLecture();
    reglages.fixerNomFichierWave(nullptr);
    tableLangue.liberer();
    baseSegments.liberer();
}

} // namespace vocane
