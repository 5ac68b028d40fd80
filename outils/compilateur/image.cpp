/*
 * Keeps a whole table file in memory and decodes the 30 header words and the repetition character
 * once, in the constructor. Byte and word reads then throw when they fall outside the body, which
 * runs from the end of the header to finCorps().
 */
#include "image.h"

#include <fstream>
#include <iterator>

#include "erreur.h"

namespace vocane::tab {

using namespace format_table;

ImageTable::ImageTable(std::vector<uint8_t> octets) : octets_(std::move(octets)) {
    if (octets_.size() < static_cast<size_t>(TAILLE_ENTETE))
        throw ErreurSource("the table is " + std::to_string(octets_.size()) + " bytes long, shorter than its header");
    for (int m = 0; m < NOMBRE_MOTS_ENTETE; ++m)
        entete_[m] = static_cast<int16_t>(octets_[2 * m] | (octets_[2 * m + 1] << 8));
    repetition_ = octets_[OCTET_REPETITION];
    // A negative tailleCorps is refused, so finCorps() never falls inside the header. A
    // tailleCorps of 100 needs at least 161 bytes, and extra trailing bytes are accepted.
    if (entete_[TAILLE_CORPS] < 0) throw ErreurSource("tailleCorps is negative");
    if (octets_.size() < static_cast<size_t>(finCorps()))
        throw ErreurSource("the header announces a body of " + std::to_string(entete_[TAILLE_CORPS]) +
                           " bytes, the file holds " + std::to_string(octets_.size() - TAILLE_ENTETE));
}

ImageTable ImageTable::lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw ErreurSource(chemin + ": cannot open");
    return ImageTable(std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {}));
}

uint8_t ImageTable::octet(int offset) const {
    if (!dedans(offset)) throw ErreurSource("offset " + std::to_string(offset) + " lies outside the body (61.." +
                                            std::to_string(finCorps() - 1) + ")");
    return octets_[static_cast<size_t>(offset)];
}

// dedans(offset, 2) requires the second byte to be in the body too, so offset finCorps() - 1 is a
// valid byte but not a valid word.
int ImageTable::mot16(int offset) const {
    if (!dedans(offset, 2)) throw ErreurSource("offset " + std::to_string(offset) + " lies outside the body (61.." +
                                               std::to_string(finCorps() - 1) + ")");
    const auto i = static_cast<size_t>(offset);
    return static_cast<int16_t>(octets_[i] | (octets_[i + 1] << 8));
}

// Characters below 32 or above the repetition character get class 6. The others index the class
// table from 32, so 'A' (65) reads the byte at DEBUT_CLASSES + 33.
uint8_t ImageTable::classe(uint8_t c) const {
    if (c < 32 || c > repetition_) return 6;
    return octet(mot(DEBUT_CLASSES) + c - 32);
}

}  // namespace vocane::tab
