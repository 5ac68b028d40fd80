/*
 * Joins WAVE parts by first measuring each one on the file system, then writing a single 44-byte
 * header with the exact total, then copying each part's bytes after its own 44-byte header, in
 * order. The parts' headers are skipped, not read, so every part is taken to be 16-bit mono at
 * 10000 Hz like the output. grouperParDuree uses the same byte counts to cut the parts into runs
 * for --split, and nomDecoupe names the file of each run.
 */
#include "fusion_wave.h"

#include "erreurs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace vocane::outil {

namespace {

// The size of a canonical PCM WAVE header: the RIFF chunk, a 16-byte fmt chunk and the data chunk
// header.
constexpr uint64_t ENTETE = 44;

void ecrire32(std::string &o, uint32_t v)
{
    for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void ecrire16(std::string &o, uint16_t v)
{
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
}

// Samples of one part: what follows its 44-byte header, in whole samples.
uint64_t octetsDonnees(const std::string &chemin, bool &lisible)
{
    struct stat etat {};
    lisible = stat(chemin.c_str(), &etat) == 0;
    if (!lisible || static_cast<uint64_t>(etat.st_size) < ENTETE) return 0;
    // Clearing the low bit drops a trailing odd byte, so only whole 16-bit samples count: a
    // 1045-byte file gives 1001, then 1000. A file shorter than a header counts as empty but
    // readable.
    return (static_cast<uint64_t>(etat.st_size) - ENTETE) & ~uint64_t{1};
}

} // namespace

Fusion fusionnerWave(const std::vector<std::string> &parties, std::FILE *sortie, std::string &erreur,
                     uint64_t maxOctets)
{
    maxOctets &= ~uint64_t{1};
    std::vector<uint64_t> tailles;
    uint64_t total = 0;
    for (const auto &chemin : parties) {
        bool lisible = false;
        tailles.push_back(octetsDonnees(chemin, lisible));
        if (!lisible) {
            erreur = "lecture impossible : " + chemin;
            return Fusion::echec;
        }
        total += tailles.back();
    }
    // Every size is read before anything is written, so the header can hold the final length. When
    // the sum passes the bound, the copy below stops at the bound.
    const bool tronquee = total > maxOctets;
    if (tronquee) total = maxOctets;

    std::string entete;
    entete += "RIFF";
    // The RIFF size counts everything after its first 8 bytes: the 36 remaining header bytes plus
    // the data.
    ecrire32(entete, static_cast<uint32_t>(total + 36));
    entete += "WAVEfmt ";
    ecrire32(entete, 16);
    // PCM (format 1), 1 channel, 10000 samples a second, 20000 bytes a second, 2 bytes a frame, 16
    // bits a sample.
    ecrire16(entete, 1);
    ecrire16(entete, 1);
    ecrire32(entete, 10000);
    ecrire32(entete, 20000);
    ecrire16(entete, 2);
    ecrire16(entete, 16);
    entete += "data";
    ecrire32(entete, static_cast<uint32_t>(total));
    if (std::fwrite(entete.data(), 1, entete.size(), sortie) != entete.size()) {
        erreur = "écriture impossible : " + raisonSysteme(errno);
        return Fusion::echec;
    }

    std::vector<char> tampon(1 << 16);
    uint64_t reste = total;
    for (std::size_t k = 0; k < parties.size() && reste > 0; ++k) {
        std::FILE *f = std::fopen(parties[k].c_str(), "rb");
        if (f == nullptr || std::fseek(f, static_cast<long>(ENTETE), SEEK_SET) != 0) {
            if (f != nullptr) std::fclose(f);
            erreur = "lecture impossible : " + parties[k];
            return Fusion::echec;
        }
        // If a part has shrunk since it was measured, fread falls short and the merge fails. It
        // never writes fewer bytes than the header announced.
        uint64_t aCopier = std::min(tailles[k], reste);
        while (aCopier > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(aCopier, tampon.size()));
            if (std::fread(tampon.data(), 1, n, f) != n) {
                std::fclose(f);
                erreur = "lecture impossible : " + parties[k];
                return Fusion::echec;
            }
            if (std::fwrite(tampon.data(), 1, n, sortie) != n) {
                erreur = "écriture impossible : " + raisonSysteme(errno);
                std::fclose(f);
                return Fusion::echec;
            }
            aCopier -= n;
            reste -= n;
        }
        std::fclose(f);
    }
    if (std::fflush(sortie) != 0) {
        erreur = "écriture impossible : " + raisonSysteme(errno);
        return Fusion::echec;
    }
    if (tronquee) {
        erreur = "la parole dépasse 4 Gio, la limite d'un fichier WAVE : elle s'arrête là";
        return Fusion::tronquee;
    }
    return Fusion::reussie;
}

std::vector<std::vector<std::string>> grouperParDuree(const std::vector<std::string> &parties, double secondes)
{
    std::vector<std::vector<std::string>> groupes;
    const double octetsParSeconde = 2.0 * 10000;
    double octets = 0;
    bool ouvert = false;
    for (const auto &chemin : parties) {
        if (!ouvert) {
            groupes.emplace_back();
            octets = 0;
            ouvert = true;
        }
        bool lisible = false;
        octets += static_cast<double>(octetsDonnees(chemin, lisible));
        groupes.back().push_back(chemin);
        // A run closes after the part that reaches the length, so it can go past it by up to one
        // part. With 60 seconds (1,200,000 bytes) and parts of 700,000 bytes, each run holds two
        // parts, 1,400,000 bytes.
        if (octets >= secondes * octetsParSeconde) ouvert = false;
    }
    return groupes;
}

std::string nomDecoupe(const std::string &modele, int numero)
{
    std::string base = modele;
    // A .wav ending, in any case, is dropped only when something comes before it. livre.WAV with 3
    // gives livre_03.wav, while a bare .wav gives .wav_01.wav.
    if (base.size() > 4) {
        std::string fin = base.substr(base.size() - 4);
        std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (fin == ".wav") base.resize(base.size() - 4);
    }
    char numeroTexte[16];
    std::snprintf(numeroTexte, sizeof numeroTexte, "_%02d.wav", numero);
    return base + numeroTexte;
}

} // namespace vocane::outil
