#include "fusion_wave.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace vocane::outil {

namespace {

constexpr std::size_t ENTETE = 44;

void ecrire32(std::string &o, uint32_t v)
{
    for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void ecrire16(std::string &o, uint16_t v)
{
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
}

} // namespace

bool fusionnerWave(const std::vector<std::string> &parties, std::FILE *sortie, std::string &erreur)
{
    std::string donnees;
    for (const auto &chemin : parties) {
        std::ifstream f(chemin, std::ios::binary);
        std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f.eof() && !f.good()) {
            erreur = "lecture impossible : " + chemin;
            return false;
        }
        if (contenu.size() >= ENTETE) donnees.append(contenu, ENTETE, std::string::npos);
    }
    std::string entete;
    entete += "RIFF";
    ecrire32(entete, static_cast<uint32_t>(donnees.size() + 36));
    entete += "WAVEfmt ";
    ecrire32(entete, 16);
    ecrire16(entete, 1);
    ecrire16(entete, 1);
    ecrire32(entete, 10000);
    ecrire32(entete, 20000);
    ecrire16(entete, 2);
    ecrire16(entete, 16);
    entete += "data";
    ecrire32(entete, static_cast<uint32_t>(donnees.size()));
    if (std::fwrite(entete.data(), 1, entete.size(), sortie) != entete.size() ||
        std::fwrite(donnees.data(), 1, donnees.size(), sortie) != donnees.size() ||
        std::fflush(sortie) != 0) {
        erreur = "écriture impossible";
        return false;
    }
    return true;
}

} // namespace vocane::outil
