/*
 * Loads and queries a language annex. charger checks a magic prefix and walks every section header
 * (a kind byte, then a little-endian 16-bit length), refusing the whole annex if any header or
 * list overruns. It then copies the sections into its own buffer and builds a sorted index of the
 * lexicon's keys. Lookups walk the copied sections with parcourir: chercher and chercherSansCasse
 * scan the pair lists of one kind and return the first match, entier and pausesMelodie parse
 * numbers from them, and prononciation halves over the lexicon index. Every lookup relies on the
 * load-time checks, so octets_ only ever holds sections that charger accepted.
 */
#include "annexe_langue.h"

#include "formats/codes_phonemes.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace vocane {

static_assert(std::is_trivially_destructible_v<AnnexeLangue>);

namespace {

using namespace annexe;

// Little-endian: p[0] is the low byte, so the bytes 0x34 0x12 give 0x1234.
uint16_t lireMot(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Calls f(kind, content, length) for every section of a checked annex.
template <typename F> void parcourir(const uint8_t *o, std::size_t n, F f)
{
    std::size_t i = 0;
    while (i + TAILLE_ENTETE_SECTION <= n) {
        const uint8_t genre = o[i];
        const std::size_t longueur = lireMot(o + i + 1);
        i += TAILLE_ENTETE_SECTION;
        // Stops silently at a section whose length overruns the buffer, or when f returns false;
        // after charger's checks the first case does not arise.
        if (longueur > n - i) return;
        if (!f(genre, o + i, longueur)) return;
        i += longueur;
    }
}

// A list section: pairs of NUL-terminated strings exactly filling it.
bool paires(const uint8_t *o, std::size_t n)
{
    // Each string must end inside the section and their count must be even; an empty section
    // counts as zero pairs and passes. Example: "a\0b\0c\0" gives three strings and fails.
    std::size_t chaines = 0;
    std::size_t i = 0;
    while (i < n) {
        const void *nul = std::memchr(o + i, 0, n - i);
        if (nul == nullptr) return false;
        i = static_cast<std::size_t>(static_cast<const uint8_t *>(nul) - o) + 1;
        ++chaines;
    }
    return chaines % 2 == 0;
}

// A pronunciation of the lexicon: [aspiré] codes [liaison code].
bool prononciationValide(const uint8_t *v)
{
    // A byte is a code when codeLexique accepts it once DECALAGE_CODE is taken off.
    auto code = [](uint8_t b) { return codeLexique(b - codes::DECALAGE_CODE); };
    std::size_t i = 0;
    if (v[i] == LEXIQUE_ASPIRE) ++i;
    int n = 0;
    // Counts codes up to the NUL or the liaison mark; more than LEXIQUE_CODES_MAX, or none at all,
    // refuses the pronunciation.
    while (v[i] != 0 && v[i] != LEXIQUE_LIAISON) {
        if (!code(v[i]) || ++n > LEXIQUE_CODES_MAX) return false;
        ++i;
    }
    if (n == 0) return false;
    // After the liaison mark exactly one code must follow, then the NUL; the short-circuit leaves
    // v[i + 2] unread when v[i + 1] is the terminator.
    if (v[i] == LEXIQUE_LIAISON) return code(v[i + 1]) && v[i + 2] == 0;
    return true;
}

// Byte order of two NUL-terminated keys.
int comparer(const char *a, const char *b)
{
    return std::strcmp(a, b); // as unsigned char, as the search's memcmp
}

} // namespace

bool AnnexeLangue::charger(const uint8_t *octets, std::size_t n)
{
    liberer();
    // No annex is not an error: the object is left empty and presente() is false.
    if (n == 0) return true;
    if (n < static_cast<std::size_t>(TAILLE_MAGIE) || n > TAILLE_MAX_ANNEXE ||
        std::memcmp(octets, MAGIE_ANNEXE, TAILLE_MAGIE) != 0)
        return false;
    const uint8_t *sections = octets + TAILLE_MAGIE;
    const std::size_t taille = n - TAILLE_MAGIE;

    // Check the whole annex before keeping any of it.
    std::size_t i = 0;
    uint16_t options = 0;
    // Every header and length is checked here; a later OPTIONS section replaces the value of an
    // earlier one.
    while (i < taille) {
        if (taille - i < static_cast<std::size_t>(TAILLE_ENTETE_SECTION)) return false;
        const uint8_t genre = sections[i];
        const std::size_t longueur = lireMot(sections + i + 1);
        i += TAILLE_ENTETE_SECTION;
        if (longueur > taille - i) return false;
        if (genre == OPTIONS) {
            if (longueur != 2) return false;
            options = lireMot(sections + i);
        } else if (genre <= DERNIERE_SECTION && genre != LEXIQUE && !paires(sections + i, longueur)) {
            return false; // a kind of ours that is not a list of pairs
        }
        i += longueur;
    }

    // One spare byte so that an annex of the magic alone still has a buffer.
    octets_ = static_cast<uint8_t *>(std::malloc(taille + 1));
    // On this failure nothing is held, since liberer ran first.
    if (octets_ == nullptr) return false;
    if (taille > 0) std::memcpy(octets_, sections, taille);
    taille_ = taille;
    options_ = options;
    // A lexicon out of order, or short of memory, refuses the whole annex and frees the copy.
    if (!indexerLexique()) {
        liberer();
        return false;
    }
    return true;
}

bool AnnexeLangue::indexerLexique()
{
    // Records where every key of the LEXIQUE sections starts, checking on
    // the way that the keys are in increasing order, so that halving finds
    // them. The pronunciations are checked when they are found: one that is
    // not sound is never said.
    std::size_t capacite = 0;
    bool sain = true;
    // avant carries over from one LEXIQUE section to the next, so keys must increase across all of
    // them together, not only within one.
    const char *avant = nullptr;
    parcourir(octets_, taille_, [&](uint8_t genre, const uint8_t *o, std::size_t longueur) {
        if (genre != LEXIQUE) return true;
        for (std::size_t i = 0; i < longueur;) {
            // Key and value, each terminated inside the section (the one
            // check of the lexicon's strings: paires() passes it by).
            const auto *finCle = static_cast<const uint8_t *>(std::memchr(o + i, 0, longueur - i));
            const auto *finValeur =
                finCle == nullptr
                    ? nullptr
                    : static_cast<const uint8_t *>(std::memchr(finCle + 1, 0, longueur - (finCle + 1 - o)));
            const char *c = reinterpret_cast<const char *>(o + i);
            // Refuses a key or value not terminated inside the section, an empty key, and a key
            // not strictly greater than the one before it, so duplicates too.
            if (finValeur == nullptr || finCle == o + i || (avant != nullptr && comparer(avant, c) >= 0)) {
                sain = false;
                return false;
            }
            if (entreesLexique_ == capacite) {
                // Capacity grows 1024, 2048, 4096 and so on; on failure realloc keeps the old
                // block, which liberer frees when charger refuses.
                capacite = capacite == 0 ? 1024 : 2 * capacite;
                auto *plus = static_cast<uint32_t *>(std::realloc(lexique_, capacite * sizeof(uint32_t)));
                if (plus == nullptr) {
                    sain = false;
                    return false;
                }
                lexique_ = plus;
            }
            // Stores 32-bit offsets into octets_; the next key starts just after this value's NUL.
            lexique_[entreesLexique_++] = static_cast<uint32_t>(o + i - octets_);
            avant = c;
            i = static_cast<std::size_t>(finValeur + 1 - o);
        }
        return true;
    });
    return sain;
}

const char *AnnexeLangue::prononciation(const char *mot, std::size_t n) const
{
    std::size_t bas = 0, haut = entreesLexique_;
    while (bas < haut) {
        // Keys are compared with the n bytes of mot in strcmp order: with an equal common prefix,
        // the shorter is less. Example: key "la" against mot "las" (n = 3) gives memcmp 0 over 2
        // bytes, then -1 since lc < n, so the search moves past the key.
        const std::size_t milieu = bas + (haut - bas) / 2;
        const char *c = reinterpret_cast<const char *>(octets_ + lexique_[milieu]);
        const std::size_t lc = std::strlen(c);
        int d = std::memcmp(c, mot, lc < n ? lc : n);
        if (d == 0) d = lc < n ? -1 : lc > n ? 1 : 0;
        if (d == 0) {
            const char *v = c + lc + 1;
            // A found word whose value fails the check gives null, as if it were missing.
            return prononciationValide(reinterpret_cast<const uint8_t *>(v)) ? v : nullptr;
        }
        if (d < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return nullptr;
}

void AnnexeLangue::liberer()
{
    std::free(octets_);
    std::free(lexique_);
    octets_ = nullptr;
    lexique_ = nullptr;
    taille_ = 0;
    entreesLexique_ = 0;
    // Options are reset too, so option() is false for every flag after a refused or freed annex.
    options_ = 0;
}

template <typename Egal>
const char *AnnexeLangue::chercherAvec(Section section, const char *cle, std::size_t n, Egal egal) const
{
    const char *trouve = nullptr;
    parcourir(octets_, taille_, [&](uint8_t genre, const uint8_t *o, std::size_t longueur) {
        if (genre != section) return true; // other kinds, and those of later formats
        std::size_t i = 0;
        while (i < longueur) {
            const char *c = reinterpret_cast<const char *>(o + i);
            const std::size_t lc = std::strlen(c); // terminated inside: checked at load
            const char *v = c + lc + 1;
            // A key matches only when it has exactly n bytes; the first match in file order wins
            // and ends the walk.
            if (lc == n && egal(c, cle, n)) {
                trouve = v;
                return false;
            }
            // Steps over the key and the value, both terminated inside the section as charger
            // checked.
            i += lc + 1 + std::strlen(v) + 1;
        }
        return true;
    });
    return trouve;
}

bool AnnexeLangue::contient(Section section) const
{
    bool trouve = false;
    parcourir(octets_, taille_, [&](uint8_t genre, const uint8_t *, std::size_t longueur) {
        // A section of the kind with length zero does not count; a non-empty one holds at least
        // one pair, as checked at load.
        trouve = genre == section && longueur > 0;
        return !trouve;
    });
    return trouve;
}

const char *AnnexeLangue::chercher(Section section, const char *cle, std::size_t n) const
{
    return chercherAvec(section, cle, n,
                        [](const char *a, const char *b, std::size_t k) { return std::memcmp(a, b, k) == 0; });
}

const char *AnnexeLangue::chercherSansCasse(Section section, const char *cle, std::size_t n) const
{
    return chercherAvec(section, cle, n, [](const char *a, const char *b, std::size_t k) {
        for (std::size_t i = 0; i < k; ++i) {
            // Only ASCII A to Z are folded; bytes from 128 up must match exactly.
            auto bas = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            if (bas(static_cast<unsigned char>(a[i])) != bas(static_cast<unsigned char>(b[i]))) return false;
        }
        return true;
    });
}

int AnnexeLangue::entier(Section section, const char *cle, int defaut, int min, int max) const
{
    const char *v = chercher(section, cle, std::strlen(cle));
    if (v == nullptr || *v == 0) return defaut;
    char *fin = nullptr;
    // strtol skips leading whitespace, takes a sign and ignores what follows the digits; a value
    // without digits leaves fin at v and gives defaut. Example: "200" with max 127 gives 127.
    const long n = std::strtol(v, &fin, 10);
    if (fin == v) return defaut;
    return n < min ? min : n > max ? max : static_cast<int>(n);
}

PausesMelodie AnnexeLangue::pausesMelodie() const
{
    PausesMelodie p;
    // Each pause keeps the struct's default unless a MELODIE key holds a number, which is clamped
    // to 0..127.
    p.phrase = entier(MELODIE, "phrase", p.phrase, 0, 127);
    p.question = entier(MELODIE, "question", p.question, 0, 127);
    p.exclamation = entier(MELODIE, "exclamation", p.exclamation, 0, 127);
    p.virgule = entier(MELODIE, "virgule", p.virgule, 0, 127);
    return p;
}

} // namespace vocane
