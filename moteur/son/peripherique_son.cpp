#include "peripherique_son.h"

#include "peripherique_alsa.h"

#include <atomic>
#include <new>

namespace vocane {

namespace {
std::atomic<FabriquePeripherique> fabriqueInstallee{nullptr};
} // namespace

std::unique_ptr<PeripheriqueSon> creerPeripherique()
{
    if (FabriquePeripherique f = fabriqueInstallee.load()) return f();
    return std::unique_ptr<PeripheriqueSon>(new (std::nothrow) PeripheriqueAlsa);
}

void fixerFabriquePeripherique(FabriquePeripherique fabrique) { fabriqueInstallee = fabrique; }

} // namespace vocane
