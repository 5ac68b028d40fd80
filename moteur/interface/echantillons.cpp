// The sample interface (vocane_echantillons.h): a request whose speech goes
// to a function of the host, on the same speaking thread and the same turns
// as vocTexte's.
#include "vocane_echantillons.h"

#include "commun/marques_mots.h"
#include "lecture.h"
#include "moteur.h"

#include <cstdint>
#include <cstring>
#include <new>

using namespace vocane;

namespace {

// Samples are handed over in blocks of this many at least (40 ms), and
// before every word event, so that events come in the order of the audio.
constexpr int TAILLE_BLOC = 400;
// A period is at most 255 samples: a block never needs more room than this.
constexpr int CAPACITE_BLOC = TAILLE_BLOC + 256;

class RecepteurHote final : public RecepteurDemande {
public:
    RecepteurHote(VocEchRappel rappel, void *contexte) : rappel_(rappel), contexte_(contexte) {}

    int32_t *origines() override { return origines_; }

    bool recevoir(const int16_t *echantillons, int nombre) override
    {
        if (refuse_) return false;
        std::memcpy(bloc_ + enAttente_, echantillons, static_cast<std::size_t>(nombre) * sizeof *echantillons);
        enAttente_ += nombre;
        if (enAttente_ >= TAILLE_BLOC) vider();
        return !refuse_;
    }

    // The first word begins with the speech.
    void commencer() override { annoncerMot(); }

    void marque() override
    {
        // The counter rule keeps compteMarques at 1 or more: past the last
        // word the count no longer moves and no word begins.
        const int16_t compte = moteur.partage.compteMarques();
        if (compte == compteAnnonce_ || refuse_) return;
        annoncerMot();
    }

    void terminer() override
    {
        vider();
        VocEchEvenement e{};
        e.genre = VOC_ECH_FIN;
        e.position = position_;
        e.arrete = refuse_ || moteur.partage.arret() != 0 ? 1 : 0;
        rappel_(&e, contexte_);
        delete this;
    }

private:
    void annoncerMot()
    {
        vider();
        if (refuse_) return;
        compteAnnonce_ = moteur.partage.compteMarques();
        const int n = moteur.partage.positions.nombre.load(std::memory_order_relaxed);
        const int k = n - compteAnnonce_;
        if (k < 0 || k > n || k > MAX_MARQUES) return;
        int octet = moteur.partage.positions.entree(k);
        if (octet >= 0 && octet < TAILLE_ORIGINES) octet = origines_[octet];
        VocEchEvenement e{};
        e.genre = VOC_ECH_MOT;
        e.octet = octet;
        e.position = position_ + enAttente_;
        if (rappel_(&e, contexte_) != 0) refuse_ = true;
    }

    void vider()
    {
        if (enAttente_ == 0 || refuse_) return;
        VocEchEvenement e{};
        e.genre = VOC_ECH_BLOC;
        e.echantillons = bloc_;
        e.nombre = enAttente_;
        e.position = position_;
        position_ += enAttente_;
        enAttente_ = 0;
        if (rappel_(&e, contexte_) != 0) refuse_ = true;
    }

    static constexpr int TAILLE_ORIGINES = 10001; // the longest prepared text, and its end
    VocEchRappel rappel_;
    void *contexte_;
    int32_t origines_[TAILLE_ORIGINES] = {};
    short bloc_[CAPACITE_BLOC] = {};
    int enAttente_ = 0;
    long long position_ = 0;
    int16_t compteAnnonce_ = -1;
    bool refuse_ = false;
};

} // namespace

extern "C" {

int VOCANE_APPEL vocEchTexte(const char *texte, int volume, int debit, int hauteur, int modePhonetique, int modeBavard,
                             int modeCompta, VocEchRappel rappel, void *contexte)
{
    if (texte == nullptr || rappel == nullptr) {
        arreterLecture();
        return -1;
    }
    RecepteurHote *r = new (std::nothrow) RecepteurHote(rappel, contexte);
    if (r == nullptr) {
        arreterLecture();
        return -1;
    }
    // The output switches do not matter here; -1 leaves them as they are.
    if (!demanderLecture(texte, static_cast<int16_t>(volume), static_cast<int16_t>(debit),
                         static_cast<int16_t>(hauteur), static_cast<int16_t>(modePhonetique),
                         static_cast<int16_t>(modeBavard), static_cast<int16_t>(modeCompta), -1, -1, nullptr, r)) {
        delete r;
        return -1;
    }
    return 0;
}

void VOCANE_APPEL vocEchStop(void)
{
    arreterLecture();
}

void VOCANE_APPEL vocEchAttendre(void)
{
    attendreLecture();
}

} // extern "C"
