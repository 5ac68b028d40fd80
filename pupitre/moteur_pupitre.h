// The three engine functions the dialog calls, reached through pointers so
// that a test can watch the calls; the program uses the library's own.
#ifndef PUPITRE_MOTEUR_PUPITRE_H
#define PUPITRE_MOTEUR_PUPITRE_H

#include "envoi.h"
#include "vocane.h"

namespace pupitre {

struct MoteurPupitre {
    decltype(&vocTexte) texte;
    decltype(&vocIndex) index;
    decltype(&vocStop) stop;
};

// vocTexte, vocIndex and vocStop of libvocane3.
MoteurPupitre moteurVocane();

// Hands one request to the engine, naming the WAVE file "essai.wav".
void envoyer(const MoteurPupitre &moteur, const Envoi &envoi);

// True while the engine speaks: vocIndex, a signed 16-bit count, above 0.
bool occupe(const MoteurPupitre &moteur);

} // namespace pupitre

#endif
