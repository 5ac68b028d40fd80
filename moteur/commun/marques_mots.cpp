#include "marques_mots.h"

namespace vocane {

PositionsMots positionsMots;

} // namespace vocane
