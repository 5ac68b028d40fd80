// Marking the words of a host's text: one mark after every word, and the
// table of word offsets that vocPosLec reads.
#ifndef VOCANE_MARQUAGE_H
#define VOCANE_MARQUAGE_H

#include <cstdint>

namespace vocane {

// Copies source into destination with word marks (the host's own marks when
// it placed some, else one after every word and one at the end), rewrites
// partage.positions, and stores the number of marks into compteMarques and
// indexMot. destination holds at least 2 * length + 3 bytes.
class Partage;
void marquerMots(const uint8_t *source, uint8_t *destination, Partage &partage);

} // namespace vocane

#endif
