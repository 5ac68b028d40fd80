#include "partage.h"

namespace vocane {

int16_t Partage::indexMot()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return indexMot_.load(std::memory_order_acquire);
}

void Partage::fixerIndexMot(int16_t v)
{
    const int16_t valeur = regleCompteur(v);
    std::lock_guard<std::mutex> garde(verrouProgression);
    indexMot_.store(valeur, std::memory_order_release);
}

int16_t Partage::compteMarques()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return compteMarques_.load(std::memory_order_relaxed);
}

void Partage::fixerCompteMarques(int16_t v)
{
    const int16_t valeur = regleCompteur(v);
    std::lock_guard<std::mutex> garde(verrouProgression);
    compteMarques_.store(valeur, std::memory_order_relaxed);
}

uint8_t Partage::arret()
{
    std::lock_guard<std::mutex> garde(verrouReglages);
    return arret_.load(std::memory_order_relaxed);
}

void Partage::fixerArret(uint8_t v)
{
    std::lock_guard<std::mutex> garde(verrouProgression);
    arret_.store(v, std::memory_order_relaxed);
}

} // namespace vocane
