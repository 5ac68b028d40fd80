// The walk: which segment list each side plays for each step of each
// phoneme, element by element, and the length of the next output period.
//
// An element byte: bit 7 starts the list's tail (voice 1 hands the list to
// voice 2 there and takes up the next list), bit 6 ends the tail (voice 2
// falls silent after it), bit 5 steps to the voice's segment + 1 instead of
// its base segment, bits 4..0 the weight. Voice 1 clears only bits 7 and 5:
// bit 6 in a head adds 64 to the weight.
#include "arithmetique.h"
#include "formats/codes_phonemes.h"
#include "formats/table_format.h"
#include "generateur.h"

namespace vocane {

namespace {

using namespace codes;
using format_table::BIT_FIN_QUEUE;
using format_table::BIT_PAS;
using format_table::BIT_QUEUE;
using format_table::SAUT_TRANSITION;
constexpr uint8_t ETAPE_TRANSITION = 0, ETAPE_TENUE = 1, ETAPE_ENTREE = 2;
// The longest period a melody may make: 160 samples, 62.5 Hz at 10 kHz.
constexpr double PERIODE_MELODIE_MAX = 160.0;

// Codes go to the per-code tables sign-extended to 16 bits.
uint16_t commeIndex(int8_t code)
{
    return static_cast<uint16_t>(static_cast<int16_t>(code));
}

} // namespace

bool Generateur::choisirListe(int s)
{
    uint8_t n;
    uint8_t base;
    switch (etape[s]) {
    case ETAPE_TRANSITION:
        etape[s] = ETAPE_TENUE;
        n = table_.listeTransition(classePrecedente[s], classeCourante[s]);
        base = table_.segmentTransition(codePrecedent[s], codeCourant[s]);
        break;
    case ETAPE_TENUE:
        etape[s] = ETAPE_ENTREE;
        n = table_.listeTenue(classePrecedente[s], classeCourante[s]);
        base = table_.segmentTenue(commeIndex(codeCourant[s]));
        break;
    default: { // ETAPE_ENTREE
        etape[s] = ETAPE_TRANSITION;
        codePrecedent[s] = codeCourant[s];
        classePrecedente[s] = classeCourante[s];
        const uint8_t code = lirePhoneme(positionPhoneme[s], codePrecedent[s]);
        codeCourant[s] = signe8(code);
        if (code == FIN_CHAINE) return false;
        classeCourante[s] = signe8(table_.classePhoneme(commeIndex(codeCourant[s])));
        n = table_.listeEntree(classePrecedente[s], classeCourante[s]);
        if (n > SAUT_TRANSITION) {
            n = static_cast<uint8_t>(n - SAUT_TRANSITION);
            etape[s] = ETAPE_TENUE;
        }
        // The entry list starts from the previous phoneme's segment.
        if (codePrecedent[s] == CODE_BASE_SPECIALE && codeCourant[s] > CODE_BASE_SPECIALE &&
            codeCourant[s] < CODE_SILENCE)
            base = table_.segmentTransition(BASE_SPECIALE_LIGNE, BASE_SPECIALE_COLONNE);
        else
            base = table_.segmentEntree(commeIndex(codePrecedent[s]));
        break;
    }
    }
    listeVoix1[s] = table_.listeSegments(n);
    poidsVoix1[s] = table_.octet(listeVoix1[s]);
    baseVoix1[s] = base;
    segmentVoix1[s] = base;
    return true;
}

void Generateur::chargerSegmentVoix1(int s)
{
    const uint8_t *p = voix_.segment(segmentVoix1[s]);
    longueurVoix1[s] = p[0];
    echantillonsVoix1[s] = reinterpret_cast<const int8_t *>(p + 1);
}

void Generateur::chargerSegmentVoix2(int s)
{
    const uint8_t *p = voix_.segment(segmentVoix2[s]);
    longueurVoix2[s] = p[0];
    echantillonsVoix2[s] = reinterpret_cast<const int8_t *>(p + 1);
}

bool Generateur::avancer(int s, bool avecTemps)
{
    if (!voix1Active[s] && !voix2Active[s]) return false;
    poidsVoix2[s] = 0;
    poidsVoix1[s] = 0;

    if (voix1Active[s]) {
        for (;;) {
            if (!table_.dansCorps(listeVoix1[s])) {
                // The list runs off the table without a tail byte: end it
                // here, with no tail, and take up the next list.
                poidsVoix1[s] = 0;
                voix1Active[s] = choisirListe(s);
                if (!voix1Active[s]) break;
                continue;
            }
            poidsVoix1[s] = table_.octet(listeVoix1[s]);
            if (!(poidsVoix1[s] & BIT_QUEUE)) break;
            // Hand-over: voice 2 plays the tail from this byte on, dropping
            // any tail it was still playing.
            voix2Active[s] = 1;
            listeVoix2[s] = listeVoix1[s];
            baseVoix2[s] = baseVoix1[s];
            segmentVoix2[s] = segmentVoix1[s];
            echantillonsVoix2[s] = echantillonsVoix1[s];
            longueurVoix2[s] = longueurVoix1[s];
            poidsVoix1[s] = 0;
            voix1Active[s] = choisirListe(s);
            if (!voix1Active[s]) break;
        }
        // With the string over, voice 1 stays on its base segment, silent.
        if (poidsVoix1[s] & BIT_PAS) {
            poidsVoix1[s] = static_cast<uint8_t>(poidsVoix1[s] & ~BIT_PAS);
            segmentVoix1[s] = static_cast<uint8_t>(segmentVoix1[s] + 1); // wraps at 8 bits
        } else {
            segmentVoix1[s] = baseVoix1[s];
        }
        chargerSegmentVoix1(s);
    }

    if (voix2Active[s]) {
        if (!table_.dansCorps(listeVoix2[s])) {
            voix2Active[s] = 0; // a tail that runs off the table ends there
        } else {
            uint8_t octet = static_cast<uint8_t>(table_.octet(listeVoix2[s]) & ~BIT_QUEUE);
            if (octet & BIT_PAS) {
                octet = static_cast<uint8_t>(octet & ~BIT_PAS);
                segmentVoix2[s] = static_cast<uint8_t>(segmentVoix2[s] + 1);
            } else {
                segmentVoix2[s] = baseVoix2[s];
            }
            if (octet & BIT_FIN_QUEUE) {
                octet = static_cast<uint8_t>(octet & ~BIT_FIN_QUEUE);
                voix2Active[s] = 0;
            }
            poidsVoix2[s] = octet;
            chargerSegmentVoix2(s);
        }
    }

    if (voix1Active[s]) ++listeVoix1[s];
    if (voix2Active[s]) ++listeVoix2[s];

    calculerLongueurPeriode();
    if (avecTemps)
        creditTemps = static_cast<float>(creditTemps - static_cast<double>(longueurPeriode) * hauteurEffective());
    return true;
}

void Generateur::calculerLongueurPeriode()
{
    // Weighted mean segment length over the four voices of both sides. The
    // products and their sum are small integers, exact in double.
    const int32_t poids = poidsVoix1[0] + poidsVoix1[1] + poidsVoix2[0] + poidsVoix2[1];
    if (poids == 0) {
        longueurPeriode = 0; // 0 / 0 is not a number, which truncates to 0
        return;
    }
    const double somme =
        static_cast<double>(longueurVoix1[0]) * poidsVoix1[0] + static_cast<double>(longueurVoix1[1]) * poidsVoix1[1] +
        static_cast<double>(longueurVoix2[0]) * poidsVoix2[0] + static_cast<double>(longueurVoix2[1]) * poidsVoix2[1];
    const double moyenne = somme / poids; // kept in double, not rounded to float
    // Rounded to nearest, then only the low 8 bits are kept (256 gives 0).
    double periode = moyenne / hauteurEffective();
    // A melody that falls on segments already low (the voice's own closing
    // fall) stops at 62.5 Hz rather than dropping into a creak.
    if (melodie != nullptr && periode > PERIODE_MELODIE_MAX) periode = PERIODE_MELODIE_MAX;
    longueurPeriode = octetBas(tronquer(periode + 0.5));
}

void Generateur::copierEntrant()
{
    positionPhoneme[0] = positionPhoneme[1];
    codePrecedent[0] = codePrecedent[1];
    codeCourant[0] = codeCourant[1];
    classePrecedente[0] = classePrecedente[1];
    classeCourante[0] = classeCourante[1];
    etape[0] = etape[1];
    voix1Active[0] = voix1Active[1];
    voix2Active[0] = voix2Active[1];
    listeVoix1[0] = listeVoix1[1];
    listeVoix2[0] = listeVoix2[1];
    baseVoix1[0] = baseVoix1[1];
    baseVoix2[0] = baseVoix2[1];
    segmentVoix1[0] = segmentVoix1[1];
    segmentVoix2[0] = segmentVoix2[1];
}

bool Generateur::demarrerMarche()
{
    // Without a placeable silence phoneme the table cannot start or end a
    // string.
    if (!phonemePlacable(CODE_SILENCE)) return false;
    indexLecture = 0;
    positionPhoneme[1] = 0;
    codeCourant[1] = CODE_SILENCE;
    classeCourante[1] = signe8(table_.classePhoneme(commeIndex(CODE_SILENCE)));
    etape[1] = ETAPE_ENTREE;
    baseVoix1[1] = segmentVoix1[1] = table_.segmentEntree(commeIndex(CODE_SILENCE));
    voix1Active[1] = 1;
    voix2Active[1] = 0;
    if (!choisirListe(1)) return false;
    // The first byte of the first list is the first element's weight as it
    // stands, its bits not interpreted; its segment is the base segment.
    ++listeVoix1[1];
    copierEntrant();
    poidsVoix1[0] = poidsVoix1[1];
    poidsVoix2[0] = poidsVoix2[1] = 0;
    const uint8_t *p = voix_.segment(segmentVoix1[1]);
    echantillonsVoix1[0] = echantillonsVoix1[1] = reinterpret_cast<const int8_t *>(p + 1);
    longueurVoix1[0] = longueurVoix1[1] = p[0];
    return true;
}

} // namespace vocane
