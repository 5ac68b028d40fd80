#include "generateur.h"

// Placeholder until the generator lands: nothing is generated.
namespace vocane {

void Generateur::parler(const uint8_t *) {}

} // namespace vocane
