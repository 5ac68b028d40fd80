// Line reading, counting and indexing of the loaded text file.
#include "fichiers_essai.h"
#include "lignes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pupitre;
using pupitre::essai::DossierEssai;

namespace {

// Every line of the file, from the first by ligneSuivante.
std::vector<std::string> toutesLesLignes(FichierLignes &f, const std::string &chemin)
{
    std::vector<std::string> lignes{f.charger(chemin)};
    for (long i = 1; i < f.nombreLignes(); ++i) lignes.push_back(f.ligneSuivante());
    return lignes;
}

struct CasLignes {
    const char *nom;
    std::string contenu;
    std::vector<std::string> lignes;
};

void PrintTo(const CasLignes &c, std::ostream *os) { *os << c.nom; }

class Lignes : public testing::TestWithParam<CasLignes> {
protected:
    DossierEssai dossier;
};

TEST_P(Lignes, ComptesEtTextes)
{
    const CasLignes &c = GetParam();
    const std::string chemin = dossier.ecrire("texte.txt", c.contenu);
    EXPECT_EQ(compterLignes(chemin), static_cast<long>(c.lignes.size()));
    FichierLignes f;
    if (c.lignes.empty()) {
        EXPECT_EQ(f.charger(chemin), "");
        EXPECT_EQ(f.nombreLignes(), 0);
        EXPECT_EQ(f.debutsLignes(), std::vector<long>{0});
        EXPECT_EQ(f.ligneSuivante(), "");
        EXPECT_EQ(f.lignePrecedente(), "");
    } else {
        EXPECT_EQ(toutesLesLignes(f, chemin), c.lignes);
        EXPECT_EQ(f.debutsLignes().back(), static_cast<long>(c.contenu.size()));
    }
}

const std::string x899(899, 'x');

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Lignes,
    testing::Values(
        CasLignes{"trois", "un\ndeux\ntrois\n", {"un", "deux", "trois"}},
        CasLignes{"sansFinDeLigne", "un\ndeux", {"un", "deux"}},
        CasLignes{"vide", "", {}},
        CasLignes{"lignesVides", "\n\nfin\n", {"", "", "fin"}},
        CasLignes{"crlf", "un\r\ndeux\r\n", {"un", "deux"}},
        CasLignes{"crSeul", "a\rb\nc\r", {"a\rb", "c\r"}},
        // The 900th character starts the next read; the start-of-line rule
        // then backs up onto the piece's last character, a printable one.
        CasLignes{"longue", x899 + "yz\nfin\n", {x899, "xyz", "fin"}},
        // After a piece ending in a byte above 127 nothing is read twice.
        CasLignes{"longueAccent", std::string(898, 'x') + "\xE9" "yz\n", {std::string(898, 'x') + "\xE9", "yz"}},
        // Exactly 899 characters: the line feed is a read of its own, which
        // starts back on the last character.
        CasLignes{"exacte", x899 + "\nfin", {x899, "x", "fin"}},
        // A line end split by the length limit: "\r" is the 899th character
        // unless "\n" follows it.
        CasLignes{"crAuBord", std::string(898, 'x') + "\r\nfin", {std::string(898, 'x'), "fin"}}),
    [](const testing::TestParamInfo<CasLignes> &i) { return std::string(i.param.nom); });

TEST(LireLigne, OctetsPrisLigneComprise)
{
    DossierEssai dossier;
    Flux f = ouvrirLecture(dossier.ecrire("t.txt", "ab\r\n\nc"));
    std::string ligne;
    EXPECT_EQ(lireLigne(f.get(), ligne), 4);
    EXPECT_EQ(ligne, "ab");
    EXPECT_EQ(lireLigne(f.get(), ligne), 1);
    EXPECT_EQ(ligne, "");
    EXPECT_EQ(lireLigne(f.get(), ligne), 1);
    EXPECT_EQ(ligne, "c");
    EXPECT_EQ(lireLigne(f.get(), ligne), 0);
    EXPECT_EQ(lireLigne(nullptr, ligne), 0);
}

TEST(FichierLignes, BornesEtDeplacements)
{
    DossierEssai dossier;
    FichierLignes f;
    EXPECT_FALSE(f.estCharge());
    EXPECT_EQ(f.ligneSuivante(), "");

    EXPECT_EQ(f.charger(dossier.ecrire("t.txt", "un\ndeux\ntrois\n")), "un");
    EXPECT_TRUE(f.estCharge());
    EXPECT_EQ(f.debutsLignes(), (std::vector<long>{0, 3, 8, 14}));
    // At the first line, "previous" reads the first line again.
    EXPECT_EQ(f.lignePrecedente(), "un");
    EXPECT_EQ(f.ligneCourante(), 0);
    EXPECT_EQ(f.ligneSuivante(), "deux");
    EXPECT_EQ(f.ligneSuivante(), "trois");
    // At the last line, "next" reads the last line again, as often as asked.
    EXPECT_EQ(f.ligneSuivante(), "trois");
    EXPECT_EQ(f.ligneSuivante(), "trois");
    EXPECT_EQ(f.ligneCourante(), 2);
    EXPECT_EQ(f.lignePrecedente(), "deux");

    f.fermer();
    EXPECT_FALSE(f.estCharge());
    EXPECT_EQ(f.ligneSuivante(), "");
    EXPECT_EQ(f.lignePrecedente(), "");
}

TEST(FichierLignes, CheminLongOuvreLeBonFichier)
{
    DossierEssai dossier;
    const std::string nom = std::string(60, 'a') + "/" + std::string(60, 'b') + "/lignes.txt";
    dossier.ecrire(std::string(60, 'a') + "/lignes.txt", "mauvais\n");
    const std::string chemin = dossier.ecrire(nom, "bon\nfichier\n");
    ASSERT_GT(chemin.size(), 99u);
    FichierLignes f;
    EXPECT_EQ(f.charger(chemin), "bon");
    EXPECT_EQ(f.cheminFichier(), chemin);
    EXPECT_EQ(f.ligneSuivante(), "fichier");
}

TEST(FichierLignes, FichierIlisibleNeDonneAucuneLigne)
{
    FichierLignes f;
    EXPECT_EQ(f.charger("/nonexistent/pupitre.txt"), "");
    EXPECT_TRUE(f.estCharge());
    EXPECT_EQ(f.nombreLignes(), 0);
    EXPECT_EQ(f.ligneSuivante(), "");
    EXPECT_EQ(f.lignePrecedente(), "");
}

} // namespace
