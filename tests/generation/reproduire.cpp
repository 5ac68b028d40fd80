// Speaks the reference utterance and checks it against the recorded
// samples: built by the reproducibility test with several compilers and
// optimisation levels. Prints the count and fingerprint it got.
#include "reference.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <cstdio>

int main()
{
    const std::vector<int16_t> e = essai::genererReference();
    const uint64_t h = essai::empreinte(e);
    int crete = 0;
    for (int16_t x : e) crete = std::max(crete, std::abs(static_cast<int>(x)));
    std::printf("%zu samples, peak %d, fingerprint %016" PRIx64 "\n", e.size(), crete, h);
    return e.size() == essai::ECHANTILLONS_REFERENCE && h == essai::EMPREINTE_REFERENCE ? 0 : 1;
}
