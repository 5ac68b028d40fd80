// One output period: the incoming side takes new elements as the time
// credit allows; each sample is the sum of the four voices, the outgoing
// ones faded out and the incoming ones faded in, then volume, filter and
// clipping; the sample goes to the WAVE stream and then to the sound
// output; the elapsed time is charged and the outgoing side moves on.
//
// Segments are read cyclically from a quarter of their length: the outgoing
// reading starts at sample L/4, the incoming one is placed so that its
// sample L/4 - 1 falls on the last sample of the period. When the period is
// longer than the segment, the outgoing reading covers only the first L
// samples of the period and the incoming one only the last L.
#include "fenetres.h"
#include "filtre.h"
#include "generateur.h"
#include "son/wave.h"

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

bool Generateur::genererPeriode()
{
    // A not-a-number credit fails the comparison and stops the loop.
    while (creditTemps >= 0.0f) {
        if (!avancer(1, true)) break;
    }

    const uint8_t p = longueurPeriode;
    for (int16_t j = 0; j < p; ++j) {
        indexEchantillon = j;
        // The four contributions add up in 16 bits, wrapping.
        const int16_t s = static_cast<int16_t>(
            echantillonSortant(j, echantillonsVoix2[0], longueurVoix2[0], poidsVoix2[0]) +
            echantillonSortant(j, echantillonsVoix1[0], longueurVoix1[0], poidsVoix1[0]) +
            echantillonEntrant(j, echantillonsVoix2[1], longueurVoix2[1], poidsVoix2[1]) +
            echantillonEntrant(j, echantillonsVoix1[1], longueurVoix1[1], poidsVoix1[1]));
        const int16_t e = ecreter(filtrer(appliquerVolume(s, facteurVolume)));
        // The WAVE stream first, so that a sample the sound output refuses
        // (a stop) is still in the file.
        if (avecWave) ecrireEchantillonWave(e);
        if (avecSon && !pousserSon(e)) return false;
    }

    // A period of length 0 makes no sample but is charged as one: with a
    // negative credit nothing else would ever change and the utterance
    // would not end.
    const double duree = static_cast<double>(p == 0 ? 1 : p) * facteurDebit;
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
