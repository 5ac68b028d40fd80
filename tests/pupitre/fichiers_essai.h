// Test files in a folder of their own, removed with it.
#ifndef PUPITRE_TESTS_FICHIERS_ESSAI_H
#define PUPITRE_TESTS_FICHIERS_ESSAI_H

#include <filesystem>
#include <fstream>
#include <string>

namespace pupitre::essai {

class DossierEssai {
public:
    DossierEssai()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "pupitre-XXXXXX").string();
        chemin_ = mkdtemp(modele.data());
    }
    ~DossierEssai() { std::filesystem::remove_all(chemin_); }
    DossierEssai(const DossierEssai &) = delete;
    DossierEssai &operator=(const DossierEssai &) = delete;

    const std::filesystem::path &chemin() const { return chemin_; }

    // Writes `contenu` byte for byte into `nom` (sub-folders made) and
    // returns its path.
    std::string ecrire(const std::string &nom, const std::string &contenu) const
    {
        const std::filesystem::path p = chemin_ / nom;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contenu;
        return p.string();
    }

private:
    std::filesystem::path chemin_;
};

} // namespace pupitre::essai

#endif
