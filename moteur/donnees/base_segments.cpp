/*
 * Loads a voice's segment file: two little-endian 16-bit counts (n segments, s body bytes), then n
 * offsets, then the body, where each segment is a length byte followed by its bytes.
 * chargerSegments drops the previous voice first and keeps the new one only when the whole file
 * checks; otherwise it leaves in raison_ why it refused and holds nothing. segment then hands out
 * pointers into the body, falling back to an empty segment for any number or offset it cannot
 * trust.
 */
#include "base_segments.h"

#include "formats/segments_format.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace vocane {

static_assert(std::is_trivially_destructible_v<BaseSegments>);

namespace {
// An empty segment: its length byte is zero, so a caller reads no bytes from it.
const uint8_t segmentVide[1] = {0};

bool lireMot(std::FILE *f, int16_t &v)
{
    uint8_t b[2];
    if (std::fread(b, 1, 2, f) != 2) return false;
    v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return true;
}
} // namespace

void BaseSegments::chargerSegments(const char *nom)
{
    liberer();
    raison_[0] = 0;
    std::FILE *f = std::fopen(nom, "rb");
    if (f == nullptr) {
        std::snprintf(raison_, sizeof raison_, "fichier introuvable ou illisible");
        return;
    }
    int16_t n = 0, s = 0;
    bool bon = lireMot(f, n) && lireMot(f, s);
    if (!bon) {
        std::snprintf(raison_, sizeof raison_, "en-tête incomplet (moins de 4 octets)");
    } else if (n <= 0 || s <= 0) {
        std::snprintf(raison_, sizeof raison_, "%d segments, corps de %d octets : voix vide", n, s);
        bon = false;
    }
    int16_t *table = nullptr;
    uint8_t *body = nullptr;
    if (bon) {
        // One spare entry and one spare byte beyond what the file announces, all zeroed.
        table = static_cast<int16_t *>(std::calloc(static_cast<std::size_t>(n) + 1, sizeof(int16_t)));
        body = static_cast<uint8_t *>(std::calloc(static_cast<std::size_t>(s) + 1, 1));
        bon = table != nullptr && body != nullptr;
    }
    for (int i = 0; bon && i < n; ++i) {
        bon = lireMot(f, table[i]);
        if (!bon) std::snprintf(raison_, sizeof raison_, "table des positions tronquée : %d entrées sur %d", i, n);
    }
    if (bon) {
        const std::size_t lus = std::fread(body, 1, static_cast<std::size_t>(s), f);
        bon = lus == static_cast<std::size_t>(s);
        if (!bon)
            std::snprintf(raison_, sizeof raison_, "corps tronqué : %d octets annoncés, %d présents", s,
                          static_cast<int>(lus));
    }
    std::fclose(f);
    // Every segment a number can reach lies whole inside the body.
    for (int i = 0; bon && i < n && i < format_segments::SEGMENTS_MAX; ++i) {
        const int32_t o = table[i];
        // Example: with s = 10, offset 7 and length byte 3 need bytes 7 to 10, and 7 + 1 + 3 = 11
        // > 10 refuses the file.
        bon = o >= 0 && o < s && o + 1 + body[o] <= s;
        if (!bon)
            std::snprintf(raison_, sizeof raison_, "segment %d (octet %d) : position %d%s, corps de %d octets", i,
                          format_segments::positionOffset(i), o,
                          o >= 0 && o < s ? " et longueur hors du corps" : " hors du corps", s);
    }
    if (!bon) {
        std::free(table);
        std::free(body);
        return;
    }
    offsets = table;
    corps = body;
    nombreSegments = n;
    tailleCorps = s;
}

void BaseSegments::liberer()
{
    std::free(offsets);
    std::free(corps);
    offsets = nullptr;
    corps = nullptr;
    nombreSegments = 0;
    tailleCorps = 0;
}

const uint8_t *BaseSegments::segment(uint8_t n) const
{
    // The checks are repeated here, since loading only checked the numbers below SEGMENTS_MAX.
    if (n >= nombreSegments) return segmentVide;
    const int32_t o = offsets[n];
    if (o < 0 || o >= tailleCorps) return segmentVide;
    const int32_t longueur = corps[o];
    if (o + 1 + longueur > tailleCorps) return segmentVide;
    return corps + o;
}

} // namespace vocane
