/*
 * Parses timbres.txt into named Timbre values and blends two timbres fraction by fraction.
 * lireTimbres reads one timbre per line, optionally copying one defined earlier. appliquer then
 * overwrites its fields key by key, and verifier checks the result before it is stored under its
 * name.
 */
#include "timbre.h"

#include <algorithm>
#include <cmath>

namespace vocane::voix {

namespace {

// Keys apply in line order, so a key given twice keeps its last value, and list keys replace the
// whole list rather than extend it.
void appliquer(Timbre& t, const LigneSource& ligne, const std::string& cle, const std::string& valeur) {
    if (cle == "F") t.formants = listeNombres(ligne, valeur);
    else if (cle == "B") t.largeurs = listeNombres(ligne, valeur);
    else if (cle == "voix") t.voisement = nombre(ligne, valeur);
    else if (cle == "aspi") t.aspiration = nombre(ligne, valeur);
    else if (cle == "fric") t.friction = nombre(ligne, valeur);
    else if (cle == "bandes") {
        // Three numbers make one band: "2500,400,-6" is a band at 2500 Hz, 400 Hz wide, at -6 dB.
        auto v = listeNombres(ligne, valeur);
        if (v.size() % 3 != 0) ligne.erreur("bandes= needs triples frequency,bandwidth,gain");
        t.bandes.clear();
        for (std::size_t i = 0; i < v.size(); i += 3) t.bandes.push_back({v[i], v[i + 1], v[i + 2]});
    } else if (cle == "nasal") {
        auto v = listeNombres(ligne, valeur);
        if (v.size() != 2) ligne.erreur("nasal= needs pole,zero");
        t.poleNasal = v[0];
        t.zeroNasal = v[1];
    } else if (cle == "oq") t.ouverture = nombre(ligne, valeur);
    else if (cle == "pente") t.pente = nombre(ligne, valeur);
    else if (cle == "niveau") t.niveau = nombre(ligne, valeur);
    else if (cle == "salve") t.salve = nombre(ligne, valeur);
    else if (cle == "cible") {
        t.cible = listeNombres(ligne, valeur);
        if (t.cible.size() != 2) ligne.erreur("cible= needs F1,F2");
    }
    else ligne.erreur("unknown key '" + cle + "'");
}

void verifier(const Timbre& t, const LigneSource& ligne) {
    // A silent timbre skips every check. Checks run on the finished timbre, so values copied from
    // a model are tested too.
    if (t.silence) return;
    if (t.formants.size() != t.largeurs.size())
        ligne.erreur("timbre '" + t.nom + "': F and B must have as many values");
    for (double f : t.formants)
        if (f <= 0 || f >= 5000) ligne.erreur("timbre '" + t.nom + "': formant outside 0..5000 Hz");
    for (const auto& b : t.bandes)
        if (b.frequence <= 0 || b.frequence >= 5000 || b.largeur <= 0)
            ligne.erreur("timbre '" + t.nom + "': bad frication band");
    if (t.ouverture <= 0.1 || t.ouverture >= 0.95) ligne.erreur("timbre '" + t.nom + "': oq outside 0.1..0.95");
    if (t.pente < 0 || t.pente >= 0.95) ligne.erreur("timbre '" + t.nom + "': pente outside 0..0.95");
}

double melange(double a, double b, double f) { return a + (b - a) * f; }

}  // namespace

std::map<std::string, Timbre> lireTimbres(const std::vector<LigneSource>& lignes) {
    std::map<std::string, Timbre> timbres;
    for (const auto& ligne : lignes) {
        Timbre t;
        t.nom = ligne.mots[0];
        std::size_t i = 1;
        // The model must appear on an earlier line, because the map only holds timbres already
        // read.
        if (i < ligne.mots.size() && ligne.mots[i] == "=") {
            if (i + 1 >= ligne.mots.size()) ligne.erreur("'=' needs a timbre to start from");
            auto modele = timbres.find(ligne.mots[i + 1]);
            if (modele == timbres.end()) ligne.erreur("unknown timbre '" + ligne.mots[i + 1] + "'");
            t = modele->second;
            t.nom = ligne.mots[0];
            // The name is reset after the copy and the target is dropped, so neither passes to the
            // new timbre.
            t.cible.clear();
            i += 2;
        }
        for (; i < ligne.mots.size(); ++i) {
            std::string cle, valeur;
            if (ligne.mots[i] == "silence") {
                t.silence = true;
                continue;
            }
            if (!cleValeur(ligne.mots[i], cle, valeur)) ligne.erreur("expected key=value, got '" + ligne.mots[i] + "'");
            appliquer(t, ligne, cle, valeur);
        }
        verifier(t, ligne);
        // emplace refuses an existing name, which turns a second definition into an error instead
        // of an overwrite.
        if (!timbres.emplace(t.nom, t).second) ligne.erreur("timbre '" + t.nom + "' defined twice");
    }
    return timbres;
}

Timbre interpoler(const Timbre& a, const Timbre& b, double f) {
    // A silent end yields the other timbre unchanged, name included, whatever f is.
    if (a.silence) return b;
    if (b.silence) return a;
    Timbre t = a;
    t.nom = a.nom + ">" + b.nom;
    // Only the formants both timbres have are blended. On the log scale, 300 and 1200 Hz at f =
    // 0.5 give 600 Hz.
    std::size_t n = std::min(a.formants.size(), b.formants.size());
    t.formants.resize(n);
    t.largeurs.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        t.formants[i] = std::exp(melange(std::log(a.formants[i]), std::log(b.formants[i]), f));
        t.largeurs[i] = melange(a.largeurs[i], b.largeurs[i], f);
    }
    t.voisement = melange(a.voisement, b.voisement, f);
    t.aspiration = melange(a.aspiration, b.aspiration, f);
    t.friction = melange(a.friction, b.friction, f);
    // Bands come from b only when b has more friction; otherwise a's bands stay from the copy.
    if (b.friction > a.friction) t.bandes = b.bandes;
    if (a.poleNasal > 0 && b.poleNasal > 0) {
        t.poleNasal = melange(a.poleNasal, b.poleNasal, f);
        t.zeroNasal = melange(a.zeroNasal, b.zeroNasal, f);
    } else {
        // When only one side is nasal, its pole is kept and part is that side's weight. A pole of
        // 250 Hz and a zero of 500 Hz in a, at f = 0.25, give part 0.75 and a zero of 437.5 Hz,
        // which reaches 250 Hz at f = 1. When neither side is nasal, the pole stays 0 and Conduit
        // builds no nasal pair.
        const Timbre& nasal = a.poleNasal > 0 ? a : b;
        double part = a.poleNasal > 0 ? 1 - f : f;
        // Coupling fades by moving the zero onto the pole, where they cancel.
        t.poleNasal = nasal.poleNasal;
        t.zeroNasal = melange(nasal.poleNasal, nasal.zeroNasal, part);
    }
    t.ouverture = melange(a.ouverture, b.ouverture, f);
    t.pente = melange(a.pente, b.pente, f);
    t.niveau = melange(a.niveau, b.niveau, f);
    // The blend never carries a burst, whatever a or b had.
    t.salve = 0;
    return t;
}

}  // namespace vocane::voix
