/*
 * Loads a language table from a binary file into the global tableLangue, then answers
 * per-character lookups from it. chargerTable releases any previous table and decodes a fixed
 * header of 16-bit offsets. It then reads the body those offsets index, checks it with
 * verifierTable, and hands the rest of the file to the annex. On each failure shown here, refuser
 * records a reason and tailleCorps is left zero.
 */
#include "table_langue.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace vocane {

// The global is constinit and trivially destructible, so nothing runs at exit: the body and annex
// are released only by liberer.
static_assert(std::is_trivially_destructible_v<TableLangue>);
constinit TableLangue tableLangue;

void TableLangue::chargerTable(const char *nom)
{
    // Release before the reset, since assigning a fresh TableLangue would drop the only pointer to
    // the old body.
    liberer();
    *this = TableLangue{};
    std::FILE *f = std::fopen(nom, "rb");
    if (f == nullptr) {
        refuser("fichier introuvable ou illisible");
        return;
    }

    uint8_t entete[TAILLE_ENTETE];
    const std::size_t lusEntete = std::fread(entete, 1, TAILLE_ENTETE, f);
    if (lusEntete != TAILLE_ENTETE) {
        std::fclose(f);
        refuser("en-tête incomplet : %d octets sur %d", static_cast<int>(lusEntete), TAILLE_ENTETE);
        return;
    }
    int16_t *champs[] = {
        &debutPliage, &debutClasses, &debutLettres, &debutSignes, &reserve1, &reserve2,
        &debutChiffres, &debutDizaines, &debutPuissances, &debutZero, &debutUn, &debutCent,
        &debutCentMultiple, &debutVolumes, &debutDebits, &debutHauteurs,
        &debutClassesPhonemes, &debutListesEntree, &debutSegmentsEntree,
        &debutListesTransition, &debutSegmentsTransition, &debutListesTenue,
        &debutSegmentsTenue, &debutListes, &debutIndexListes, &debutRegles,
        &debutReglesHuit, &debutReglesSixDix, &debutReglesNombre, &tailleCorps};
    static_assert(sizeof champs / sizeof champs[0] == 30);
    for (int i = 0; i < 30; ++i)
        *champs[i] = static_cast<int16_t>(static_cast<uint16_t>(entete[2 * i] | (entete[2 * i + 1] << 8)));
    caractereRepetition = entete[60];
    tailleEntete = TAILLE_ENTETE;

    const int16_t taille = tailleCorps;
    tailleCorps = 0; // nothing readable until the whole body is in
    if (taille <= 0) {
        std::fclose(f);
        refuser("taille du corps %d (octet 58 de l'en-tête) : corps vide", taille);
        return;
    }
    // One spare byte so that an empty body still has a buffer.
    uint8_t *buffer = static_cast<uint8_t *>(std::calloc(static_cast<std::size_t>(taille) + 1, 1));
    if (buffer == nullptr) {
        std::fclose(f);
        refuser("mémoire insuffisante");
        return;
    }
    const std::size_t lus = std::fread(buffer, 1, static_cast<std::size_t>(taille), f);
    if (lus != static_cast<std::size_t>(taille)) {
        std::fclose(f);
        std::free(buffer);
        refuser("corps tronqué : %d octets annoncés, %d présents", taille, static_cast<int>(lus));
        return;
    }
    // The body is installed before verifierTable runs; on rejection it is freed and the size
    // cleared again.
    corps_ = buffer;
    tailleCorps = taille;
    if (!verifierTable()) {
        std::fclose(f);
        std::free(corps_);
        corps_ = nullptr;
        tailleCorps = 0;
        return;
    }
    chargerAnnexe(f);
    std::fclose(f);
}

void TableLangue::refuser(const char *format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(raison_, sizeof raison_, format, args);
    va_end(args);
}

void TableLangue::chargerAnnexe(std::FILE *f)
{
    // Read one byte more than an annex may hold, to tell a too long one.
    const std::size_t capacite = annexe::TAILLE_MAX_ANNEXE + 1;
    uint8_t *suite = static_cast<uint8_t *>(std::malloc(capacite));
    if (suite == nullptr) return;
    const std::size_t n = std::fread(suite, 1, capacite, f);
    annexe.charger(suite, n); // an unsound annex is ignored whole
    std::free(suite);
}

void TableLangue::liberer()
{
    annexe.liberer();
    std::free(corps_);
    corps_ = nullptr;
    tailleCorps = 0;
}

uint8_t TableLangue::plierCaractere(uint8_t ch) const
{
    // Control bytes fold to a space and ASCII lowercase to uppercase, so 'e' (101) gives 'E' (69);
    // from 123 up the body decides, and byte 200 is read at debutPliage + 77.
    if (ch < 32) return 32;
    if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 32);
    if (ch < 123) return ch;
    return octet(debutPliage + ch - 123);
}

uint8_t TableLangue::classeCaractere(uint8_t ch) const
{
    // Bytes below 32 or above the repetition character get class 6 without touching the body.
    if (ch < 32 || ch > caractereRepetition) return 6;
    return octet(debutClasses + ch - 32);
}

uint8_t TableLangue::codePhonetique(uint8_t ch) const
{
    if (ch == ',') return 27;
    if (ch == ':') return 28;
    if (ch < 'A') return 254;
    // Both letter cases share the 26 entries at debutLettres. The signs table covers 23 bytes,
    // from 30 below the repetition character up to 8 below it.
    if (ch <= 'Z') return octet(debutLettres + ch - 'A');
    if (ch < 'a') return 254;
    if (ch <= 'z') return octet(debutLettres + ch - 'a');
    if (ch == 174) return 2;
    const int r = caractereRepetition;
    if (r - 30 <= ch && ch < r - 7) return octet(debutSignes + ch - (r - 30));
    return 254;
}

} // namespace vocane
