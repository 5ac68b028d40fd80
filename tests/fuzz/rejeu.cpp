// Runs a fuzz target's entry point once over each file of the folders (or
// files) given: the seed corpus and the findings kept as fixtures. Built with
// every compiler, so that each build and each sanitizer run of the tests
// replays what the fuzzers once found; a broken bound traps (commun.h).
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, std::size_t taille);

namespace {

int rejouer(const std::filesystem::path &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "rejeu: cannot read %s\n", chemin.string().c_str());
        return 1;
    }
    const std::vector<uint8_t> o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(o.data(), o.size());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int erreurs = 0, rejoues = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> fichiers;
            for (const auto &e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file() && e.path().filename().string()[0] != '.') fichiers.push_back(e.path());
            std::sort(fichiers.begin(), fichiers.end());
            for (const auto &f : fichiers) erreurs += rejouer(f), ++rejoues;
        } else if (std::filesystem::exists(p)) {
            erreurs += rejouer(p), ++rejoues;
        }
    }
    std::printf("%d inputs replayed\n", rejoues);
    return erreurs == 0 ? 0 : 1;
}
