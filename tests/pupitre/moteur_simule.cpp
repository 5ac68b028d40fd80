/*
 * Three free functions, all acting on the global moteurSimule, play the engine: texte logs each
 * call and restarts the busy countdown, index spends that countdown one poll at a time, and stop
 * clears it. moteurEssai bundles them for the dialog.
 */
#include "moteur_simule.h"

namespace pupitre::essai {

MoteurSimule moteurSimule;

namespace {

void VOCANE_APPEL texte(const char *t, int volume, int debit, int hauteur, int phonetique,
                        int bavard, int compta, int son, int wave, const char *nom)
{
    MoteurSimule &m = moteurSimule;
    m.appels.push_back({t != nullptr ? t : "",
                        {volume, debit, hauteur, phonetique, bavard, compta, son, wave},
                        nom != nullptr ? nom : "",
                        m.sondagesOccupes,
                        m.dernierSondageLibre});
    // Reset after logging, so each call's count covers only the polls since the previous text.
    m.sondagesOccupes = 0;
    m.occupeRestant = m.occupeParTexte;
    if (m.aChaqueTexte) m.aChaqueTexte();
}

short VOCANE_APPEL index()
{
    MoteurSimule &m = moteurSimule;
    const bool occupe = m.occupeRestant > 0;
    if (occupe) {
        --m.occupeRestant;
        ++m.sondagesOccupes;
    }
    m.dernierSondageLibre = !occupe;
    return occupe ? 1 : 0;
}

void VOCANE_APPEL stop()
{
    ++moteurSimule.arrets;
    moteurSimule.occupeRestant = 0;
}

} // namespace

MoteurPupitre moteurEssai() { return {&texte, &index, &stop}; }

} // namespace pupitre::essai
