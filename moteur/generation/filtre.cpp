#include "filtre.h"

namespace vocane {

int32_t entreePrecedente = DECALAGE;
int32_t sortiePrecedente = DECALAGE;

void reinitialiserFiltre()
{
    entreePrecedente = DECALAGE;
    sortiePrecedente = DECALAGE;
}

} // namespace vocane
