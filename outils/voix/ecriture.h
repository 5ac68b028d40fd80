// The three outputs of the builder: the voice file, the symbol map and the
// generator's tables in the text form that the table compiler reads.
#ifndef VOCANE_VOIX_ECRITURE_H
#define VOCANE_VOIX_ECRITURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "voix.h"

namespace vocane::voix {

// Baryto.seg, laid out as formats/segments_format.h says: count and body
// size, the offset table, then each segment as its length byte and its
// samples.
std::vector<std::uint8_t> fichierSegments(const Voix &v);
std::string carte(const Voix &v);
std::string texteGenerateur(const Voix &v);

void ecrireFichier(const std::string &chemin, const std::string &contenu);

} // namespace vocane::voix

#endif
