// vocane-tab: compiles the French rule source into the language table
// Vocane.tab, or lists an existing table.
//
//   vocane-tab --phonemes phonemes.txt [--generateur generateur.txt]
//              [--symboles Vocane.sym] -o Vocane.tab francais.regles
//   vocane-tab [--phonemes phonemes.txt] --desassembler Vocane.tab
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "compilateur.h"
#include "desassembleur.h"
#include "image.h"
#include "lecteur.h"
#include "symboles.h"
#include "verification.h"

using namespace vocane::tab;
using vocane::InventairePhonemes;

namespace {

// Status 2 means bad arguments; errors found in the files give status 1.
int usage() {
    std::cerr << "usage: vocane-tab --phonemes FILE [--generateur FILE] [--symboles FILE] -o Vocane.tab SOURCE\n"
                 "       vocane-tab [--phonemes FILE] --desassembler Vocane.tab\n";
    return 2;
}

void ecrire(const std::string& chemin, const std::string& octets) {
    // Write beside, then rename: a failed build never leaves half a table.
    const std::string temporaire = chemin + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename
        // below.
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        if (!f) throw ErreurSource(chemin + ": cannot write");
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        // On a throw the temporary file stays behind and the target keeps its old content.
        if (!f) throw ErreurSource(chemin + ": write failed");
    }
    if (std::rename(temporaire.c_str(), chemin.c_str()) != 0) throw ErreurSource(chemin + ": cannot rename");
}

}  // namespace

int main(int argc, char** argv) {
    // An empty string means the option was not given, so an empty value on the command line counts
    // as absent.
    std::string phonemes, generateur, sortie, symboles, source, desassembler;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it; false when the option
        // is the last argument, which ends in usage.
        auto valeur = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--phonemes") ok = valeur(phonemes);
        else if (a == "--generateur") ok = valeur(generateur);
        else if (a == "-o") ok = valeur(sortie);
        else if (a == "--symboles") ok = valeur(symboles);
        else if (a == "--desassembler") ok = valeur(desassembler);
        else if (!a.empty() && a[0] == '-') ok = false;
        else if (source.empty()) source = a;
        else ok = false;
        if (!ok) return usage();
    }
    try {
        // --desassembler wins over the build options: -o and the source are then ignored, and
        // phoneme names are used in the listing only when --phonemes was given.
        if (!desassembler.empty()) {
            const auto table = ImageTable::lire(desassembler);
            std::optional<InventairePhonemes> inv;
            if (!phonemes.empty()) inv = InventairePhonemes::lire(phonemes);
            std::cout << vocane::tab::desassembler(table, inv ? &*inv : nullptr);
            return 0;
        }
        if (phonemes.empty() || sortie.empty() || source.empty()) return usage();
        const auto inv = InventairePhonemes::lire(phonemes);
        const auto src = lireSource(source, inv);
        // Without --generateur a neutral generator table is sized by nombreCodes, one past the
        // inventory's highest code.
        const auto gen = generateur.empty() ? TablesGenerateur::neutre(inv.nombreCodes())
                                            : TablesGenerateur::lire(generateur);
        const auto table = compiler(src, gen);
        ecrire(sortie, std::string(table.octets.begin(), table.octets.end()));
        // The symbol file is written after the table, each through its own temporary file and
        // rename.
        if (!symboles.empty()) ecrire(symboles, texteSymboles(table.symboles));
        return 0;
    } catch (const ErreurSource& e) {
        std::cerr << "vocane-tab: " << e.what() << "\n";
        return 1;
    } catch (const vocane::ErreurInventaire &e) {
        std::cerr << "vocane-tab: " << e.what() << "\n";
        return 1;
    }
}
