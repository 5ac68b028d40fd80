// Small helpers for tests that write byte images to temporary files.
#ifndef VOCANE_TESTS_FICHIERS_H
#define VOCANE_TESTS_FICHIERS_H

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace essai {

inline std::string cheminTemporaire(const std::string &nom)
{
    // The process id in the name keeps test processes running at once from sharing a file, e.g.
    // "a.bin" in process 1234 becomes "vocane-essai-1234-a.bin".
    return (std::filesystem::temp_directory_path() /
            ("vocane-essai-" + std::to_string(getpid()) + "-" + nom)).string();
}

inline std::string ecrireFichier(const std::string &nom, const std::vector<uint8_t> &octets)
{
    const std::string chemin = cheminTemporaire(nom);
    // An existing file is truncated; a failed open or write is not reported.
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char *>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

inline std::vector<uint8_t> lireFichier(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    // Reads the whole file; a missing file yields an empty vector.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void mot16(std::vector<uint8_t> &v, int x)
{
    // Little-endian: 0x1234 appends 0x34, then 0x12.
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

inline uint32_t lire32(const std::vector<uint8_t> &v, std::size_t o)
{
    // Needs o + 3 < v.size(); the top byte is widened first so the shift by 24 cannot overflow
    // int.
    return v[o] | (v[o + 1] << 8) | (v[o + 2] << 16) | (static_cast<uint32_t>(v[o + 3]) << 24);
}

} // namespace essai

#endif
