// vocane-voix-essai: speaks phoneme names through the engine's generator into
// a WAVE file, to hear and measure a voice from its sources before the data
// files are built. The table is compiled from the language's rules (by
// default langue/francais.regles beside the phoneme file) with the voice's
// generator tables.
//   vocane-voix-essai --sources DIR --phonemes FILE [--regles FILE] -o out.wav
//                     [-h N] [-d N] [-v N] [--periodes] "b ~ o Z u R _."
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <filesystem>

#include "ecoute_voix.h"

using namespace vocane::voix;

namespace {
void ecrireWave(const std::string &chemin, const std::vector<std::int16_t> &e)
{
    std::ofstream f(chemin, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        f.put(static_cast<char>(v & 0xFF));
        f.put(static_cast<char>(v >> 8));
    };
    std::uint32_t octets = static_cast<std::uint32_t>(e.size() * 2);
    f.write("RIFF", 4);
    u32(36 + octets);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(10000);
    u32(20000);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(octets);
    for (auto s : e) u16(static_cast<std::uint16_t>(s));
}
} // namespace

int main(int argc, char **argv)
{
    std::string sources, phonemes, regles, sortie, texte;
    ReglagesEcoute r;
    bool periodes = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto suivant = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--sources")
            sources = suivant();
        else if (a == "--phonemes")
            phonemes = suivant();
        else if (a == "--regles")
            regles = suivant();
        else if (a == "-o")
            sortie = suivant();
        else if (a == "-h")
            r.hauteur = std::stoi(suivant());
        else if (a == "-d")
            r.debit = std::stoi(suivant());
        else if (a == "-v")
            r.volume = std::stoi(suivant());
        else if (a == "--periodes")
            periodes = true;
        else
            texte += a + " ";
    }
    try {
        Voix v = construireVoix(sources, phonemes);
        if (regles.empty())
            regles = (std::filesystem::path(phonemes).parent_path() / "langue" / "francais.regles").string();
        EcouteVoix ecoute(v, phonemes, regles);
        std::vector<int> codes;
        std::istringstream mots(texte);
        for (std::string m; mots >> m;) {
            auto c = v.inventaire.code(m);
            if (!c) throw ErreurVoix("unknown phoneme '" + m + "'");
            codes.push_back(*c);
        }
        auto res = ecoute.parler(codes, r);
        if (!sortie.empty()) ecrireWave(sortie, res.echantillons);
        if (periodes)
            for (auto p : res.periodes) std::cout << p.debut << ' ' << p.longueur << '\n';
        std::cerr << res.echantillons.size() << " samples, " << res.periodes.size() << " periods";
        if (res.periodesNulles) std::cerr << ", " << res.periodesNulles << " of length 0";
        std::cerr << "\n";
    } catch (const std::exception &e) {
        std::cerr << "vocane-voix-essai: " << e.what() << "\n";
        return 1;
    }
}
