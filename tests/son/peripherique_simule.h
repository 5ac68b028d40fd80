// A simulated sound card for the stream's tests: the ring is plain memory,
// and the play cursor moves only when the test's clock moves. The stream's
// waits for room advance that clock by the time they ask for (or call the
// test's hook instead), so every test runs the same way on every machine.
#ifndef VOCANE_TESTS_PERIPHERIQUE_SIMULE_H
#define VOCANE_TESTS_PERIPHERIQUE_SIMULE_H

#include "son/peripherique_son.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vocane::essais {

// The card's state, owned by the test so it can be read after the stream is
// gone.
struct CarteSimulee {
    // What the stream did.
    bool ouverte = false;
    bool liberee = false;
    bool joue = false;
    uint32_t octetsTrame = 0;
    uint32_t trames = 0;              // ring length in frames
    std::vector<uint8_t> anneau;
    uint32_t curseur = 0;             // ring frame being heard
    int32_t volume = 1;               // last volume set (1: never set)
    std::vector<int16_t> entendu;     // channel 0 of every frame heard (16-bit rings)
    int64_t tramesAttendues = 0;      // frames of waiting asked for
    int32_t restaurations = 0;
    int32_t demarrages = 0;
    int32_t arrets = 0;

    // Faults to inject.
    bool refuseOuverture = false;
    bool refuseJeu = false;           // jouer fails
    bool curseurFige = false;         // the cursor never moves
    int32_t pertes = 0;               // the next calls report a lost buffer

    // Called instead of avancer when the stream waits; the test moves the
    // clock (or raises a flag) there.
    std::function<void(int32_t)> surAttente;

    // The clock: `n` frames of time go by. A playing ring is heard.
    void avancer(int32_t n);
};

class PeripheriqueSimule final : public PeripheriqueSon {
public:
    explicit PeripheriqueSimule(CarteSimulee &carte) : carte_(carte) {}
    ~PeripheriqueSimule() override { liberer(); }

    bool ouvrir(const FormatSon &format, uint32_t octetsAnneau) override;
    ResultatSon jouer() override;
    ResultatSon arreter() override;
    ResultatSon lireCurseur(uint32_t &octets) override;
    ResultatSon verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue) override;
    ResultatSon deverrouiller(const VueAnneau &vue) override;
    bool restaurer() override;
    ResultatSon fixerVolume(int32_t centiemesDb) override;
    void attendre(int32_t trames) override;
    void liberer() override;

private:
    bool perte();
    CarteSimulee &carte_;
};

inline std::unique_ptr<PeripheriqueSon> peripheriqueSimule(CarteSimulee &carte)
{
    return std::make_unique<PeripheriqueSimule>(carte);
}

} // namespace vocane::essais

#endif
