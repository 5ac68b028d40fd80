/*
 * Loads the language table into a TableLangue and answers its character lookups. chargerTable
 * resets the object and reads the fixed header into the int16 offset fields. It then reads exactly
 * tailleCorps bytes of body into a heap buffer, runs verifierTable, and only after that reads what
 * follows as the annex. Each failure closes the file, frees what was allocated and records a
 * reason through refuser. The character lookups turn a character into a position in a sub-table
 * and read it through octet(), so an absent or short sub-table yields 0 instead of a read outside
 * the body.
 */
#include "table_langue.h"

#include "formats/codes_phonemes.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace vocane {

// The whole object is reset by assigning a default one, so nothing it owns may depend on a
// destructor; the body and the annex are released only through liberer().
static_assert(std::is_trivially_destructible_v<TableLangue>);

void TableLangue::chargerTable(const char *nom)
{
    // liberer() must come before the reset, which overwrites corps_ with nullptr and would lose
    // the old buffer; the reset also clears raison_ to "", the reason a good load leaves.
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
    using namespace format_table;
    const auto champ = [&entete](MotEntete m) {
        // Word m is bytes 2m and 2m+1, little-endian, read as signed: bytes 0x34, 0x12 give 4660,
        // and 0xFF, 0xFF give -1.
        return static_cast<int16_t>(static_cast<uint16_t>(entete[2 * m] | (entete[2 * m + 1] << 8)));
    };
    debutPliage = champ(DEBUT_PLIAGE);
    debutClasses = champ(DEBUT_CLASSES);
    debutLettres = champ(DEBUT_LETTRES);
    debutSignes = champ(DEBUT_SIGNES);
    reserve1 = champ(RESERVE_1);
    reserve2 = champ(RESERVE_2);
    debutChiffres = champ(DEBUT_CHIFFRES);
    debutDizaines = champ(DEBUT_DIZAINES);
    debutPuissances = champ(DEBUT_PUISSANCES);
    debutZero = champ(DEBUT_ZERO);
    debutUn = champ(DEBUT_UN);
    debutCent = champ(DEBUT_CENT);
    debutCentMultiple = champ(DEBUT_CENT_MULTIPLE);
    debutVolumes = champ(DEBUT_VOLUMES);
    debutDebits = champ(DEBUT_DEBITS);
    debutHauteurs = champ(DEBUT_HAUTEURS);
    debutClassesPhonemes = champ(DEBUT_CLASSES_PHONEMES);
    debutListesEntree = champ(DEBUT_LISTES_ENTREE);
    debutSegmentsEntree = champ(DEBUT_SEGMENTS_ENTREE);
    debutListesTransition = champ(DEBUT_LISTES_TRANSITION);
    debutSegmentsTransition = champ(DEBUT_SEGMENTS_TRANSITION);
    debutListesTenue = champ(DEBUT_LISTES_TENUE);
    debutSegmentsTenue = champ(DEBUT_SEGMENTS_TENUE);
    debutListes = champ(DEBUT_LISTES);
    debutIndexListes = champ(DEBUT_INDEX_LISTES);
    debutRegles = champ(DEBUT_REGLES);
    debutReglesHuit = champ(DEBUT_REGLES_HUIT);
    debutReglesSixDix = champ(DEBUT_REGLES_SIX_DIX);
    debutReglesNombre = champ(DEBUT_REGLES_NOMBRE);
    tailleCorps = champ(TAILLE_CORPS);
    caractereRepetition = entete[OCTET_REPETITION];
    tailleEntete = TAILLE_ENTETE;

    const int16_t taille = tailleCorps;
    tailleCorps = 0; // nothing readable until the whole body is in
    // A negative size is refused here too: a header word 0x8000 reads as -32768.
    if (taille <= 0) {
        std::fclose(f);
        refuser("taille du corps %d (octet %d de l'en-tête) : corps vide", taille, 2 * format_table::TAILLE_CORPS);
        return;
    }
    // One spare byte so that an empty body still has a buffer.
    uint8_t *buffer = static_cast<uint8_t *>(std::calloc(static_cast<std::size_t>(taille) + 1, 1));
    if (buffer == nullptr) {
        std::fclose(f);
        refuser("mémoire insuffisante");
        return;
    }
    // A file shorter than the announced body gives a short read; the buffer is then freed and
    // nothing is kept.
    const std::size_t lus = std::fread(buffer, 1, static_cast<std::size_t>(taille), f);
    if (lus != static_cast<std::size_t>(taille)) {
        std::fclose(f);
        std::free(buffer);
        refuser("corps tronqué : %d octets annoncés, %d présents", taille, static_cast<int>(lus));
        return;
    }
    // corps_ and tailleCorps are set before the checks, because verifierTable reads the body
    // through dansCorps, octet and mot, which need both.
    corps_ = buffer;
    tailleCorps = taille;
    // On refusal verifierTable has already written raison_.
    if (!verifierTable()) {
        std::fclose(f);
        std::free(corps_);
        corps_ = nullptr;
        tailleCorps = 0;
        return;
    }
    // The stream stands just after the body, since the header and the body were read in order, so
    // the annex is whatever remains.
    chargerAnnexe(f);
    std::fclose(f);
}

void TableLangue::refuser(const char *format, ...)
{
    std::va_list args;
    va_start(args, format);
    // vsnprintf cuts an over-long reason to the size of raison_ and keeps it NUL-terminated.
    std::vsnprintf(raison_, sizeof raison_, format, args);
    va_end(args);
}

void TableLangue::chargerAnnexe(std::FILE *f)
{
    // Read one byte more than an annex may hold, to tell a too long one.
    const std::size_t capacite = annexe::TAILLE_MAX_ANNEXE + 1;
    uint8_t *suite = static_cast<uint8_t *>(std::malloc(capacite));
    // Without memory the annex stays empty and the table still loads.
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
    // Control characters fold to a space, and a..z to A..Z; codes 123 and up read the folding
    // table at ch - 123, so 233 reads debutPliage + 110.
    if (ch < 32) return 32;
    if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 32);
    if (ch < 123) return ch;
    return octet(debutPliage + ch - 123);
}

uint8_t TableLangue::classeCaractere(uint8_t ch) const
{
    // Characters below 32 or above caractereRepetition get class 6 without a lookup; ch = r reads
    // index r - 32, which is why the check sizes this table r - 31.
    if (ch < 32 || ch > caractereRepetition) return 6;
    return octet(debutClasses + ch - 32);
}

uint8_t TableLangue::codePhonetique(uint8_t ch) const
{
    if (ch == ',') return codes::CODE_SILENCE;
    if (ch == ':') return codes::CODE_PAUSE;
    if (ch < 'A') return codes::CODE_IGNORE;
    // Both cases share one entry per letter: 'A' and 'a' both read debutLettres + 0.
    if (ch <= 'Z') return octet(debutLettres + ch - 'A');
    if (ch < 'a') return codes::CODE_IGNORE;
    if (ch <= 'z') return octet(debutLettres + ch - 'a');
    if (ch == 174) return 2;
    // The signs occupy a window of NOMBRE_SIGNES codes that ends its position relative to
    // caractereRepetition; a code outside it, like any other unmatched byte, is ignored.
    const int premierSigne = caractereRepetition - format_table::ECART_PREMIER_SIGNE;
    if (premierSigne <= ch && ch < premierSigne + format_table::NOMBRE_SIGNES)
        return octet(debutSignes + ch - premierSigne);
    return codes::CODE_IGNORE;
}

} // namespace vocane
