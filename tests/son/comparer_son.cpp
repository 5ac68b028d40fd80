// Compares a recording of the sound device with the WAVE file of the same
// utterance: finds where the utterance starts in the recording, the
// normalised cross-correlation there, and, after a stop, how long the
// recording went on sounding.
//
//   comparer_son WAVE ENREGISTREMENT [--entendus N]
//
// ENREGISTREMENT is raw 16-bit little-endian mono at the WAVE's rate (parec
// --raw --rate=10000 --channels=1 --format=s16le). With --entendus, only the
// first N samples (those the device said it had played when the stop came)
// are compared, and the silence that must follow is checked. Prints
// `name=value` lines; exit status 0 when the recording matches.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int FORT = 500;              // louder than this is sound, not noise
constexpr double CORRELATION_MIN = 0.9;
constexpr int BLOC = 200;              // 20 ms at 10000 Hz

bool lire(const std::string &nom, size_t saut, std::vector<int16_t> &x)
{
    std::ifstream f(nom, std::ios::binary);
    if (!f) return false;
    const std::vector<unsigned char> o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (o.size() < saut) return false;
    for (size_t i = saut; i + 1 < o.size(); i += 2)
        x.push_back(static_cast<int16_t>(static_cast<uint16_t>(o[i] | (o[i + 1] << 8))));
    return true;
}

double correlation(const std::vector<int16_t> &a, const std::vector<int16_t> &b, size_t decalage, size_t n)
{
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        const double u = a[i], v = b[decalage + i];
        ab += u * v;
        aa += u * u;
        bb += v * v;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

size_t premierFort(const std::vector<int16_t> &x)
{
    for (size_t i = 0; i < x.size(); ++i)
        if (std::abs(x[i]) > FORT) return i;
    return x.size();
}

size_t dernierFort(const std::vector<int16_t> &x)
{
    for (size_t i = x.size(); i > 0; --i)
        if (std::abs(x[i - 1]) > FORT) return i - 1;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--entendus")) {
        std::fprintf(stderr, "usage: comparer_son WAVE RECORDING [--entendus N]\n");
        return 1;
    }
    std::vector<int16_t> ecrit, enregistre;
    if (!lire(argv[1], 44, ecrit) || !lire(argv[2], 0, enregistre)) {
        std::fprintf(stderr, "comparer_son: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const bool apresArret = argc == 5;
    const long entendus = apresArret ? std::atol(argv[4]) : static_cast<long>(ecrit.size());
    // Compare what was surely played: after a stop, leave out the last
    // blocks before it, which the device reported within a block.
    size_t n = static_cast<size_t>(std::max(0L, std::min(entendus - 2 * BLOC, static_cast<long>(ecrit.size()))));
    const size_t debutEcrit = premierFort(ecrit);
    const size_t debutEnregistre = premierFort(enregistre);
    if (n == 0 || debutEcrit >= ecrit.size() || debutEnregistre >= enregistre.size()) {
        std::printf("erreur=nothing to compare (written %zu, recorded %zu, loud from %zu)\n", ecrit.size(),
                    enregistre.size(), debutEnregistre);
        return 1;
    }
    // The onset of sound aligns the two roughly; search 100 ms either side.
    const long approx = static_cast<long>(debutEnregistre) - static_cast<long>(debutEcrit);
    double meilleure = -1.0;
    long decalage = 0;
    for (long d = approx - 1000; d <= approx + 1000; ++d) {
        if (d < 0 || static_cast<size_t>(d) + n > enregistre.size()) continue;
        const double c = correlation(ecrit, enregistre, static_cast<size_t>(d), n);
        if (c > meilleure) {
            meilleure = c;
            decalage = d;
        }
    }
    std::printf("correlation=%.4f\ndecalage_echantillons=%ld\ncompares=%zu\n", meilleure, decalage, n);
    bool succes = meilleure >= CORRELATION_MIN;
    if (!succes) std::printf("erreur=correlation below %.2f\n", CORRELATION_MIN);

    if (apresArret) {
        // The recording must fall silent a few blocks after the frame the
        // device was playing when the stop came.
        const long fin = static_cast<long>(dernierFort(enregistre)) - decalage;
        const long silence = fin - entendus;
        std::printf("son_apres_arret_ms=%.1f\n", silence / 10.0);
        if (silence > 5 * BLOC) {
            std::printf("erreur=still sounding %ld samples after the stop\n", silence);
            succes = false;
        }
    }
    return succes ? 0 : 1;
}
