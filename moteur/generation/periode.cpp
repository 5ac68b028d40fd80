// One output period: the incoming side takes new elements as the time
// credit allows; each sample is the sum of the four voices, the outgoing
// ones faded out and the incoming ones faded in, then volume, filter and
// clipping; each sample goes to the sound output, and the period to the
// WAVE stream (when the sound output refuses a sample, a stop, the file
// still gets every sample up to the refused one); then the elapsed time is
// charged and the outgoing side moves on.
//
// Segments are read cyclically from a quarter of their length: the outgoing
// reading starts at sample L/4, the incoming one is placed so that its
// sample L/4 - 1 falls on the last sample of the period. When the period is
// longer than the segment, the outgoing reading covers only the first L
// samples of the period and the incoming one only the last L.
//
// echantillonSortant and echantillonEntrant give one voice's contribution to
// one sample. The period loop makes the same numbers voice by voice over the
// whole period (one window row, one running index, no per-sample tests), then
// runs volume, filter and clipping sample by sample, and writes the period
// to the WAVE stream in one piece.
#include "fenetres.h"
#include "filtre.h"
#include "generateur.h"
#include "son/wave.h"

#include "melodie.h"

#include <algorithm>
#include <cmath>

namespace vocane {

int16_t Generateur::echantillonSortant(int16_t j, const int8_t *echantillons, uint8_t longueur, uint8_t poids) const
{
    if (poids == 0) return 0;
    const int16_t p = longueurPeriode;
    const int16_t l = longueur;
    int16_t i = static_cast<int16_t>(l / 4 + j);
    if (i >= l) i = static_cast<int16_t>(i - l);
    double fenetre;
    if (p <= l) {
        fenetre = ligneFenetres(static_cast<uint8_t>(p)).descendante[j];
    } else {
        if (j >= l) return 0;
        fenetre = ligneFenetres(longueur).descendante[j];
    }
    // Window x sample x weight, left to right in double; the low 16 bits.
    return static_cast<int16_t>(static_cast<int32_t>(fenetre * echantillons[i] * poids));
}

int16_t Generateur::echantillonEntrant(int16_t j, const int8_t *echantillons, uint8_t longueur, uint8_t poids) const
{
    if (poids == 0) return 0;
    const int16_t p = longueurPeriode;
    const int16_t l = longueur;
    int16_t i = static_cast<int16_t>(l / 4 - p + l + j);
    if (i >= l) i = static_cast<int16_t>(i - l);
    double fenetre;
    if (p <= l) {
        fenetre = ligneFenetres(static_cast<uint8_t>(p)).montante[j];
    } else {
        if (j < p - l) return 0;
        fenetre = ligneFenetres(longueur).montante[j - (p - l)];
    }
    return static_cast<int16_t>(static_cast<int32_t>(fenetre * echantillons[i] * poids));
}

namespace {

// Adds window x sample x weight for the n samples of `somme`, reading the
// segment of length l from sample i on and wrapping at its end: in runs that
// never wrap, so that the loop has no test but its end.
void ajouterFenetre(uint16_t *somme, int n, const double *fenetre, const int8_t *echantillons, int i, int l,
                    uint8_t poids)
{
    for (int j = 0; j < n; i = 0) {
        const int fin = std::min(n, j + l - i);
        for (; j < fin; ++j, ++i)
            somme[j] = static_cast<uint16_t>(somme[j] + static_cast<int32_t>(fenetre[j] * echantillons[i] * poids));
    }
}

// Adds one voice's faded-out reading to the period's sums. The contributions
// are truncated to integers and added modulo 2^16, in any order: the same
// 16-bit sums as adding the four voices sample by sample.
void ajouterSortant(uint16_t *somme, int p, const int8_t *echantillons, int l, uint8_t poids)
{
    if (poids == 0 || l == 0) return; // no weight, or nothing to read
    const int n = p <= l ? p : l;     // a longer period gets only L samples
    ajouterFenetre(somme, n, ligneFenetres(static_cast<uint8_t>(n)).descendante, echantillons, l / 4, l, poids);
}

// The faded-in reading ends on sample L/4 - 1 at the period's last sample.
void ajouterEntrant(uint16_t *somme, int p, const int8_t *echantillons, int l, uint8_t poids)
{
    if (poids == 0 || l == 0) return;
    const int n = p <= l ? p : l;
    const int debut = p - n; // a longer period gets only its last L samples
    int i = l / 4 - p + l + debut;
    if (i >= l) i -= l;
    ajouterFenetre(somme + debut, n, ligneFenetres(static_cast<uint8_t>(n)).montante, echantillons, i, l, poids);
}

} // namespace

void Generateur::suivreMelodie()
{
    const int32_t i = positionPhoneme[1];
    dixiemes_ += (melodie->hauteur[i] - dixiemes_) * melodie->lissage;
    multiplicateur_ = facteurHauteur * std::exp2(dixiemes_ / 120.0);
}

bool Generateur::genererPeriode()
{
    if (melodie != nullptr) suivreMelodie();
    // A not-a-number credit fails the comparison and stops the loop.
    while (creditTemps >= 0.0f) {
        if (!avancer(1, true)) break;
    }

    const uint8_t p = longueurPeriode;
    for (int j = 0; j < p; ++j) sommes_[j] = 0;
    ajouterSortant(sommes_, p, echantillonsVoix2[0], longueurVoix2[0], poidsVoix2[0]);
    ajouterSortant(sommes_, p, echantillonsVoix1[0], longueurVoix1[0], poidsVoix1[0]);
    ajouterEntrant(sommes_, p, echantillonsVoix2[1], longueurVoix2[1], poidsVoix2[1]);
    ajouterEntrant(sommes_, p, echantillonsVoix1[1], longueurVoix1[1], poidsVoix1[1]);

    EtatFiltre f = filtre;
    // Read once: the period's stores could otherwise be taken for writes to them.
    const bool son = avecSon != 0;
    const float volume = facteurVolume;
    for (int j = 0; j < p; ++j) {
        indexEchantillon = static_cast<int16_t>(j);
        const int16_t e = ecreter(f.filtrer(appliquerVolume(static_cast<int16_t>(sommes_[j]), volume)));
        periode_[j] = e;
        if (son && !pousserSon(e)) {
            // Stopped: the refused sample and those before it are written.
            filtre = f;
            if (avecWave) wave->ecrire(periode_, j + 1);
            return false;
        }
    }
    filtre = f;
    if (avecWave) wave->ecrire(periode_, p);
    if (recepteur != nullptr && !recepteur->recevoir(periode_, p)) return false;

    // A period of length 0 makes no sample but is charged as one: with a
    // negative credit nothing else would ever change and the utterance
    // would not end.
    double duree = static_cast<double>(p == 0 ? 1 : p) * facteurDebit;
    if (melodie != nullptr) duree = duree * 100.0 / melodie->duree[positionPhoneme[1]]; // accents last longer
    if (creditPause > 0.0f)
        creditPause = static_cast<float>(creditPause - duree);
    else
        creditTemps = static_cast<float>(duree + creditTemps);

    if (positionPhoneme[1] == indexLecture) {
        copierEntrant();
        if (!avancer(0, false)) return false;
    }
    return true;
}

} // namespace vocane
