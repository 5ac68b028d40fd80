#include "lecture.h"

#include "commun/marques_mots.h"
#include "commun/tampons.h"
#include "generation/generateur.h"
#include "generation/melodie.h"
#include "moteur.h"
#include "phonetique/phonetiseur.h"
#include "son/sortie_son.h"
#include "son/wave.h"
#include "texte/conversion_utf8.h"
#include "texte/marquage.h"
#include "texte/pretraitement.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>

namespace vocane {

namespace {

constexpr char VERSION_CLE[] = "nversionvoc";
constexpr char VERSION_TEXTE[] = "Vocane version 1.1";

void libererDemande(DemandeLecture *d)
{
    delete[] d->texte;
    std::free(d->nomFichierWave);
    delete d;
}

} // namespace

void simulerEchecTache(bool echec)
{
    moteur.echecTacheSimule = echec;
}

namespace {

// arreterLecture's body; the caller holds verrouDemandes.
void arreterLectureVerrouille()
{
    Partage &p = moteur.partage;
    if (moteur.poigneeTache != nullptr) {
        if (moteur.tacheEnCours.load()) {
            p.fixerArret(1);
            moteur.poigneeTache->join();
            p.fixerArret(0);
        } else {
            moteur.poigneeTache->join(); // already over: returns at once
        }
        delete moteur.poigneeTache;
        moteur.poigneeTache = nullptr;
    }
    p.fixerIndexMot(-1);
    libererSortie(p);
}

} // namespace

void arreterLecture()
{
    std::lock_guard<std::mutex> garde(moteur.verrouDemandes);
    arreterLectureVerrouille();
}

void arreterLectureRapide()
{
    std::lock_guard<std::mutex> garde(moteur.verrouDemandes);
    moteur.partage.arretRapide.store(true);
    arreterLectureVerrouille();
    moteur.partage.arretRapide.store(false);
}

namespace {

// The request's voice settings and reading modes (and, for the sound and
// WAVE path, its output switches) applied to the host's settings, which the
// request then speaks with; the word counter shows speech begun.
Reglages appliquerReglages(const DemandeLecture *d, bool sorties)
{
    moteur.partage.fixerIndexMot(1);
    std::lock_guard<std::mutex> garde(moteur.partage.verrouReglages);
    Reglages &r = moteur.reglages;
    r.fixerModePhonetique(d->modePhonetique);
    r.fixerVolume(d->volume);
    r.fixerDebit(d->debit);
    r.fixerHauteur(d->hauteur);
    r.fixerModeBavard(d->modeBavard);
    r.fixerModeCompta(d->modeCompta);
    if (sorties) {
        r.fixerSortieSon(d->sortieSon);
        r.fixerSortieWave(d->sortieWave);
    }
    return r;
}

// The end of a speaking thread's body.
void finirTache(DemandeLecture *d)
{
    libererDemande(d);
    moteur.partage.fixerIndexMot(-1);
    moteur.tacheEnCours = false;
    moteur.tacheEnCours.notify_all();
}

// Speaks the phoneme string translated into t, with its melody when the
// table has one: to the receiver when there is one, else to the sound
// output (as the settings say) and to the WAVE stream when given.
void parlerTraduit(const Reglages &reglages, Tampons &t, RecepteurEchantillons *recepteur, SortieWave *wave)
{
    Melodie plan;
    Generateur generateur(moteur.table, moteur.voix, reglages, moteur.partage);
    generateur.melodie = planifier(reglages, t, plan) ? &plan : nullptr;
    generateur.recepteur = recepteur;
    generateur.wave = wave;
    generateur.parler(t.phonemes);
}

// The sample interface's utterance: the voice settings and modes of the
// request, then the speech to its receiver only.
void tacheEchantillons(DemandeLecture *d)
{
    const Reglages reglages = appliquerReglages(d, false);

    // Without memory for its buffers the utterance says nothing.
    if (TamponsEnonce t = allouerTampons()) {
        traduire(d->texte, reglages, *t);
        d->recepteur->commencer();
        parlerTraduit(reglages, *t, d->recepteur, nullptr);
    } else {
        d->recepteur->commencer();
    }
    d->recepteur->terminer();
    finirTache(d);
}

} // namespace

void attendreLecture()
{
    while (moteur.tacheEnCours.load()) moteur.tacheEnCours.wait(true);
}

void tacheLecture(DemandeLecture *d)
{
    if (d->recepteur != nullptr) {
        tacheEchantillons(d);
        return;
    }
    const Reglages reglages = appliquerReglages(d, true);

    // Without memory for its buffers the utterance says nothing (a WAVE
    // file that was asked for is still made, empty).
    TamponsEnonce t = allouerTampons();
    if (t) traduire(d->texte, reglages, *t);
    SortieWave wave;
    const bool avecWave = reglages.sortieWave() != 0;
    if (avecWave) wave.ouvrir(d->nomFichierWave);
    if (t) parlerTraduit(reglages, *t, nullptr, avecWave ? &wave : nullptr);
    wave.fermer();
    t.reset();
    libererSortie(moteur.partage);
    finirTache(d);
}

uint8_t *preparerTexte(const char *texte, int32_t *origines)
{
    std::size_t l = std::strlen(texte);
    if (l < 1000)
        l = 1000;
    else if (l > 10000)
        l = 10000;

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
    marquerMots(converti, marque, moteur.partage);
    delete[] converti;
    return marque;
}

bool demanderLecture(const char *texte, int16_t volume, int16_t debit, int16_t hauteur, int16_t modePhonetique,
                     int16_t modeBavard, int16_t modeCompta, int16_t sortieSon, int16_t sortieWave,
                     const char *nomFichierWave, RecepteurDemande *recepteur)
{
    std::lock_guard<std::mutex> garde(moteur.verrouDemandes);
    arreterLectureVerrouille();
    if (texte == nullptr) return false;

    // The host may free or reuse its name as soon as we return: the request
    // carries a copy, which the speaking thread gives its WAVE stream.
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
        moteur.partage.fixerIndexMot(-1);
        return false;
    }

    *demande = DemandeLecture{marque,     modePhonetique, volume,     debit, hauteur,  modeBavard,
                              modeCompta, sortieSon,      sortieWave, nom,   recepteur};
    moteur.tacheEnCours = true;
    try {
        if (moteur.echecTacheSimule)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        moteur.poigneeTache = new std::thread(tacheLecture, demande);
    } catch (...) {
        // No thread: the request has no owner but us, and nothing speaks.
        moteur.tacheEnCours = false;
        libererDemande(demande);
        moteur.partage.fixerIndexMot(-1);
        return false;
    }
    // Let the speaking thread start at once.
    std::this_thread::yield();
    return true;
}

bool planifier(const Reglages &reglages, Tampons &t, Melodie &plan)
{
    ReglagesMelodie r;
    if (!lireReglagesMelodie(moteur.table.annexe, r)) return false;
    // Question words come from the normalisation stage, which phonetic
    // input does not pass through.
    if (reglages.modePhonetique() != 0) std::memset(t.motsInterrogatifs, 0, sizeof t.motsInterrogatifs);
    planifierMelodie(r, t.phonemes, t.motsInterrogatifs, MAX_MARQUES + 1, plan);
    return true;
}

void traduire(const uint8_t *texteMarque, const Reglages &reglages, Tampons &t, ObservateurTrace observateur,
              void *contexte)
{
    const TableLangue &table = moteur.table;
    Phonetiseur phonetiseur(table, reglages);
    phonetiseur.observer(observateur, contexte);
    if (reglages.modePhonetique() != 0) {
        phonetiseur.lirePhonetique(texteMarque, t.phonemes);
    } else {
        // A table with an annex has its text rewritten first (numbers with
        // endings, units, acronyms...; the end of the text made a sentence end).
        const uint8_t *texte = texteMarque;
        if (table.annexe.presente()) {
            pretraiter(table.annexe, texteMarque, t.pretraitement, TAILLE_TAMPON_PRETRAITEMENT,
                       reglages.modeBavard() == 1, reglages.modeCompta() != 0, t.motsInterrogatifs);
            texte = t.pretraitement;
        }
        phonetiseur.normaliser(texte, t.texte);
        phonetiseur.appliquerRegles(t.texte, t.phonemes);
    }
}

} // namespace vocane
