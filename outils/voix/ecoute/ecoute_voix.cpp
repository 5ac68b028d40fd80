/*
 * Compiles a voice's rules and generator tables into a table image, then hands that image and the
 * segment file image to the engine's own loaders. The loaders read only from files, so each image
 * goes through a temporary file. The constructor loads the table and then the segments, and checks
 * each one with the loader's own test. parler turns phoneme codes into the string the generator
 * reads and runs a fresh generator over the loaded data. Collecte gathers every period the
 * generator delivers into one ResultatEcoute. The table and segments stay loaded until the
 * destructor frees them.
 */
#include "ecoute_voix.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "commun/reglages.h"
#include "compilateur.h"
#include "ecriture.h"
#include "erreur.h"
#include "formats/inventaire_phonemes.h"
#include "generateur.h"
#include "generation/generateur.h"
#include "lecteur.h"

namespace vocane::voix {

namespace {

// The loaders read files: the two images go through a private temporary
// file each, removed at once.
template <typename Charger>
void chargerDepuis(const std::vector<std::uint8_t> &octets, const char *genre, Charger charger)
{
    // Each call takes the next number, and together with the process id this keeps two loads from
    // writing to the same path.
    static std::atomic<unsigned> numero{0};
    const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() /
        ("vocane-ecoute-" + std::to_string(::getpid()) + "-" + std::to_string(numero++) + "." + genre);
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(octets.data()), static_cast<std::streamsize>(octets.size()));
        // The stream is checked after the write, so a failed open or a short write throws before
        // the loader is given the path.
        if (!f) throw ErreurVoix(chemin.string() + ": cannot write");
    }
    // The loader gets the path as text, and the file is removed once the loader returns.
    charger(chemin.string().c_str());
    std::filesystem::remove(chemin);
}

// Takes each period as the generator makes it.
class Collecte : public RecepteurEchantillons {
public:
    explicit Collecte(ResultatEcoute &r) : r_(r) {}
    bool recevoir(const int16_t *echantillons, int nombre) override
    {
        // A period starts at the count of samples already gathered, so debut indexes echantillons:
        // periods of 80 and then 75 samples get starts 0 and 80.
        r_.periodes.push_back({static_cast<int>(r_.echantillons.size()), nombre});
        if (nombre == 0) ++r_.periodesNulles;
        r_.echantillons.insert(r_.echantillons.end(), echantillons, echantillons + nombre);
        return true;
    }
    // Marks carry no samples, so nothing is recorded for them.
    void marque() override {}

private:
    ResultatEcoute &r_;
};

} // namespace

EcouteVoix::EcouteVoix(const Voix &voix, const std::string &fichierPhonemes, const std::string &fichierRegles)
{
    std::vector<std::uint8_t> table;
    try {
        // The inventory, the rule source and the generator tables must all exist before the
        // compiler can build the table image.
        const InventairePhonemes inventaire = InventairePhonemes::lire(fichierPhonemes);
        const auto source = tab::lireSource(fichierRegles, inventaire);
        const auto tables = tab::TablesGenerateur::depuisTexte(texteGenerateur(voix), "generateur.txt");
        const auto image = tab::compiler(source, tables);
        table.assign(image.octets.begin(), image.octets.end());
    } catch (const tab::ErreurSource &e) {
        throw ErreurVoix(std::string("table: ") + e.what());
    } catch (const ErreurInventaire &e) {
        throw ErreurVoix(e.what());
    }
    // The lambda captures this, so the load fills the member table that parler later uses.
    chargerDepuis(table, "tab", [this](const char *c) { table_.chargerTable(c); });
    if (!table_.chargee()) throw ErreurVoix(std::string("table refused: ") + table_.raisonRefus());
    chargerDepuis(fichierSegments(voix), "seg", [this](const char *c) { segments_.chargerSegments(c); });
    // The segment loader signals refusal with a count of zero or less, and its reason is carried
    // into the exception.
    if (segments_.nombreSegments <= 0) throw ErreurVoix(std::string("voice refused: ") + segments_.raisonRefus());
}

EcouteVoix::~EcouteVoix()
{
    table_.liberer();
    segments_.liberer();
}

ResultatEcoute EcouteVoix::parler(const std::vector<int> &codes, const ReglagesEcoute &r)
{
    Reglages reglages;
    reglages.fixerHauteur(static_cast<int16_t>(r.hauteur));
    reglages.fixerDebit(static_cast<int16_t>(r.debit));
    reglages.fixerVolume(static_cast<int16_t>(r.volume));
    std::string chaine;
    // Each code is shifted by 65 into one character: codes 1 and 30 become "B_". The generator
    // reads the string through c_str, up to its terminating zero.
    for (int c : codes) chaine += static_cast<char>(c + 65);

    ResultatEcoute resultat;
    Collecte collecte(resultat);
    // A new generator is built on every call, over the shared members and the settings of this
    // call.
    Generateur generateur(table_, segments_, reglages, partage_);
    generateur.recepteur = &collecte;
    // During this call the generator hands each period to collecte, so resultat is complete once
    // it returns.
    generateur.parler(reinterpret_cast<const uint8_t *>(chaine.c_str()));
    return resultat;
}

} // namespace vocane::voix
