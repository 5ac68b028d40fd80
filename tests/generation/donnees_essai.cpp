/*
 * Builds small language tables and voices as byte images, writes each to a temporary file and
 * loads it into the global vocane::moteur through the engine's own loaders. dire then speaks a
 * string with WAVE output and reads the samples back from that file. Tables and voices must be
 * loaded before dire, which speaks with whatever moteur holds and sets sound output back to 0 when
 * done.
 */
#include "donnees_essai.h"
#include "essai_generateur.h"

#include "donnees/base_segments.h"
#include "donnees/table_langue.h"
#include "generation/generateur.h"
#include "interface/moteur.h"
#include "son/wave.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace essai {

std::string cheminTemporaire(const std::string &nom)
{
    // The process id keeps test processes that run at the same time apart; within one process a
    // name always maps to one path, which callers remove after use.
    const char *dossier = std::getenv("TMPDIR");
    return std::string(dossier != nullptr ? dossier : "/tmp") + "/vocane-generation-" + std::to_string(::getpid()) +
           "-" + nom;
}

void ecrireFichier(const std::string &chemin, const std::vector<uint8_t> &octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(octets.data()), static_cast<std::streamsize>(octets.size()));
    // A failed open leaves the stream failed, so this one check covers opening as well as writing.
    if (!f) throw std::runtime_error("cannot write " + chemin);
}

std::vector<uint8_t> lireFichier(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void TableEssai::toutesListes(uint8_t entree, uint8_t transition, uint8_t tenue)
{
    for (int i = 0; i < 100; ++i) {
        listesEntree[i] = entree;
        listesTransition[i] = transition;
        listesTenue[i] = tenue;
    }
}

namespace {
void ajouterMot(std::vector<uint8_t> &v, int16_t m)
{
    // Low byte first; the cast to uint16_t keeps a negative value's bits, so -2 is written FE FF.
    v.push_back(static_cast<uint8_t>(m & 0xFF));
    v.push_back(static_cast<uint8_t>((static_cast<uint16_t>(m) >> 8) & 0xFF));
}
void poserMot(std::vector<uint8_t> &v, std::size_t at, int16_t m)
{
    v[at] = static_cast<uint8_t>(m & 0xFF);
    v[at + 1] = static_cast<uint8_t>((static_cast<uint16_t>(m) >> 8) & 0xFF);
}
} // namespace

std::vector<uint8_t> TableEssai::image() const
{
    constexpr int ENTETE = vocane::TableLangue::TAILLE_ENTETE;
    // Header field i is the word at byte 2i, and ici gives the current length, so setting a field
    // just before appending a section records where that section starts.
    std::vector<uint8_t> f(ENTETE, 0);
    auto ici = [&] { return static_cast<int16_t>(f.size()); };
    auto champ = [&](int i, int16_t v) { poserMot(f, 2 * static_cast<std::size_t>(i), v); };
    auto octets = [&](const uint8_t *p, int n) { f.insert(f.end(), p, p + n); };

    champ(13, ici()); // volumes, steps 0..15
    for (int i = 0; i < 16; ++i) ajouterMot(f, volume);
    ajouterMot(f, debit); // rate steps -2 and -1 sit before step 0
    ajouterMot(f, debit);
    champ(14, ici());
    for (int i = 0; i < 16; ++i) ajouterMot(f, debit);
    champ(15, ici());
    for (int i = 0; i < 16; ++i) ajouterMot(f, hauteur);
    champ(16, ici());
    octets(classes, sizeof classes);
    champ(17, ici());
    octets(listesEntree, 100);
    champ(18, ici());
    octets(segmentsEntree, sizeof segmentsEntree);
    champ(19, ici());
    octets(listesTransition, 100);
    champ(20, ici());
    octets(segmentsTransition, 32 * 32);
    champ(21, ici());
    octets(listesTenue, 100);
    champ(22, ici());
    octets(segmentsTenue, sizeof segmentsTenue);
    // The list index is reserved as zeros and patched once each list's place is known. Entries
    // count from the first list byte, so tableSimple's lists of 4, 3 and 4 bytes get 0, 4 and 7.
    champ(24, ici());
    const std::size_t index = f.size();
    for (std::size_t i = 0; i < listes.size(); ++i) ajouterMot(f, 0);
    const int16_t debutListes = ici();
    champ(23, debutListes);
    for (std::size_t i = 0; i < listes.size(); ++i) {
        poserMot(f, index + 2 * i, static_cast<int16_t>(ici() - debutListes));
        f.insert(f.end(), listes[i].begin(), listes[i].end());
    }
    // Field 29 holds the length of everything after the header.
    champ(29, static_cast<int16_t>(f.size() - ENTETE));
    f[60] = 200; // repetition marker (not used by the generator)
    return f;
}

bool TableEssai::essayerCharger() const
{
    // Success is read from the table's state after loading, and the file is removed either way.
    const std::string chemin = cheminTemporaire("Vocane.tab");
    ecrireFichier(chemin, image());
    vocane::moteur.table.chargerTable(chemin.c_str());
    std::remove(chemin.c_str());
    return vocane::moteur.table.chargee();
}

void TableEssai::charger() const
{
    if (!essayerCharger())
        throw std::runtime_error(std::string("test table did not load: ") + vocane::moteur.table.raisonRefus());
}

std::vector<uint8_t> VoixEssai::image() const
{
    std::vector<uint8_t> corps, f;
    std::vector<int16_t> offsets;
    // Each segment becomes a length byte followed by its samples, and its offset points at that
    // length byte: two 100-sample segments give offsets 0 and 101 and a 202-byte body.
    for (const auto &s : segments) {
        offsets.push_back(static_cast<int16_t>(corps.size()));
        corps.push_back(static_cast<uint8_t>(s.size()));
        for (int8_t e : s) corps.push_back(static_cast<uint8_t>(e));
    }
    ajouterMot(f, static_cast<int16_t>(offsets.size()));
    ajouterMot(f, static_cast<int16_t>(corps.size()));
    for (int16_t o : offsets) ajouterMot(f, o);
    f.insert(f.end(), corps.begin(), corps.end());
    return f;
}

void VoixEssai::charger() const
{
    const std::string chemin = cheminTemporaire("Baryto.seg");
    ecrireFichier(chemin, image());
    vocane::moteur.voix.chargerSegments(chemin.c_str());
    std::remove(chemin.c_str());
}

std::vector<int8_t> periode(int l, int graine)
{
    // A falling ramp with a kink: integer arithmetic only, so every build
    // makes the same bytes.
    std::vector<int8_t> s(static_cast<std::size_t>(l));
    // Samples stay within int8_t: the ramp runs from 100 to -99, the kink from -20 to 20, and the
    // sum is halved. With l = 100 and graine 0, i = 0 gives (100 - 20) / 2 = 40.
    for (int i = 0; i < l; ++i) {
        const int rampe = 100 - (200 * i) / l;
        const int pli = ((i * (7 + graine)) % 41) - 20;
        s[static_cast<std::size_t>(i)] = static_cast<int8_t>((rampe + pli) / 2);
    }
    return s;
}

TableEssai tableSimple()
{
    TableEssai t;
    t.toutesListes(0, 1, 2);
    for (auto &b : t.segmentsEntree) b = 0;
    for (auto &b : t.segmentsTransition) b = 2;
    for (auto &b : t.segmentsTenue) b = 4;
    t.listes = {
        {31, 31, 0x80 | 16, 0x40 | 8}, // entry: head of 2, tail of 2
        {31, 0x20 | 31, 0xC0 | 16},    // transition: a step, a one-element tail
        {31, 31, 31, 0xC0 | 16},       // hold
    };
    return t;
}

VoixEssai voixSimple()
{
    VoixEssai v;
    for (int k = 0; k < 8; ++k) v.segments.push_back(periode(100, k));
    return v;
}

int32_t compteDernierWave = 0;

std::vector<int16_t> dire(const char *chaine, bool (*pousser)(int16_t), int16_t son, const vocane::Melodie *melodie)
{
    const std::string chemin = cheminTemporaire("sortie.wav");
    vocane::moteur.reglages.fixerSortieSon(son);
    vocane::SortieWave wave;
    wave.ouvrir(chemin.c_str());
    {
        // The generator lives in its own block, so it is gone before the WAVE stream is closed and
        // read back.
        vocane::Generateur generateurEssai(vocane::moteur.table, vocane::moteur.voix, vocane::moteur.reglages,
                                           vocane::moteur.partage);
        vocane::EssaiGenerateur g{generateurEssai};
        g.pousserRemplacant = pousser;
        g.melodie = melodie;
        g.wave = &wave;
        g.parler(reinterpret_cast<const uint8_t *>(chaine));
    }
    wave.fermer();
    compteDernierWave = wave.compte();
    vocane::moteur.reglages.fixerSortieSon(0);
    const std::vector<uint8_t> octets = lireFichier(chemin);
    std::remove(chemin.c_str());
    std::vector<int16_t> e;
    // Skips the first 44 bytes, the WAVE header, and rebuilds each little-endian sample; an odd
    // last byte is dropped.
    for (std::size_t i = 44; i + 1 < octets.size(); i += 2)
        e.push_back(static_cast<int16_t>(static_cast<uint16_t>(octets[i] | (octets[i + 1] << 8))));
    return e;
}

} // namespace essai
