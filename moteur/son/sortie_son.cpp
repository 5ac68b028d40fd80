#include "sortie_son.h"

// Placeholder until the device layer exists: the stream never becomes ready,
// so an utterance with sound output on is not generated.
namespace vocane {

SortieSon::SortieSon(int32_t, int16_t, int16_t) {}
SortieSon::~SortieSon() = default;
bool SortieSon::pousserEchantillon(int16_t) { return false; }
void SortieSon::marquerFin(bool) {}
void SortieSon::viderSortie() {}

} // namespace vocane
