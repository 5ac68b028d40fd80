#include "reglages.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace vocane {

#ifndef _WIN32
// Linux unloads the library (and runs quitteVocane) during static
// destruction: the block must be built at compile time and never destroyed.
static_assert(std::is_trivially_destructible_v<Reglages>,
              "the settings block must survive static destruction at exit");
constinit Reglages reglages;
#else
// MinGW's mutexes are made and destroyed by functions. The DLL stays loaded
// until the process ends and runs nothing at that point, so the block is
// built before DllMain and only destroyed once every other thread is gone.
Reglages reglages;
#endif

namespace {
// The store rule is decided outside the lock; only the store is inside.
void stocker(std::mutex &verrou, int16_t &champ, int16_t valeur)
{
    std::lock_guard<std::mutex> garde(verrou);
    champ = valeur;
}
int16_t lire(std::mutex &verrou, const int16_t &champ)
{
    std::lock_guard<std::mutex> garde(verrou);
    return champ;
}
} // namespace

int16_t Reglages::indexMot()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return indexMot_.load(std::memory_order_acquire);
}

void Reglages::fixerIndexMot(int16_t v)
{
    const int16_t valeur = regleCompteur(v);
    std::lock_guard<std::mutex> garde(verrouProgression);
    indexMot_.store(valeur, std::memory_order_release);
}

int16_t Reglages::compteMarques()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return compteMarques_.load(std::memory_order_relaxed);
}

void Reglages::fixerCompteMarques(int16_t v)
{
    const int16_t valeur = regleCompteur(v);
    std::lock_guard<std::mutex> garde(verrouProgression);
    compteMarques_.store(valeur, std::memory_order_relaxed);
}

uint8_t Reglages::arret()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return arret_.load(std::memory_order_relaxed);
}

void Reglages::fixerArret(uint8_t v)
{
    std::lock_guard<std::mutex> garde(verrouProgression);
    arret_.store(v, std::memory_order_relaxed);
}

int16_t Reglages::volume() { return lire(verrouReglages, volume_); }
void Reglages::fixerVolume(int16_t v)
{
    if (v == -1) return;
    stocker(verrouReglages, volume_, regleBornes(0, v, 0));
}

int16_t Reglages::debit() { return lire(verrouReglages, debit_); }
void Reglages::fixerDebit(int16_t v)
{
    if (v == -1) return;
    stocker(verrouReglages, debit_, regleBornes(0, v, -2));
}

int16_t Reglages::hauteur() { return lire(verrouReglages, hauteur_); }
void Reglages::fixerHauteur(int16_t v)
{
    if (v == -1) return;
    stocker(verrouReglages, hauteur_, regleBornes(0, v, 0));
}

int16_t Reglages::modePhonetique() { return lire(verrouReglages, modePhonetique_); }
void Reglages::fixerModePhonetique(int16_t v)
{
    if (v != -1) stocker(verrouReglages, modePhonetique_, v);
}

int16_t Reglages::modeBavard() { return lire(verrouReglages, modeBavard_); }
void Reglages::fixerModeBavard(int16_t v)
{
    if (v != -1) stocker(verrouReglages, modeBavard_, v);
}

int16_t Reglages::modeCompta() { return lire(verrouReglages, modeCompta_); }
void Reglages::fixerModeCompta(int16_t v)
{
    if (v != -1) stocker(verrouReglages, modeCompta_, v);
}

void Reglages::fixerNomFichierWave(const char *nom)
{
    std::free(nomFichierWave_);
    nomFichierWave_ = nullptr;
    if (nom != nullptr) {
        const std::size_t n = std::strlen(nom) + 1;
        nomFichierWave_ = static_cast<char *>(std::malloc(n));
        if (nomFichierWave_ != nullptr) std::memcpy(nomFichierWave_, nom, n);
    }
}

} // namespace vocane
