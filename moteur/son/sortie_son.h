// Streaming output to the sound device for one utterance.
#ifndef VOCANE_SORTIE_SON_H
#define VOCANE_SORTIE_SON_H

#include <cstdint>

namespace vocane {

class SortieSon {
public:
    SortieSon(int32_t frequence, int16_t canaux, int16_t bitsEchantillon);
    ~SortieSon();
    SortieSon(const SortieSon &) = delete;
    SortieSon &operator=(const SortieSon &) = delete;

    bool estPret() const { return pret; }
    // Queues one sample; false once playback has ended (stop or drain).
    bool pousserEchantillon(int16_t echantillon);
    void marquerFin(bool fin);
    // Plays out what is queued and returns when playback has ended.
    void viderSortie();

private:
    bool pret = false;
};

} // namespace vocane

#endif
