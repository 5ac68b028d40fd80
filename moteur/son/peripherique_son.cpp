/*
 * Makes the sound device, by the maker a test installed or else the platform's own, and checks
 * whether it opens for the engine's stream.
 */
#include "peripherique_son.h"

#ifdef _WIN32
#include "peripherique_directsound.h"
#else
#include "peripherique_alsa.h"
#endif

#include <atomic>
#include <new>

namespace vocane {

namespace {
std::atomic<FabriquePeripherique> fabriqueInstallee{nullptr};
} // namespace

std::unique_ptr<PeripheriqueSon> creerPeripherique()
{
    // An installed maker takes over entirely, and its result is returned even when null.
    if (FabriquePeripherique f = fabriqueInstallee.load()) return f();
#ifdef _WIN32
    // The nothrow new yields null when allocation fails, which callers test.
    return std::unique_ptr<PeripheriqueSon>(new (std::nothrow) PeripheriqueDirectSound);
#else
    return std::unique_ptr<PeripheriqueSon>(new (std::nothrow) PeripheriqueAlsa);
#endif
}

void fixerFabriquePeripherique(FabriquePeripherique fabrique) { fabriqueInstallee = fabrique; }

bool peripheriqueDisponible()
{
    std::unique_ptr<PeripheriqueSon> p = creerPeripherique();
    if (!p) return false;
    const FormatSon format{10000, 1, 16};
    // 2 × 10000 bytes is 10000 mono 16-bit frames of 2 bytes each: one second of ring.
    const bool ouvert = p->ouvrir(format, 2 * 10000);
    p->liberer();
    return ouvert;
}

} // namespace vocane
