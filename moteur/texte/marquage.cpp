#include "marquage.h"

#include "commun/marques_mots.h"
#include "commun/partage.h"

namespace vocane {

void marquerMots(const uint8_t *source, uint8_t *destination, Partage &partage)
{
    PositionsMots &p = partage.positions;
    p.fixer(0, 0);
    int nombre = 1;

    // Marks placed by the host are kept where they are.
    for (int i = 0; source[i] != 0; ++i) {
        if (source[i] == MARQUE_1 && source[i + 1] == MARQUE_2) {
            if (nombre <= MAX_MARQUES) p.fixer(nombre++, i);
            ++i;
        }
    }
    if (nombre > 1) {
        int i = 0;
        for (; i < MAX_SOURCE_MARQUEE && source[i] != 0; ++i) destination[i] = source[i];
        destination[i] = 0;
        p.nombre.store(static_cast<int16_t>(nombre), std::memory_order_relaxed);
        partage.fixerIndexMot(static_cast<int16_t>(nombre - 1));
        partage.fixerCompteMarques(static_cast<int16_t>(nombre - 1));
        return;
    }

    // Otherwise a mark after the last byte of every word, before the
    // separator that ends it, and one at the very end.
    bool dansMot = false;
    int o = 0;
    int i = 0;
    for (; i < MAX_SOURCE_MARQUEE && source[i] != 0; ++i) {
        const uint8_t x = source[i];
        if (estCaractereMot(x)) {
            dansMot = true;
        } else {
            if (dansMot && nombre < MAX_MARQUES) {
                p.fixer(nombre++, i);
                destination[o++] = MARQUE_1;
                destination[o++] = MARQUE_2;
            }
            dansMot = false;
        }
        destination[o++] = x;
    }
    destination[o++] = MARQUE_1;
    destination[o++] = MARQUE_2;
    destination[o] = 0;
    p.fixer(nombre, i);
    p.nombre.store(static_cast<int16_t>(nombre), std::memory_order_relaxed);
    partage.fixerCompteMarques(static_cast<int16_t>(nombre));
    partage.fixerIndexMot(static_cast<int16_t>(nombre));
}

} // namespace vocane
