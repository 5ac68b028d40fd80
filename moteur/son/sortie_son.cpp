#include "sortie_son.h"

#include "commun/partage.h"
#include "tailles_son.h"

#include <cstring>
#include <mutex>
#include <new>

namespace vocane {

SortieSon::SortieSon(Partage &partage, int32_t frequenceFlux, int16_t canauxFlux, int16_t bitsFlux)
    : SortieSon(partage, frequenceFlux, canauxFlux, bitsFlux, creerPeripherique())
{
}

SortieSon::SortieSon(Partage &partage, int32_t frequenceFlux, int16_t canauxFlux, int16_t bitsFlux,
                     std::unique_ptr<PeripheriqueSon> peripheriqueFlux)
    : partage_(partage), peripherique(std::move(peripheriqueFlux)), canaux(canauxFlux), bitsEchantillon(bitsFlux),
      frequence(frequenceFlux)
{
    const TaillesSon t = calculerTailles(frequence, canaux, bitsEchantillon);
    if (!t.valides) return; // not ready: nothing will be played
    octetsTrame = t.octetsTrame;
    longueurBloc = t.longueurBloc;
    longueurGarde = t.longueurGarde;
    longueurAvance = t.longueurAvance;
    nombreBlocs = t.nombreBlocs;
    octetsBloc = t.octetsBloc;
    longueurAnneau = t.longueurAnneau;
    demiAnneau = t.demiAnneau;
    limiteImmobile = longueurAnneau + longueurAnneau / 2;
    limiteVidange = nombreBlocs + nombreBlocs / 2;

    try {
        const size_t echantillons = static_cast<size_t>(canaux) * static_cast<size_t>(longueurBloc);
        if (bitsEchantillon == 16)
            blocCourant16.assign(echantillons, 0);
        else
            blocCourant8.assign(echantillons, 0x80);
        anneauMots.assign(static_cast<size_t>(nombreBlocs), partage_.compteMarques());
    } catch (const std::bad_alloc &) {
        return;
    }
    ouvrirSon();
}

SortieSon::~SortieSon()
{
    pret = false;
    if (peripherique) peripherique->liberer();
}

// Opens the device with a looping ring of one second, its cursor at 0.
void SortieSon::ouvrirSon()
{
    volumeTampon = 0;
    if (!peripherique) return;
    const FormatSon format{frequence, canaux, bitsEchantillon};
    pret = peripherique->ouvrir(format, static_cast<uint32_t>(octetsTrame) * static_cast<uint32_t>(longueurAnneau));
}

bool SortieSon::pousserEchantillon(int16_t echantillon)
{
    if (!pret) return false;
    if (posDansBloc == 0) marqueBloc = partage_.compteMarques();
    if (partage_.arret() != 0) {
        arreterTampon();
        return false;
    }
    if (etatFin > 0 && posDansBloc == 0 && finAtteinte()) {
        arreterTampon();
        return false;
    }
    rangerEchantillon(echantillon);
    if (++posDansBloc == longueurBloc) terminerBloc();
    return true;
}

// A 2-channel stream plays the sample on both channels; an 8-bit stream
// keeps the sample's low byte.
void SortieSon::rangerEchantillon(int16_t echantillon)
{
    const size_t i = static_cast<size_t>(posDansBloc) * static_cast<size_t>(canaux);
    if (bitsEchantillon == 16) {
        blocCourant16[i] = echantillon;
        if (canaux == 2) blocCourant16[i + 1] = echantillon;
    } else {
        const uint8_t octet = static_cast<uint8_t>(static_cast<uint16_t>(echantillon) & 0xFF);
        blocCourant8[i] = octet;
        if (canaux == 2) blocCourant8[i + 1] = octet;
    }
}

// The staging block is full: wait for room, then copy it into the ring.
void SortieSon::terminerBloc()
{
    attendrePlace();
    anneauMots[static_cast<size_t>(positionAnneau / longueurBloc)] = marqueBloc;
    if (!enPanne) {
        const uint8_t *source =
            bitsEchantillon == 16 ? reinterpret_cast<const uint8_t *>(blocCourant16.data()) : blocCourant8.data();
        std::lock_guard<std::mutex> garde(partage_.verrouReglages);
        // A failed copy leaves that ring block as it was.
        copierBloc(static_cast<uint32_t>(octetsTrame) * static_cast<uint32_t>(positionAnneau), source,
                   static_cast<uint32_t>(octetsBloc));
    }
    positionAnneau += longueurBloc;
    if (positionAnneau >= longueurAnneau) positionAnneau = 0;
    posDansBloc = 0;
}

// The drain's end test, made at the first sample of each block. Stage 1
// waits for the cursor to be below the start of the last block (or to have
// wrapped: the writer may have wrapped while the player had not), stage 2
// for it to reach the frame after the last sample (or to wrap).
bool SortieSon::finAtteinte()
{
    if (enPanne || ++blocsVidange > limiteVidange) return true;
    lirePosition();
    const int32_t p = positionLecture;
    const bool aBoucle = p < dernierePosition - demiAnneau;
    bool fini = false;
    if (etatFin == 1) {
        // At the mark itself the last block is yet to be heard (the cursor
        // rests there when playback starts on it): that is stage 2 as well,
        // not a cursor a whole ring behind, which the lead limit rules out.
        if (p <= positionFin || aBoucle) {
            etatFin = 2;
            positionFin += resteFin;
        }
    } else if (p >= positionFin || aBoucle) {
        fini = true;
    }
    dernierePosition = p;
    return fini;
}

// Brings a block index back into 0..nombreBlocs-1 (it is off by at most one
// ring).
int32_t SortieSon::moduloBlocs(int32_t bloc) const
{
    if (bloc < 0) return bloc + nombreBlocs;
    if (bloc >= nombreBlocs) return bloc - nombreBlocs;
    return bloc;
}

// Called once per full block, before it is copied. Waits while the block to
// write (bE) is the one being played (bL) or one of the g blocks before it,
// publishing the word being heard at each poll, unless a stop is requested;
// then starts, pauses or resumes playback according to how many blocks are
// queued.
void SortieSon::attendrePlace()
{
    if (enPanne) return;
    const int32_t g = longueurGarde / longueurBloc;
    const int32_t a = longueurAvance / longueurBloc;
    int32_t bL = 0;
    int32_t bE = 0;
    for (;;) {
        lirePosition();
        if (positionLecture != dernierePosition) attenteImmobile = 0;
        dernierePosition = positionLecture;
        bL = positionLecture / longueurBloc;
        bE = positionAnneau / longueurBloc;
        if (!enLecture) break;
        partage_.fixerIndexMot(anneauMots[static_cast<size_t>(bL)]);
        if (moduloBlocs(bL - bE) > g) break;
        // A stop request ends the wait: a device whose cursor stalls must not
        // hold up the caller of vocStop. The block is still copied, and the
        // next sample sees the flag and stops playback.
        if (partage_.arret() != 0) return;
        if (attenteImmobile >= limiteImmobile) {
            // The cursor has not moved for longer than the ring lasts: the
            // device is stuck. Give it up rather than wait forever; the
            // utterance is still generated (for a WAVE file) and drains at once.
            arreterTampon();
            enPanne = true;
            return;
        }
        // Sleep until the cursor should have left the guard, at most one
        // block and at least a quarter of one (a device's cursor moves in
        // steps; waking for less would mostly find it where it was): no
        // spinning, and a stop is seen within a quarter of a block.
        const int32_t libre = moduloBlocs(bE + g + 1); // first block the cursor must reach
        int32_t attente = libre * longueurBloc - positionLecture;
        if (attente <= 0) attente += longueurAnneau;
        if (attente > longueurBloc) attente = longueurBloc;
        const int32_t minimum = longueurBloc / 4 > 0 ? longueurBloc / 4 : 1;
        if (attente < minimum) attente = minimum;
        peripherique->attendre(attente);
        attenteImmobile += attente;
    }

    if (!demarre) {
        // Before the first start the cursor rests at 0: this starts playback
        // when bE = a + 1, with a + 1 blocks in the ring.
        if (bE > moduloBlocs(bL + a)) {
            jouerTampon();
            demarre = true; // also when the start failed: later blocks retry
        }
    } else {
        const int32_t d = moduloBlocs(bE - bL); // blocks queued ahead of the one playing
        if (d >= 1 && d <= a)
            arreterTampon();
        else
            jouerTampon();
    }
}

bool SortieSon::jouerTampon()
{
    if (enLecture) return true;
    std::lock_guard<std::mutex> garde(partage_.verrouReglages);
    ResultatSon r = peripherique->jouer();
    if (r == ResultatSon::perdu) {
        if (!peripherique->restaurer()) return false;
        r = peripherique->jouer();
    }
    if (r != ResultatSon::reussi) return false;
    const ResultatSon v = peripherique->fixerVolume(volumeTampon);
    enLecture = true;
    attenteImmobile = 0;
    return v == ResultatSon::reussi;
}

bool SortieSon::arreterTampon()
{
    if (!enLecture) return true;
    std::lock_guard<std::mutex> garde(partage_.verrouReglages);
    const bool arrete = peripherique->arreter() == ResultatSon::reussi;
    if (arrete) enLecture = false;
    return arrete;
}

// Reads the play cursor; a failed read, or a cursor outside the ring, keeps
// the previous position.
void SortieSon::lirePosition()
{
    std::lock_guard<std::mutex> garde(partage_.verrouReglages);
    ResultatSon r = peripherique->lireCurseur(curseurLecture);
    if (r == ResultatSon::perdu && peripherique->restaurer()) r = peripherique->lireCurseur(curseurLecture);
    if (r != ResultatSon::reussi) return;
    const uint32_t trame = curseurLecture / static_cast<uint32_t>(octetsTrame);
    if (trame < static_cast<uint32_t>(longueurAnneau)) positionLecture = static_cast<int32_t>(trame);
}

// Copies `octets` bytes of `source` into the ring at byte `debut`, through a
// view that may be split at the end of the ring. The caller holds
// verrouReglages.
bool SortieSon::copierBloc(uint32_t debut, const uint8_t *source, uint32_t octets)
{
    VueAnneau vue;
    ResultatSon r = peripherique->verrouiller(debut, octets, vue);
    if (r == ResultatSon::perdu && peripherique->restaurer()) r = peripherique->verrouiller(debut, octets, vue);
    if (r != ResultatSon::reussi) return false;
    // Never past the source, whatever the device hands out.
    if (vue.longueur1 > octets) vue.longueur1 = octets;
    if (vue.longueur2 > octets - vue.longueur1) vue.longueur2 = octets - vue.longueur1;
    std::memcpy(vue.partie1, source, vue.longueur1);
    if (vue.partie2 != nullptr && vue.longueur2 > 0) std::memcpy(vue.partie2, source + vue.longueur1, vue.longueur2);
    r = peripherique->deverrouiller(vue);
    if (r == ResultatSon::perdu && peripherique->restaurer()) r = peripherique->deverrouiller(vue);
    return r == ResultatSon::reussi;
}

void SortieSon::marquerFin(bool fin)
{
    if (fin) {
        etatFin = 1;
        positionFin = positionAnneau;
        resteFin = posDansBloc;
        blocsVidange = 0;
    } else {
        etatFin = 0;
    }
}

void SortieSon::viderSortie()
{
    if (!pret) return;
    marquerFin(true);
    while (pousserEchantillon(0)) {}
}

void libererSortie(Partage &partage)
{
    if (partage.sortieCourante.load() == nullptr) return;
    std::lock_guard<std::mutex> garde(partage.verrouSortie);
    if (SortieSon *s = partage.sortieCourante.exchange(nullptr)) delete s;
}

} // namespace vocane
