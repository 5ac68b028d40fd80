// vocane-inventaire PHONEMES SORTIE: writes the header inventaire.h, the
// inventory of donnees/phonemes.txt as constant tables (code, name, IPA,
// nature; the IPA of the nasal vowels), for the programs that print
// pronunciations. The file is rewritten only when its text changes.
#include "inventaire_phonemes.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: vocane-inventaire PHONEMES SORTIE\n";
        return 2;
    }
    try {
        const auto inv = vocane::InventairePhonemes::lire(argv[1]);
        std::ostringstream o;
        o << "// Generated from donnees/phonemes.txt; do not edit.\n"
             "#ifndef VOCANE_INVENTAIRE_H\n"
             "#define VOCANE_INVENTAIRE_H\n\n"
             "namespace vocane {\n\n"
             "struct PhonemeInventaire {\n"
             "    int code;\n"
             "    const char *nom;\n"
             "    const char *api;    // IPA, UTF-8; empty for silences\n"
             "    const char *nature; // voyelle, marque, consonne, silence\n"
             "};\n\n"
             "inline constexpr PhonemeInventaire inventaire[] = {\n";
        for (const auto &p : inv.phonemes())
            o << "    {" << p.code << ", \"" << p.nom << "\", \"" << p.api << "\", \"" << p.nature << "\"},\n";
        o << "};\n\n"
             "// IPA of a nasal vowel, by the name of the oral vowel after the marker.\n"
             "struct NasaleInventaire {\n"
             "    const char *voyelle;\n"
             "    const char *api;\n"
             "};\n\n"
             "inline constexpr NasaleInventaire nasales[] = {\n";
        for (const auto &n : inv.nasales()) o << "    {\"" << n.voyelle << "\", \"" << n.api << "\"},\n";
        o << "};\n\n"
             "} // namespace vocane\n\n"
             "#endif\n";
        {
            std::ifstream avant(argv[2], std::ios::binary);
            std::ostringstream texte;
            texte << avant.rdbuf();
            if (avant && texte.str() == o.str()) return 0;
        }
        std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
        f << o.str();
        if (!f) {
            std::cerr << "vocane-inventaire: " << argv[2] << ": cannot write\n";
            return 1;
        }
    } catch (const vocane::ErreurInventaire &e) {
        std::cerr << "vocane-inventaire: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
