// Starting and stopping the engine.
#ifndef VOCANE_MOTEUR_H
#define VOCANE_MOTEUR_H

namespace vocane {

// Character tables, locks, default settings, then Baryto.seg and Vocane.tab
// (from `dossierDonnees` when given, else looked up as cheminDonnee says).
// Everything initVocane does except the greeting; does nothing when the
// engine is already started. For programs that link the engine directly.
void demarrerMoteur(const char *dossierDonnees = nullptr);

// Stops any utterance, waits for it and releases everything; does nothing
// when the engine is not started.
void arreterMoteur();

} // namespace vocane

#endif
