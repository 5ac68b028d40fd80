// The engine: everything that lives from initVocane to quitteVocane. There is
// one, `moteur`, because the C interface carries no handle; it is the only
// mutable object of the library that outlives a request. Each utterance gets
// its own settings, buffers, generator and outputs, made by the speaking
// thread (lecture.cpp) and handed down the stages.
#ifndef VOCANE_MOTEUR_H
#define VOCANE_MOTEUR_H

#include "commun/partage.h"
#include "commun/reglages.h"
#include "donnees/base_segments.h"
#include "donnees/table_langue.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace vocane {

struct Moteur {
    // The data files, loaded at the start and only read afterwards.
    TableLangue table;
    BaseSegments voix;
    // The host's current settings. A request's arguments are applied to
    // them by its speaking thread, which then speaks with a copy; only one
    // speaking thread runs at a time, and it takes partage.verrouReglages.
    Reglages reglages;
    // What the host's threads, the speaking thread and the sound output
    // share while an utterance is spoken.
    Partage partage;

    // Requests from the host's threads take turns: vocTexte and vocStop may
    // come from several threads at once, and each runs its whole
    // stop-prepare-start sequence alone (poigneeTache, the word positions
    // and the request's preparation belong to one caller at a time). The
    // speaking thread never takes it, so a caller that holds it while
    // waiting for that thread cannot deadlock.
    std::mutex verrouDemandes;
    // The most recent speaking thread (none before the first request), and
    // whether its body is still running. Heap-held so that no static
    // destructor can meet a joinable thread at process exit.
    std::thread *poigneeTache = nullptr;
    std::atomic<bool> tacheEnCours{false};
    std::atomic<bool> echecTacheSimule{false}; // tests: thread creation fails
    std::atomic<bool> demarre{false};
};

extern Moteur moteur;

// Character tables, default settings, then Baryto.seg and Vocane.tab (from
// `dossierDonnees` when given, else looked up as cheminDonnee says).
// Everything initVocane does except the greeting; does nothing when the
// engine is already started. For programs that link the engine directly.
void demarrerMoteur(const char *dossierDonnees = nullptr);

// Stops any utterance, waits for it and releases everything; does nothing
// when the engine is not started.
void arreterMoteur();

} // namespace vocane

#endif
