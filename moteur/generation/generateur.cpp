// One utterance: the factors, the sound output, the start of the walk, the
// first period length and the credits, then period after period.
#include "generateur.h"

#include "arithmetique.h"
#include "filtre.h"
#include "melodie.h"
#include "son/wave.h"

#include <cmath>

namespace vocane {

namespace {

// A table value in thousandths as a factor: the product of the 16-bit value
// and the single-precision 0.001, in double, stored as float.
float facteur(int16_t valeur)
{
    return static_cast<float>(valeur * static_cast<double>(MILLIEME));
}

} // namespace

void Generateur::parler(const uint8_t *texte)
{
    filtre = EtatFiltre{};
    avecWave = wave != nullptr;
    avecSon = reglages_.sortieSon();
    if (recepteur != nullptr) avecWave = avecSon = 0;
    // Each setting step indexes its table relative to the middle step, the
    // difference taken as a signed 8-bit value.
    facteurHauteur = facteur(table_.valeurHauteur(signe8(reglages_.hauteur() - HAUTEUR_CENTRE)));
    facteurDebit = facteur(table_.valeurDebit(signe8(reglages_.debit() - DEBIT_CENTRE)));
    facteurVolume = facteur(table_.valeurVolume(signe8(reglages_.volume() - VOLUME_CENTRE)));
    chaine = texte;

    // Time could not move forward with a zero or negative pitch or rate
    // factor (a table without usable values): say nothing.
    if (!(facteurHauteur > 0.0f && facteurDebit > 0.0f)) return;
    if (!ouvrirSortie()) {
        // No sound device: a WAVE file that was asked for is still written,
        // as with sound output off; without one there is nothing to do.
        if (!avecWave) return;
        avecSon = 0;
    }
    if (melodie != nullptr) {
        dixiemes_ = melodie->hauteur[0];
        multiplicateur_ = facteurHauteur * std::exp2(dixiemes_ / 120.0);
    }
    if (!demarrerMarche()) return;

    // The first period: the first segment's length over the pitch factor,
    // truncated without rounding, low 8 bits.
    longueurPeriode = octetBas(tronquer(longueurVoix1[1] / static_cast<double>(facteurHauteur)));
    creditTemps = static_cast<float>((longueurPeriode >> 1) * static_cast<double>(facteurDebit));
    creditPause = -creditTemps; // pauses before the first phoneme count for nothing

    // Besides its end and a stop seen by the sound output, an utterance
    // ends at a quick stop (arreterLectureRapide), and, with sound off,
    // when its WAVE output has failed: nothing would receive the samples.
    while (genererPeriode()) {
        if (partage_.arretRapide.load(std::memory_order_relaxed)) break;
        if (!avecSon && avecWave && wave->echec() != EchecWave::aucun) break;
        if (recepteur != nullptr && partage_.arret() != 0) break;
    }
    if (avecSon) viderSon();
}

} // namespace vocane
