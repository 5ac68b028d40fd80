/*
 * Implements the simulated card's calls over the test-owned CarteSimulee: ouvrir sizes a zeroed
 * ring from the format, jouer and arreter switch playback and count real starts and stops, and
 * attendre moves the card's clock. jouer, lireCurseur, verrouiller and deverrouiller first use up
 * one injected loss each, reporting perdu until pertes reaches 0.
 */
#include "peripherique_simule.h"

#include <cstring>

namespace vocane::essais {

void CarteSimulee::avancer(int32_t n)
{
    // A paused, frozen or unopened card (0 frames) hears nothing, and the modulo below never
    // divides by 0.
    if (!joue || curseurFige || trames == 0) return;
    for (int32_t i = 0; i < n; ++i) {
        // 8-bit mono frames are 1 byte: the cursor moves but nothing is recorded.
        if (octetsTrame >= 2) {
            int16_t s;
            std::memcpy(&s, anneau.data() + static_cast<size_t>(curseur) * octetsTrame, 2);
            entendu.push_back(s);
        }
        curseur = (curseur + 1) % trames;
    }
}

bool PeripheriqueSimule::perte()
{
    if (carte_.pertes <= 0) return false;
    --carte_.pertes;
    return true;
}

bool PeripheriqueSimule::ouvrir(const FormatSon &format, uint32_t octetsAnneau)
{
    if (carte_.refuseOuverture || carte_.ouverte) return false;
    carte_.octetsTrame = static_cast<uint32_t>(format.canaux * format.bitsEchantillon / 8);
    carte_.trames = octetsAnneau / carte_.octetsTrame;
    carte_.anneau.assign(octetsAnneau, 0);
    carte_.curseur = 0;
    carte_.ouverte = true;
    return true;
}

ResultatSon PeripheriqueSimule::jouer()
{
    if (perte()) return ResultatSon::perdu;
    if (carte_.refuseJeu) return ResultatSon::echec;
    // Counts only a stopped-to-playing change, so repeated calls while playing count once.
    if (!carte_.joue) ++carte_.demarrages;
    carte_.joue = true;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueSimule::arreter()
{
    if (carte_.joue) ++carte_.arrets;
    carte_.joue = false;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueSimule::lireCurseur(uint32_t &octets)
{
    if (perte()) return ResultatSon::perdu;
    octets = carte_.curseur * carte_.octetsTrame;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueSimule::verrouiller(uint32_t debut, uint32_t octets, VueAnneau &vue)
{
    if (perte()) return ResultatSon::perdu;
    const uint32_t taille = static_cast<uint32_t>(carte_.anneau.size());
    // Example: ring 20000, debut 19600, octets 800 gives 400 bytes at 19600 and 400 from the
    // ring's start.
    if (debut >= taille || octets > taille) return ResultatSon::echec;
    vue.partie1 = carte_.anneau.data() + debut;
    vue.longueur1 = octets < taille - debut ? octets : taille - debut;
    vue.longueur2 = octets - vue.longueur1;
    vue.partie2 = vue.longueur2 > 0 ? carte_.anneau.data() : nullptr;
    return ResultatSon::reussi;
}

ResultatSon PeripheriqueSimule::deverrouiller(const VueAnneau &)
{
    return perte() ? ResultatSon::perdu : ResultatSon::reussi;
}

bool PeripheriqueSimule::restaurer()
{
    ++carte_.restaurations;
    return true;
}

ResultatSon PeripheriqueSimule::fixerVolume(int32_t centiemesDb)
{
    carte_.volume = centiemesDb;
    return ResultatSon::reussi;
}

void PeripheriqueSimule::attendre(int32_t trames)
{
    carte_.tramesAttendues += trames;
    // The hook replaces the clock: time passes only if it calls avancer itself.
    if (carte_.surAttente) carte_.surAttente(trames);
    else carte_.avancer(trames);
}

void PeripheriqueSimule::liberer()
{
    carte_.joue = false;
    carte_.liberee = true;
}

} // namespace vocane::essais
