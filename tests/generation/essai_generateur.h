// The generator's seam for its unit tests: its steps and the state of its
// walk, which the engine keeps private, reached through references of the
// same names, so that a test writes g.poidsVoix1[0] or g.avancer(1, true)
// on an EssaiGenerateur g as it would on the generator itself.
#ifndef VOCANE_GENERATION_ESSAI_GENERATEUR_H
#define VOCANE_GENERATION_ESSAI_GENERATEUR_H

#include "generation/generateur.h"

namespace vocane {

// Wraps a Generateur without copying it: the constructor binds each reference member to the
// generator's member of the same name, so a test's reads and writes land directly in the
// generator's state. Each method forwards to the generator's step of the same name. The wrapper
// holds no state of its own and must not outlive the Generateur it was built on. A test sets
// chaine, melodie, wave or pousserRemplacant through these references before calling parler or
// demarrerMarche, as dire and the walk tests do.
struct EssaiGenerateur {
    explicit EssaiGenerateur(Generateur &g)
        : generateur(g), melodie(g.melodie), wave(g.wave), pousserRemplacant(g.pousserRemplacant),
          facteurHauteur(g.facteurHauteur), facteurDebit(g.facteurDebit), facteurVolume(g.facteurVolume),
          avecSon(g.avecSon), chaine(g.chaine), creditTemps(g.creditTemps), creditPause(g.creditPause),
          indexLecture(g.indexLecture), positionPhoneme(g.positionPhoneme), etape(g.etape), voix1Active(g.voix1Active),
          voix2Active(g.voix2Active), segmentVoix1(g.segmentVoix1), segmentVoix2(g.segmentVoix2),
          baseVoix1(g.baseVoix1), echantillonsVoix1(g.echantillonsVoix1), echantillonsVoix2(g.echantillonsVoix2),
          longueurVoix1(g.longueurVoix1), longueurVoix2(g.longueurVoix2), longueurPeriode(g.longueurPeriode),
          listeVoix1(g.listeVoix1), poidsVoix1(g.poidsVoix1), poidsVoix2(g.poidsVoix2), filtre(g.filtre)
    {
    }

    void parler(const uint8_t *c) { generateur.parler(c); }
    bool genererPeriode() { return generateur.genererPeriode(); }
    int16_t echantillonSortant(int16_t j, const int8_t *e, uint8_t l, uint8_t p) const
    {
        return generateur.echantillonSortant(j, e, l, p);
    }
    int16_t echantillonEntrant(int16_t j, const int8_t *e, uint8_t l, uint8_t p) const
    {
        return generateur.echantillonEntrant(j, e, l, p);
    }
    // position is advanced in place, and precedent is the code that side read before, 27 at the
    // start of a string in the reader tests.
    uint8_t lirePhoneme(int32_t &position, int8_t precedent) { return generateur.lirePhoneme(position, precedent); }
    bool choisirListe(int s) { return generateur.choisirListe(s); }
    bool avancer(int s, bool avecTemps) { return generateur.avancer(s, avecTemps); }
    void calculerLongueurPeriode() { generateur.calculerLongueurPeriode(); }
    bool demarrerMarche() { return generateur.demarrerMarche(); }

    Generateur &generateur;
    const Melodie *&melodie;
    SortieWave *&wave;
    bool (*&pousserRemplacant)(int16_t);
    float &facteurHauteur;
    float &facteurDebit;
    float &facteurVolume;
    int16_t &avecSon;
    const uint8_t *&chaine;
    float &creditTemps;
    float &creditPause;
    int32_t &indexLecture;
    // The per-side arrays are bound as whole arrays of two, one entry per side; the walk tests
    // watch entry 1 as the incoming side.
    int32_t (&positionPhoneme)[2];
    uint8_t (&etape)[2];
    uint8_t (&voix1Active)[2];
    uint8_t (&voix2Active)[2];
    uint8_t (&segmentVoix1)[2];
    uint8_t (&segmentVoix2)[2];
    uint8_t (&baseVoix1)[2];
    const int8_t *(&echantillonsVoix1)[2];
    const int8_t *(&echantillonsVoix2)[2];
    uint8_t (&longueurVoix1)[2];
    uint8_t (&longueurVoix2)[2];
    uint8_t &longueurPeriode;
    int32_t (&listeVoix1)[2];
    uint8_t (&poidsVoix1)[2];
    uint8_t (&poidsVoix2)[2];
    EtatFiltre &filtre;
};

} // namespace vocane

#endif
