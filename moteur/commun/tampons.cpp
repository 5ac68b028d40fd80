#include "tampons.h"

#include <cstdlib>
#include <type_traits>

namespace vocane {

// calloc: the buffers start zeroed without being written, so only the
// pages that an utterance uses are ever mapped.
static_assert(std::is_trivial_v<Tampons>, "the buffers are plain bytes, made by calloc");

TamponsEnonce allouerTampons()
{
    return TamponsEnonce(static_cast<Tampons *>(std::calloc(1, sizeof(Tampons))));
}

void LibererTampons::operator()(Tampons *t) const
{
    std::free(t);
}

} // namespace vocane
