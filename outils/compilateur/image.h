// A Vocane.tab held in memory, read with bounds checks: the view that the
// checker and the disassembler share.
#ifndef VOCANE_COMPILATEUR_IMAGE_H
#define VOCANE_COMPILATEUR_IMAGE_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/table_format.h"

namespace vocane::tab {

class ImageTable {
public:
    // Throws ErreurSource when the bytes are shorter than the header says.
    explicit ImageTable(std::vector<uint8_t> octets);
    static ImageTable lire(const std::string& chemin);

    int mot(format_table::MotEntete m) const { return entete_[m]; }
    uint8_t repetition() const { return repetition_; }
    int debutCorps() const { return format_table::TAILLE_ENTETE; }
    int finCorps() const
    {
        return format_table::TAILLE_ENTETE + entete_[format_table::TAILLE_CORPS];
    } // one past the last byte
    bool dedans(int offset, int taille = 1) const {
        return offset >= debutCorps() && offset + taille <= finCorps();
    }
    // The byte / little-endian signed word at a file offset; throw when outside the body.
    uint8_t octet(int offset) const;
    int mot16(int offset) const;
    // Class of a character as the engine computes it.
    uint8_t classe(uint8_t c) const;
    const std::vector<uint8_t>& octets() const { return octets_; }

private:
    std::vector<uint8_t> octets_;
    std::array<int, format_table::NOMBRE_MOTS_ENTETE> entete_{};
    uint8_t repetition_ = 0;
};

}  // namespace vocane::tab

#endif
