// Checks that the generator can play every pair of phonemes with this voice:
// lists that step stay inside the series of their base segment, transition
// cells exist, the first list of an utterance starts with a plain byte, and
// every period stays within 1..255 samples at every pitch step.
#ifndef VOCANE_VOIX_VERIFICATION_H
#define VOCANE_VOIX_VERIFICATION_H

#include <string>
#include <vector>

#include "formats/inventaire_phonemes.h"
#include "listes.h"
#include "plan.h"
#include "series.h"

namespace vocane::voix {

// Returns the problems found, one message each (empty: the voice is sound).
std::vector<std::string> verifier(const InventairePhonemes &inventaire, const Series &series, const Listes &listes,
                                  const TablesGenerateur &tables);

} // namespace vocane::voix

#endif
