/*
 * Builds a complete voice from a folder of sources and the phoneme inventory, failing with
 * ErreurVoix on the first bad file or exceeded limit. The sources are read in dependency order and
 * every segment is rendered into samples. verifier then checks the finished voice before it is
 * returned.
 */
#include "voix.h"

#include "formats/segments_format.h"
#include "synthese.h"
#include "verification.h"

namespace vocane::voix {

namespace {

InventairePhonemes lireInventaire(const std::string &chemin)
{
    // Inventory errors are rethrown as ErreurVoix, so callers catch a single error type.
    try {
        return InventairePhonemes::lire(chemin);
    } catch (const ErreurInventaire &e) {
        throw ErreurVoix(e.what());
    }
}

} // namespace

Voix construireVoix(const std::string &dossier, const std::string &fichierPhonemes)
{
    Voix v{lireInventaire(fichierPhonemes), {}, {}, {}, {}, {}, 0};
    v.timbres = lireTimbres(lireLignes(dossier + "/timbres.txt"));
    // Series need the timbres, and the plan needs the inventory, series and lists, so this order
    // must be kept.
    v.series = lireSeries(lireLignes(dossier + "/segments.txt"), v.timbres);
    v.listes = lireListes(lireLignes(dossier + "/listes.txt"));
    v.tables = lirePlan(lireLignes(dossier + "/grilles.txt"), lireLignes(dossier + "/reglages.txt"), v.inventaire,
                        v.series, v.listes);
    if (v.series.nombreSegments > format_segments::SEGMENTS_MAX)
        throw ErreurVoix(dossier + "/segments.txt: " + std::to_string(v.series.nombreSegments) +
                         " segments, more than the " + std::to_string(format_segments::SEGMENTS_MAX) +
                         " a segment number can address");
    // Segments are pushed in the order series.liste holds them, and segmentsLimites counts those
    // whose level rendreSegment lowered.
    for (const auto &s : v.series.liste)
        for (const auto &d : s.segments) {
            Rendu r = rendreSegment(timbreDe(d, v.timbres), d.longueur, d.graine, d.rang, d.rampe);
            v.segmentsLimites += r.limite ? 1 : 0;
            v.segments.push_back(std::move(r.echantillons));
        }
    if (tailleCorps(v) > format_segments::TAILLE_CORPS_MAX)
        throw ErreurVoix(dossier + "/segments.txt: body of " + std::to_string(tailleCorps(v)) + " bytes, more than " +
                         std::to_string(format_segments::TAILLE_CORPS_MAX));
    auto problemes = verifier(v.inventaire, v.series, v.listes, v.tables);
    if (!problemes.empty()) {
        std::string message = "the voice cannot be played as written:";
        // At most 30 problems are spelled out; the rest are only counted.
        for (std::size_t i = 0; i < problemes.size() && i < 30; ++i) message += "\n  " + problemes[i];
        if (problemes.size() > 30) message += "\n  ... and " + std::to_string(problemes.size() - 30) + " more";
        throw ErreurVoix(message);
    }
    return v;
}

int tailleCorps(const Voix &v)
{
    int taille = 0;
    // Each segment costs one byte more than its samples, so segments of 90 and 60 samples give
    // 152.
    for (const auto &s : v.segments) taille += 1 + static_cast<int>(s.size());
    return taille;
}

} // namespace vocane::voix
