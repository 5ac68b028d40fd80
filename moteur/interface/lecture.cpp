#include "lecture.h"

#include "texte/conversion_utf8.h"
#include "generation/generateur.h"
#include "generation/melodie.h"
#include "commun/marques_mots.h"
#include "texte/marquage.h"
#include "phonetique/phonetiseur.h"
#include "texte/pretraitement.h"
#include "donnees/table_langue.h"
#include "commun/tampons.h"
#include "commun/reglages.h"
#include "son/sortie_son.h"
#include "son/wave.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>

namespace vocane {

namespace {

// Requests from the host's threads take turns: vocTexte and vocStop may come
// from several threads at once, and each runs its whole stop-prepare-start
// sequence alone (poigneeTache, positionsMots and the request's preparation
// belong to one caller at a time). The speaking thread never takes it, so a
// caller that holds it while waiting for that thread cannot deadlock.
#ifndef _WIN32
// Built at compile time and never destroyed, as the settings block: the
// library's unload at exit may still stop an utterance.
static_assert(std::is_trivially_destructible_v<std::mutex>,
              "the request lock must survive static destruction at exit");
constinit std::mutex verrouDemandes;
#else
// MinGW's mutexes are made by a function: a plain global, built before
// DllMain runs initVocane (the settings block does the same).
std::mutex verrouDemandes;
#endif

// The most recent speaking thread (none before the first request), and
// whether its body is still running. Heap-held so that no static destructor
// can meet a joinable thread at process exit.
std::thread *poigneeTache = nullptr;
std::atomic<bool> tacheEnCours{false};
std::atomic<bool> echecTacheSimule{false};

constexpr char VERSION_CLE[] = "nversionvoc";
constexpr char VERSION_TEXTE[] = "Vocane version 1.1";

void libererDemande(DemandeLecture *d)
{
    delete[] d->texte;
    std::free(d->nomFichierWave);
    delete d;
}

} // namespace

void simulerEchecTache(bool echec) { echecTacheSimule = echec; }

namespace {

// arreterLecture's body; the caller holds verrouDemandes.
void arreterLectureVerrouille()
{
    if (poigneeTache != nullptr) {
        if (tacheEnCours.load()) {
            reglages.fixerArret(1);
            poigneeTache->join();
            reglages.fixerArret(0);
        } else {
            poigneeTache->join(); // already over: returns at once
        }
        delete poigneeTache;
        poigneeTache = nullptr;
    }
    reglages.fixerIndexMot(-1);
    libererSortie();
}

} // namespace

void arreterLecture()
{
    std::lock_guard<std::mutex> garde(verrouDemandes);
    arreterLectureVerrouille();
}

void arreterLectureRapide()
{
    std::lock_guard<std::mutex> garde(verrouDemandes);
    arretRapide.store(true);
    arreterLectureVerrouille();
    arretRapide.store(false);
}

namespace {

// The request's voice settings and reading modes, into the settings that the
// translator and the generator read; the word counter shows speech begun.
void appliquerReglages(const DemandeLecture *d)
{
    reglages.fixerIndexMot(1);
    reglages.fixerModePhonetique(d->modePhonetique);
    reglages.fixerVolume(d->volume);
    reglages.fixerDebit(d->debit);
    reglages.fixerHauteur(d->hauteur);
    reglages.fixerModeBavard(d->modeBavard);
    reglages.fixerModeCompta(d->modeCompta);
}

// The sample interface's utterance: the voice settings and modes of the
// request, then the speech to its receiver only.
void tacheEchantillons(DemandeLecture *d)
{
    appliquerReglages(d);

    // Without memory for its buffers the utterance says nothing.
    if (TamponsEnonce t = allouerTampons()) {
        traduire(d->texte, *t);
        Melodie plan;
        Generateur generateur;
        generateur.melodie = planifier(*t, plan) ? &plan : nullptr;
        generateur.recepteur = d->recepteur;
        d->recepteur->commencer();
        generateur.parler(t->phonemes);
    } else {
        d->recepteur->commencer();
    }
    d->recepteur->terminer();
    libererDemande(d);
    reglages.fixerIndexMot(-1);
    tacheEnCours = false;
    tacheEnCours.notify_all();
}

} // namespace

void attendreLecture()
{
    while (tacheEnCours.load()) tacheEnCours.wait(true);
}

void tacheLecture(DemandeLecture *d)
{
    if (d->recepteur != nullptr) {
        tacheEchantillons(d);
        return;
    }
    appliquerReglages(d);
    reglages.fixerSortieSon(d->sortieSon);
    reglages.fixerSortieWave(d->sortieWave);
    reglages.fixerNomFichierWave(d->nomFichierWave);

    // Without memory for its buffers the utterance says nothing (a WAVE
    // file that was asked for is still made, empty).
    TamponsEnonce t = allouerTampons();
    if (t) traduire(d->texte, *t);
    SortieWave wave;
    const bool avecWave = reglages.sortieWave() != 0;
    if (avecWave) wave.ouvrir(d->nomFichierWave);
    if (t) {
        Melodie plan;
        Generateur generateur;
        generateur.melodie = planifier(*t, plan) ? &plan : nullptr;
        generateur.wave = avecWave ? &wave : nullptr;
        generateur.parler(t->phonemes);
    }
    wave.fermer();
    t.reset();
    libererSortie();
    libererDemande(d);
    reglages.fixerIndexMot(-1);
    tacheEnCours = false;
    tacheEnCours.notify_all();
}

uint8_t *preparerTexte(const char *texte, int32_t *origines)
{
    std::size_t l = std::strlen(texte);
    if (l < 1000) l = 1000;
    else if (l > 10000) l = 10000;

    uint8_t *marque = new (std::nothrow) uint8_t[2 * l + 10];
    uint8_t *converti = new (std::nothrow) uint8_t[l + 1];
    if (marque == nullptr || converti == nullptr) {
        delete[] marque;
        delete[] converti;
        return nullptr;
    }
    const uint8_t *source = reinterpret_cast<const uint8_t *>(texte);
    if (!convertirUtf8(source, converti, origines)) {
        std::size_t i = 0;
        for (; i < l && source[i] != 0; ++i) converti[i] = source[i];
        converti[i] = 0;
        if (origines != nullptr)
            for (std::size_t k = 0; k <= i; ++k) origines[k] = static_cast<int32_t>(k);
    }
    if (std::strncmp(reinterpret_cast<const char *>(converti), VERSION_CLE, 11) == 0)
        std::memcpy(converti, VERSION_TEXTE, sizeof VERSION_TEXTE);
    marquerMots(converti, marque);
    delete[] converti;
    return marque;
}

bool demanderLecture(const char *texte, int16_t volume, int16_t debit, int16_t hauteur,
                     int16_t modePhonetique, int16_t modeBavard, int16_t modeCompta,
                     int16_t sortieSon, int16_t sortieWave, const char *nomFichierWave,
                     RecepteurDemande *recepteur)
{
    std::lock_guard<std::mutex> garde(verrouDemandes);
    arreterLectureVerrouille();
    if (texte == nullptr) return false;

    // The host may free or reuse its name as soon as we return: the request
    // carries a copy, which the speaking thread stores in the settings.
    char *nom = nomFichierWave != nullptr ? strdup(nomFichierWave) : nullptr;
    DemandeLecture *demande = new (std::nothrow) DemandeLecture{};
    if (demande == nullptr || (nomFichierWave != nullptr && nom == nullptr)) {
        delete demande;
        std::free(nom);
        return false;
    }
    uint8_t *marque = preparerTexte(texte, recepteur != nullptr ? recepteur->origines() : nullptr);
    if (marque == nullptr) {
        delete demande;
        std::free(nom);
        reglages.fixerIndexMot(-1);
        return false;
    }

    *demande = DemandeLecture{marque, modePhonetique, volume, debit, hauteur, modeBavard,
                              modeCompta, sortieSon, sortieWave, nom, recepteur};
    tacheEnCours = true;
    try {
        if (echecTacheSimule) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        poigneeTache = new std::thread(tacheLecture, demande);
    } catch (...) {
        // No thread: the request has no owner but us, and nothing speaks.
        tacheEnCours = false;
        libererDemande(demande);
        reglages.fixerIndexMot(-1);
        return false;
    }
    // Let the speaking thread start at once.
    std::this_thread::yield();
    return true;
}

bool planifier(Tampons &t, Melodie &plan)
{
    ReglagesMelodie r;
    if (!lireReglagesMelodie(tableLangue.annexe, r)) return false;
    // Question words come from the normalisation stage, which phonetic
    // input does not pass through.
    if (reglages.modePhonetique() != 0) std::memset(t.motsInterrogatifs, 0, sizeof t.motsInterrogatifs);
    planifierMelodie(r, t.phonemes, t.motsInterrogatifs, MAX_MARQUES + 1, plan);
    return true;
}

void traduire(const uint8_t *texteMarque, Tampons &t, ObservateurTrace observateur, void *contexte)
{
    Phonetiseur phonetiseur;
    phonetiseur.observer(observateur, contexte);
    if (reglages.modePhonetique() != 0) {
        phonetiseur.lirePhonetique(texteMarque, t.phonemes);
    } else {
        // A table with an annex has its text rewritten first (numbers with
        // endings, units, acronyms...; the end of the text made a sentence end).
        const uint8_t *texte = texteMarque;
        if (tableLangue.annexe.presente()) {
            pretraiter(tableLangue.annexe, texteMarque, t.pretraitement, TAILLE_TAMPON_PRETRAITEMENT,
                       reglages.modeBavard() == 1, reglages.modeCompta() != 0, t.motsInterrogatifs);
            texte = t.pretraitement;
        }
        phonetiseur.normaliser(texte, t.texte);
        phonetiseur.appliquerRegles(t.texte, t.phonemes);
    }
}

} // namespace vocane
