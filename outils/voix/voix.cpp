#include "voix.h"

#include "synthese.h"
#include "verification.h"

namespace vocane::voix {

Voix construireVoix(const std::string& dossier, const std::string& fichierPhonemes) {
    Voix v{Inventaire::lire(lireLignes(fichierPhonemes)), {}, {}, {}, {}, {}, 0};
    v.timbres = lireTimbres(lireLignes(dossier + "/timbres.txt"));
    v.series = lireSeries(lireLignes(dossier + "/segments.txt"), v.timbres);
    v.listes = lireListes(lireLignes(dossier + "/listes.txt"));
    v.tables = lirePlan(lireLignes(dossier + "/grilles.txt"), lireLignes(dossier + "/reglages.txt"), v.inventaire,
                        v.series, v.listes);
    if (v.series.nombreSegments > kSegmentsMax)
        throw ErreurVoix(dossier + "/segments.txt: " + std::to_string(v.series.nombreSegments) +
                         " segments, more than the " + std::to_string(kSegmentsMax) + " a segment number can address");
    for (const auto& s : v.series.liste)
        for (const auto& d : s.segments) {
            Rendu r = rendreSegment(timbreDe(d, v.timbres), d.longueur, d.graine, d.rang);
            v.segmentsLimites += r.limite ? 1 : 0;
            v.segments.push_back(std::move(r.echantillons));
        }
    if (tailleCorps(v) > kCorpsMax)
        throw ErreurVoix(dossier + "/segments.txt: body of " + std::to_string(tailleCorps(v)) + " bytes, more than " +
                         std::to_string(kCorpsMax));
    auto problemes = verifier(v.inventaire, v.series, v.listes, v.tables);
    if (!problemes.empty()) {
        std::string message = "the voice cannot be played as written:";
        for (std::size_t i = 0; i < problemes.size() && i < 30; ++i) message += "\n  " + problemes[i];
        if (problemes.size() > 30) message += "\n  ... and " + std::to_string(problemes.size() - 30) + " more";
        throw ErreurVoix(message);
    }
    return v;
}

int tailleCorps(const Voix& v) {
    int taille = 0;
    for (const auto& s : v.segments) taille += 1 + static_cast<int>(s.size());
    return taille;
}

}  // namespace vocane::voix
