#include "fichiers.h"

#include "son/wave.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

using namespace vocane;
using namespace essai;

namespace vocane {
// The writer's seam for tests: a count near 4 GiB without writing 4 GiB.
struct EssaiWave {
    static void fixerCompte(SortieWave &w, int32_t n) { w.compteur_ = n; }
};
} // namespace vocane

namespace {

class Wave : public ::testing::Test {
protected:
    SortieWave w;
    std::string nom;
    void parler(int n)
    {
        w.ouvrir(nom.c_str());
        for (int i = 0; i < n; ++i) w.ecrire(static_cast<int16_t>(i * 1000 - 20000));
        w.fermer();
    }
};

TEST_F(Wave, LengthsMatchTheSamples)
{
    const std::string chemin = cheminTemporaire("n.wav");
    nom = chemin;
    for (int n : {0, 1, 37}) {
        parler(n);
        const auto f = lireFichier(chemin);
        ASSERT_EQ(f.size(), 44u + 2u * n);
        EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "RIFF");
        EXPECT_EQ(lire32(f, 4), 2u * n + 36);
        EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(lire32(f, 16), 16u);
        EXPECT_EQ(lire32(f, 24), 10000u);
        EXPECT_EQ(lire32(f, 28), 20000u);
        EXPECT_EQ(std::string(f.begin() + 36, f.begin() + 40), "data");
        EXPECT_EQ(lire32(f, 40), 2u * n);
        if (n > 1) {
            EXPECT_EQ(static_cast<int16_t>(f[46] | (f[47] << 8)), -19000); // little-endian
        }
    }
    // A second close after the same open changes nothing.
    parler(3);
    w.fermer();
    EXPECT_EQ(lireFichier(chemin).size(), 50u);
}

TEST_F(Wave, AWriterNeverOpenedTouchesNothing)
{
    SortieWave jamais;
    jamais.ecrire(5);
    jamais.fermer();
    EXPECT_FALSE(jamais.ouverte());
    EXPECT_EQ(jamais.compte(), 0);
    EXPECT_EQ(jamais.echec(), EchecWave::aucun);
}

TEST_F(Wave, AFileThatCannotBeCreatedLeavesTheWriterReady)
{
    nom = "/nonexistent/dossier/x.wav";
    parler(10); // nothing written, sought or closed on a failed stream
    EXPECT_FALSE(w.ouverte());
    const std::string chemin = cheminTemporaire("apres.wav");
    nom = chemin;
    parler(4);
    EXPECT_EQ(lireFichier(chemin).size(), 52u);
}

// Every failure is told, and leaves either a whole WAVE file or none: never
// half a file, nor an old one presented as new.
TEST_F(Wave, FailuresAreToldAndLeaveNoHalfFile)
{
    struct Cas {
        const char *nom;
        std::string chemin;
        EchecWave echec;
        int erreur;
    };
    const std::string dossier = cheminTemporaire("dossier");
    std::filesystem::create_directories(dossier);
    const Cas cas[] = {
        {"missing folder", "/nonexistent/dossier/x.wav", EchecWave::ouverture, ENOENT},
        {"a folder", dossier, EchecWave::ouverture, EISDIR},
        {"a full device", "/dev/full", EchecWave::ecriture, ENOSPC},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        nom = c.chemin;
        parler(5000);
        EXPECT_EQ(w.echec(), c.echec);
        EXPECT_EQ(w.erreurSysteme(), c.erreur);
        EXPECT_FALSE(w.ouverte());
    }
    struct stat etat {};
    EXPECT_EQ(stat("/dev/full", &etat), 0) << "a device is never removed";
    std::filesystem::remove(dossier);

    // A regular file that cannot grow (here, past the file size limit):
    // the old content is not left behind, the new half file is removed.
    const std::string chemin = cheminTemporaire("limite.wav");
    ecrireFichier("limite.wav", std::vector<uint8_t>(100, 0x55));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    rlimit limite = avant;
    limite.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    nom = chemin;
    parler(20000);
    setrlimit(RLIMIT_FSIZE, &avant);
    EXPECT_EQ(w.echec(), EchecWave::ecriture);
    EXPECT_EQ(w.erreurSysteme(), EFBIG);
    EXPECT_FALSE(std::filesystem::exists(chemin));

    // The next utterance starts afresh.
    parler(3);
    EXPECT_EQ(w.echec(), EchecWave::aucun);
    EXPECT_EQ(lireFichier(chemin).size(), 50u);
    std::remove(chemin.c_str());
}

// The header's 32-bit lengths never wrap: the stream keeps the samples that
// fit, is finished as a valid WAVE and the overflow is told.
TEST_F(Wave, AStreamStopsBeforeFourGibibytes)
{
    const std::string chemin = cheminTemporaire("plein.wav");
    w.ouvrir(chemin.c_str());
    EssaiWave::fixerCompte(w, WAVE_MAX_ECHANTILLONS - 3); // as if 4 GiB had been written
    const int16_t e[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    w.ecrire(e, 10);
    w.ecrire(e, 10); // dropped
    EXPECT_EQ(w.compte(), WAVE_MAX_ECHANTILLONS);
    w.fermer();
    EXPECT_EQ(w.echec(), EchecWave::taille);
    const auto f = lireFichier(chemin);
    ASSERT_EQ(f.size(), 44u + 6u);
    EXPECT_EQ(lire32(f, 40), 4294967258u);     // 2 x the samples
    EXPECT_EQ(lire32(f, 4), 4294967258u + 36); // the greatest even RIFF length
    EXPECT_EQ(f[48], 3);
    std::remove(chemin.c_str());
}

} // namespace
