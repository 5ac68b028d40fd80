// The streaming ring on a simulated card: start, pause and resume, drain,
// stop, word tracking, and devices that fail.
#include "interface/moteur.h"
#include "peripherique_simule.h"
#include "son/sortie_son.h"
#include "son/tailles_son.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace vocane::essais {
namespace {

constexpr int BLOC = 200; // frames per block at 10000 Hz
constexpr int ANNEAU = 10000;

// A signal that is never silent and never repeats within a ring: a block
// heard twice, out of order or not at all shows in what the card played.
int16_t signal(int i)
{
    return static_cast<int16_t>(i % 30000 + 1);
}

class SortieSonSimulee : public ::testing::Test {
protected:
    void SetUp() override
    {
        moteur.partage.fixerArret(0);
        moteur.partage.fixerCompteMarques(7);
        moteur.partage.fixerIndexMot(1); // as the speaking thread sets it at its start
    }
    void TearDown() override { moteur.partage.fixerArret(0); }

    std::unique_ptr<SortieSon> ouvrir(CarteSimulee &c, int16_t canaux = 1, int16_t bits = 16)
    {
        auto s = std::make_unique<SortieSon>(vocane::moteur.partage, 10000, canaux, bits, peripheriqueSimule(c));
        EXPECT_TRUE(s->estPret());
        s->marquerFin(false);
        return s;
    }

    // Pushes samples debut .. debut+n-1 of the signal; false if one is refused.
    static bool pousser(SortieSon &s, int debut, int n)
    {
        for (int i = debut; i < debut + n; ++i)
            if (!s.pousserEchantillon(signal(i))) return false;
        return true;
    }

    CarteSimulee carte;
};

TEST(TaillesSon, DeriveesDeLaFrequence)
{
    struct Cas {
        int32_t frequence;
        int16_t canaux, bits;
        int16_t octetsTrame, granule;
        int32_t bloc, garde;
        int16_t blocs;
        int32_t octetsBloc, anneau;
    };
    const Cas cas[] = {
        {10000, 1, 16, 2, 1, 200, 600, 50, 400, 10000},
        // 441 and 1323 frames are not multiples of the granule of 2.
        {22050, 2, 16, 4, 2, 440, 1322, 50, 1760, 22000},
        // 220.5 and 661.5 round up; 11025 / 221 truncates to 49 blocks.
        {11025, 1, 8, 1, 1, 221, 662, 49, 221, 10829},
        {44100, 2, 16, 4, 4, 880, 2644, 50, 3520, 44000},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.frequence);
        const TaillesSon t = calculerTailles(c.frequence, c.canaux, c.bits);
        EXPECT_TRUE(t.valides);
        EXPECT_EQ(t.octetsTrame, c.octetsTrame);
        EXPECT_EQ(t.granule, c.granule);
        EXPECT_EQ(t.longueurBloc, c.bloc);
        EXPECT_EQ(t.longueurGarde, c.garde);
        EXPECT_EQ(t.longueurAvance, c.garde);
        EXPECT_EQ(t.nombreBlocs, c.blocs);
        EXPECT_EQ(t.octetsBloc, c.octetsBloc);
        EXPECT_EQ(t.longueurAnneau, c.anneau);
        EXPECT_EQ(t.demiAnneau, c.anneau / 2);
    }
    // Below 5513 Hz the granule rounds to 0 and every size would divide by it.
    EXPECT_FALSE(calculerTailles(5512, 1, 16).valides);
    EXPECT_TRUE(calculerTailles(5513, 1, 16).valides);
    EXPECT_FALSE(calculerTailles(10000, 3, 16).valides);
    EXPECT_FALSE(calculerTailles(10000, 1, 12).valides);
    EXPECT_FALSE(calculerTailles(0, 1, 16).valides);
    EXPECT_FALSE(calculerTailles(-10000, 1, 16).valides);
}

TEST_F(SortieSonSimulee, LaLectureDemarreAvecQuatreBlocsEnFile)
{
    auto s = ouvrir(carte);
    ASSERT_TRUE(pousser(*s, 0, 5 * BLOC - 1));
    EXPECT_FALSE(carte.joue);
    EXPECT_EQ(moteur.partage.indexMot(), 1) << "nothing heard yet: the value set at the start stays";
    ASSERT_TRUE(pousser(*s, 5 * BLOC - 1, 1)); // completes the fifth block
    EXPECT_TRUE(carte.joue);
    EXPECT_EQ(carte.curseur, 0u);
    EXPECT_EQ(carte.volume, 0) << "full level at each start";

    carte.avancer(5 * BLOC);
    ASSERT_EQ(carte.entendu.size(), 5u * BLOC);
    for (int i = 0; i < 5 * BLOC; ++i) ASSERT_EQ(carte.entendu[i], signal(i)) << i;
}

// Generation slower than playback: after the start (cursor at block 0,
// blocks 0..4 written) the clock moves `recul` blocks, and the next block
// completion finds the writer d = 5 - recul blocks ahead of the block being
// played. With 1 to 3 the card pauses, and it resumes at the completion
// where the lead reaches 4 again; the audio goes on where it paused.
TEST_F(SortieSonSimulee, PauseQuandLAvanceTombeSousQuatreBlocs)
{
    struct Cas {
        int recul;
        bool pause;
        int blocsAvantReprise; // further block completions until it plays again
    };
    const Cas cas[] = {{0, false, 0}, {1, false, 0}, {2, true, 1}, {3, true, 2}, {4, true, 3}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.recul);
        CarteSimulee carteCas;
        auto s = ouvrir(carteCas);
        int n = 0;
        ASSERT_TRUE(pousser(*s, n, 5 * BLOC));
        n += 5 * BLOC;
        carteCas.avancer(c.recul * BLOC);
        ASSERT_TRUE(pousser(*s, n, BLOC));
        n += BLOC;
        EXPECT_EQ(carteCas.joue, !c.pause);
        for (int k = 0; k < c.blocsAvantReprise; ++k) {
            EXPECT_FALSE(carteCas.joue);
            carteCas.avancer(3 * BLOC); // time goes by; a paused card plays nothing
            ASSERT_TRUE(pousser(*s, n, BLOC));
            n += BLOC;
        }
        EXPECT_TRUE(carteCas.joue);
        s->viderSortie();
        ASSERT_GE(carteCas.entendu.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) ASSERT_EQ(carteCas.entendu[i], signal(i)) << i;
    }
}

// The drain plays every sample, then stops within one block of the frame
// after the last one: for utterances shorter than the four blocks of the
// start, ending on a block boundary, ending after the writer has wrapped
// while the player has not, and spanning several laps.
TEST_F(SortieSonSimulee, LaVidangeFinitApresLeDernierEchantillon)
{
    const int longueurs[] = {
        0, 10, 3 * BLOC + 50, 10 * BLOC, 30 * BLOC + 77, 52 * BLOC + 100, 50 * BLOC, 120 * BLOC + 3};
    for (int longueur : longueurs) {
        SCOPED_TRACE(longueur);
        CarteSimulee carteCas;
        auto s = ouvrir(carteCas);
        ASSERT_TRUE(pousser(*s, 0, longueur));
        s->viderSortie();
        EXPECT_FALSE(carteCas.joue);
        const size_t entendu = carteCas.entendu.size();
        ASSERT_GE(entendu, static_cast<size_t>(longueur));
        EXPECT_LE(entendu, static_cast<size_t>(longueur + BLOC));
        for (int i = 0; i < longueur; ++i) ASSERT_EQ(carteCas.entendu[i], signal(i)) << i;
        for (size_t i = longueur; i < entendu; ++i) ASSERT_EQ(carteCas.entendu[i], 0) << "silence after the end";
        EXPECT_FALSE(s->pousserEchantillon(1)) << "playback has ended";
    }
}

TEST_F(SortieSonSimulee, UnArretEstVuAuProchainEchantillon)
{
    auto s = ouvrir(carte);
    ASSERT_TRUE(pousser(*s, 0, 20 * BLOC + 17));
    ASSERT_TRUE(carte.joue);
    moteur.partage.fixerArret(1);
    const auto entenduAvant = carte.entendu.size();
    EXPECT_FALSE(s->pousserEchantillon(5));
    EXPECT_FALSE(carte.joue);
    s->viderSortie(); // the flag stays up: returns at once
    EXPECT_EQ(carte.entendu.size(), entenduAvant);
}

TEST_F(SortieSonSimulee, UnArretPendantLAttenteLaTermine)
{
    auto s = ouvrir(carte);
    ASSERT_TRUE(pousser(*s, 0, 47 * BLOC)); // the ring is full: the next block waits
    int attentes = 0;
    carte.surAttente = [&](int32_t n) {
        if (attentes++ == 0) moteur.partage.fixerArret(1);
        carte.avancer(n);
    };
    EXPECT_TRUE(pousser(*s, 47 * BLOC, BLOC)) << "the block in hand is still queued";
    EXPECT_EQ(attentes, 1) << "the wait ends at the first poll after the request";
    EXPECT_FALSE(s->pousserEchantillon(1));
    EXPECT_FALSE(carte.joue);
}

// A card whose cursor stalls while playing: the stop is not held up by it.
TEST_F(SortieSonSimulee, UnArretNAttendPasUnCurseurBloque)
{
    auto s = ouvrir(carte);
    ASSERT_TRUE(pousser(*s, 0, 47 * BLOC));
    carte.curseurFige = true;
    int attentes = 0;
    carte.surAttente = [&](int32_t) {
        if (++attentes == 3) moteur.partage.fixerArret(1);
    };
    EXPECT_TRUE(pousser(*s, 47 * BLOC, BLOC));
    EXPECT_EQ(attentes, 3);
    EXPECT_FALSE(s->pousserEchantillon(1));
    EXPECT_FALSE(carte.joue);
}

// Word marks fall inside blocks; every block remembers the count at its first
// sample, and indexMot is the count of the block under the cursor at each
// poll: never a value that no block recorded.
TEST_F(SortieSonSimulee, IndexMotSuitLeBlocEntendu)
{
    moteur.partage.fixerCompteMarques(40);
    auto s = ouvrir(carte);
    std::vector<int16_t> marques(ANNEAU / BLOC, 40); // what each ring block recorded
    std::set<int16_t> enregistrees{40};
    std::vector<int16_t> vus;
    int decalages = 0;
    bool enVidange = false; // the silence blocks of the drain are not mirrored
    carte.surAttente = [&](int32_t n) {
        const int16_t vu = moteur.partage.indexMot();
        vus.push_back(vu);
        if (!enVidange && vu != marques[carte.curseur / BLOC]) ++decalages;
        carte.avancer(n);
    };
    int16_t marqueDebutBloc = 40;
    const int total = 80 * BLOC;
    for (int i = 0; i < total; ++i) {
        if (i % 330 == 329) moteur.partage.fixerCompteMarques(static_cast<int16_t>(moteur.partage.compteMarques() - 1));
        if (i % BLOC == 0) marqueDebutBloc = moteur.partage.compteMarques();
        ASSERT_TRUE(s->pousserEchantillon(signal(i)));
        if (i % BLOC == BLOC - 1) {
            marques[(i / BLOC) % marques.size()] = marqueDebutBloc;
            enregistrees.insert(marqueDebutBloc);
        }
    }
    enVidange = true;
    enregistrees.insert(moteur.partage.compteMarques());
    s->viderSortie();
    ASSERT_FALSE(vus.empty());
    EXPECT_EQ(decalages, 0) << "indexMot is the count of the block under the cursor";
    for (size_t k = 0; k < vus.size(); ++k) {
        EXPECT_TRUE(enregistrees.count(vus[k])) << vus[k];
        if (k > 0) {
            EXPECT_LE(vus[k], vus[k - 1]) << "counts down";
        }
    }
    EXPECT_LT(vus.back(), 40);
}

// A card whose cursor never moves, or that never starts: streaming and the
// drain both come to an end, after about the time of the ring at most.
TEST_F(SortieSonSimulee, UnPeripheriqueSansProgresNeBloquePas)
{
    for (const bool fige : {true, false}) {
        SCOPED_TRACE(fige ? "cursor stuck" : "play refused");
        CarteSimulee carteCas;
        carteCas.curseurFige = fige;
        carteCas.refuseJeu = !fige;
        auto s = ouvrir(carteCas);
        EXPECT_TRUE(pousser(*s, 0, 137 * BLOC + 77)) << "the utterance is still generated";
        s->viderSortie();
        EXPECT_FALSE(carteCas.joue);
        EXPECT_LE(carteCas.tramesAttendues, 3 * ANNEAU / 2 + BLOC);
        EXPECT_FALSE(s->pousserEchantillon(1));
    }
}

// A lost buffer on any call: one restore, the call again, nothing lost.
TEST_F(SortieSonSimulee, UnTamponPerduEstRestaureEtLAppelRepete)
{
    auto s = ouvrir(carte);
    const int blocs = 30;
    for (int b = 0; b < blocs; ++b) {
        carte.pertes = 1;
        ASSERT_TRUE(pousser(*s, b * BLOC, BLOC));
    }
    s->viderSortie();
    EXPECT_EQ(carte.restaurations, blocs);
    ASSERT_GE(carte.entendu.size(), static_cast<size_t>(blocs * BLOC));
    for (int i = 0; i < blocs * BLOC; ++i) ASSERT_EQ(carte.entendu[i], signal(i)) << i;
}

TEST_F(SortieSonSimulee, StereoEtHuitBitsRangentChaqueEchantillon)
{
    {
        CarteSimulee c;
        auto s = ouvrir(c, 2, 16);
        for (int i = 0; i < BLOC; ++i) ASSERT_TRUE(s->pousserEchantillon(0x1234));
        ASSERT_EQ(c.anneau.size(), 4u * ANNEAU);
        const uint8_t trame[4] = {0x34, 0x12, 0x34, 0x12}; // both channels, little-endian
        for (int i = 0; i < BLOC; ++i) ASSERT_EQ(std::memcmp(c.anneau.data() + 4 * i, trame, 4), 0) << i;
        EXPECT_EQ(c.anneau[4 * BLOC], 0) << "only one block written";
    }
    {
        CarteSimulee c;
        auto s = ouvrir(c, 1, 8);
        for (int i = 0; i < BLOC; ++i) ASSERT_TRUE(s->pousserEchantillon(static_cast<int16_t>(0x1280 + i % 3)));
        ASSERT_EQ(c.anneau.size(), static_cast<size_t>(ANNEAU));
        for (int i = 0; i < BLOC; ++i) ASSERT_EQ(c.anneau[i], 0x80 + i % 3) << "the low byte, " << i;
    }
}

TEST_F(SortieSonSimulee, PeripheriqueIndisponibleRienNEstJoue)
{
    carte.refuseOuverture = true;
    auto s = std::make_unique<SortieSon>(vocane::moteur.partage, 10000, 1, 16, peripheriqueSimule(carte));
    EXPECT_FALSE(s->estPret());
    EXPECT_FALSE(s->pousserEchantillon(1));
    s->viderSortie();
    s.reset();
    EXPECT_TRUE(carte.liberee);

    // Parameters the stream cannot size: the device is not even opened.
    CarteSimulee autre;
    SortieSon invalide(vocane::moteur.partage, 10000, 3, 16, peripheriqueSimule(autre));
    EXPECT_FALSE(invalide.estPret());
    EXPECT_FALSE(autre.ouverte);
}

// The default device comes from the installed maker: what the engine's
// streams and peripheriqueDisponible open.
CarteSimulee *carteFabrique = nullptr;
std::unique_ptr<PeripheriqueSon> fabriqueSimulee()
{
    return peripheriqueSimule(*carteFabrique);
}

TEST_F(SortieSonSimulee, LaFabriqueInstalleeDonneLePeripherique)
{
    carteFabrique = &carte;
    fixerFabriquePeripherique(fabriqueSimulee);
    EXPECT_TRUE(peripheriqueDisponible());
    EXPECT_TRUE(carte.liberee);
    EXPECT_EQ(carte.anneau.size(), 20000u);

    CarteSimulee refusee;
    refusee.refuseOuverture = true;
    carteFabrique = &refusee;
    EXPECT_FALSE(peripheriqueDisponible());
    {
        SortieSon s(vocane::moteur.partage, 10000, 1, 16);
        EXPECT_FALSE(s.estPret());
    }
    fixerFabriquePeripherique(nullptr);
    carteFabrique = nullptr;
}

TEST_F(SortieSonSimulee, LaDestructionLibereLePeripherique)
{
    auto s = ouvrir(carte);
    ASSERT_TRUE(pousser(*s, 0, 10 * BLOC));
    ASSERT_TRUE(carte.joue);
    s.reset();
    EXPECT_TRUE(carte.liberee);
    EXPECT_FALSE(carte.joue);
}

} // namespace
} // namespace vocane::essais
