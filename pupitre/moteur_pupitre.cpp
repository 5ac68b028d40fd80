/*
 * Binds the dialog's engine calls to libvocane3 and passes a request on field by field, in
 * vocTexte's argument order.
 */
#include "moteur_pupitre.h"

namespace pupitre {

MoteurPupitre moteurVocane() { return {&vocTexte, &vocIndex, &vocStop}; }

void envoyer(const MoteurPupitre &moteur, const Envoi &e)
{
    moteur.texte(e.texte.c_str(), e.volume, e.debit, e.hauteur, e.modePhonetique, e.modeBavard,
                 e.modeCompta, e.sortieSon, e.sortieWave, NOM_FICHIER_WAVE);
}

bool occupe(const MoteurPupitre &moteur) { return moteur.index() > 0; }

} // namespace pupitre
