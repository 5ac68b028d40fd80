#include "partage.h"

namespace vocane {

namespace {

// A reader takes verrouReglages, a writer verrouProgression (partage.h).
template <typename T> T lire(std::mutex &verrou, const std::atomic<T> &champ, std::memory_order ordre)
{
    std::lock_guard<std::mutex> garde(verrou);
    return champ.load(ordre);
}

template <typename T> void stocker(std::mutex &verrou, std::atomic<T> &champ, T valeur, std::memory_order ordre)
{
    std::lock_guard<std::mutex> garde(verrou);
    champ.store(valeur, ordre);
}

} // namespace

// indexMot is stored with release after the word table is written, and read
// with acquire, so that vocPosLec sees the table it belongs to.
int16_t Partage::indexMot()
{
    return lire(verrouReglages, indexMot_, std::memory_order_acquire);
}
void Partage::fixerIndexMot(int16_t v)
{
    stocker(verrouProgression, indexMot_, regleCompteur(v), std::memory_order_release);
}

int16_t Partage::compteMarques()
{
    return lire(verrouReglages, compteMarques_, std::memory_order_relaxed);
}
void Partage::fixerCompteMarques(int16_t v)
{
    stocker(verrouProgression, compteMarques_, regleCompteur(v), std::memory_order_relaxed);
}

uint8_t Partage::arret()
{
    return lire(verrouReglages, arret_, std::memory_order_relaxed);
}
void Partage::fixerArret(uint8_t v)
{
    stocker(verrouProgression, arret_, v, std::memory_order_relaxed);
}

} // namespace vocane
