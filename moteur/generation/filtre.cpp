#include "filtre.h"

namespace vocane {

EtatFiltre etatFiltre;

} // namespace vocane
