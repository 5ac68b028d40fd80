// The annex of the language table, once loaded: options and word lists for
// the normalisation stage. The file is untrusted: the annex is checked
// whole when it is loaded (every section inside it, every string
// terminated) and refused whole when it is not sound; lookups then only
// walk what was checked.
#ifndef VOCANE_ANNEXE_LANGUE_H
#define VOCANE_ANNEXE_LANGUE_H

#include "formats/annexe_format.h"

#include <cstddef>
#include <cstdint>

namespace vocane {

// The pause codes that punctuation writes, as the sentence melody reads
// them (MELODIE keys phrase, question, exclamation, virgule).
struct PausesMelodie {
    int phrase = 34, question = 35, exclamation = 37, virgule = 36;
};

class AnnexeLangue {
public:
    // Takes the bytes that follow the body (n of them). Returns false, and
    // holds nothing, when they are not a sound annex; true for none at all
    // (n == 0) as well, with presente() false.
    bool charger(const uint8_t *octets, std::size_t n);
    void liberer();

    bool presente() const { return octets_ != nullptr; }
    bool option(annexe::Option o) const { return (options_ & o) != 0; }
    // Whether the annex has a section of this kind with at least one entry.
    bool contient(annexe::Section section) const;

    // The value of key (n bytes, compared exactly) in the sections of the
    // given kind, or null.
    const char *chercher(annexe::Section section, const char *cle, std::size_t n) const;
    // The same, with the key's ASCII letters compared without case.
    const char *chercherSansCasse(annexe::Section section, const char *cle, std::size_t n) const;

    // The value of key as a decimal number, clamped to min..max; defaut
    // when the key is missing or its value is not a number.
    int entier(annexe::Section section, const char *cle, int defaut, int min, int max) const;

    // The pronunciation of a word in the lexicon (n bytes, compared
    // exactly), or null: a NUL-terminated value in the form that
    // formats/annexe_format.h gives, checked here (null when it is not
    // sound).
    const char *prononciation(const char *mot, std::size_t n) const;
    bool lexique() const { return entreesLexique_ > 0; }
    // The normalisation stage writes the lexicon's words as passages, and
    // the translator reads them (commun/passage_lexique.h).
    bool lexiqueActif() const { return lexique() && option(annexe::NORMALISATION); }

    // Whether the annex has a sentence melody, and its pause codes.
    bool melodie() const { return chercher(annexe::MELODIE, "voyelles", 8) != nullptr; }
    PausesMelodie pausesMelodie() const;

private:
    template <typename Egal>
    const char *chercherAvec(annexe::Section section, const char *cle, std::size_t n, Egal egal) const;

    bool indexerLexique();

    uint8_t *octets_ = nullptr; // the sections, checked
    std::size_t taille_ = 0;
    uint16_t options_ = 0;
    // Offsets in octets_ of the lexicon's keys, in their (increasing) order.
    uint32_t *lexique_ = nullptr;
    std::size_t entreesLexique_ = 0;
};

} // namespace vocane

#endif
