/*
 * Walks every ordered pair of phonemes through the generator tables and records, as text, each
 * list that cannot be played from its base segment. reste is built once from the series and serves
 * controler for every entry, transition and hold list. The silence entry lists, period lengths at
 * every pitch step and the ordering of the level tables are checked afterwards. Problems are
 * collected rather than thrown, so one call reports them all.
 */
#include "verification.h"

#include <algorithm>
#include <cmath>

namespace vocane::voix {

std::vector<std::string> verifier(const InventairePhonemes &inventaire, const Series &series, const Listes &listes,
                                  const TablesGenerateur &t)
{
    std::vector<std::string> problemes;
    // How many segments of its series follow each segment number (itself included).
    std::vector<int> reste(series.nombreSegments, 0);
    // A series starting at segment 10 with 3 segments gives reste 3, 2, 1 at 10, 11, 12, while
    // numbers outside any series stay 0.
    for (const auto &s : series.liste)
        for (std::size_t i = 0; i < s.segments.size(); ++i)
            reste[s.premier + i] = static_cast<int>(s.segments.size() - i);

    auto controler = [&](int numeroListe, int base, const std::string &quoi) {
        if (numeroListe < 0 || numeroListe >= static_cast<int>(listes.liste.size())) {
            problemes.push_back(quoi + ": list " + std::to_string(numeroListe) + " does not exist");
            return;
        }
        if (base < 0 || base >= series.nombreSegments) {
            problemes.push_back(quoi + ": base segment " + std::to_string(base) + " does not exist");
            return;
        }
        const Liste &l = listes.liste[numeroListe];
        // A list may step at most reste[base] - 1 segments: from the first of three segments it
        // may go two further.
        if (pasMaximal(l.octets) >= reste[base])
            problemes.push_back(quoi + ": list '" + l.nom + "' steps " + std::to_string(pasMaximal(l.octets)) +
                                " segments past its base, but the series has only " + std::to_string(reste[base] - 1) +
                                " more");
    };

    for (const auto &pp : inventaire.phonemes()) {
        for (const auto &pc : inventaire.phonemes()) {
            const int p = pp.code, c = pc.code;
            const std::string paire = "pair (" + pp.nom + ", " + pc.nom + ")";
            const int cp = t.classes[p], cc = t.classes[c];
            int n = t.grilleEntree[format_table::NOMBRE_CLASSES * cp + cc];
            // An entry value above SAUT_TRANSITION carries the skip flag, and what remains is the
            // list number.
            bool saute = n > format_table::SAUT_TRANSITION;
            if (saute) n -= format_table::SAUT_TRANSITION;
            // For CODE_APRES_S followed by a code between it and SILENCE, the entry list starts on
            // the segment of transition cell CELLULE_APRES_S instead of the phoneme's own entry
            // segment.
            int baseEntree = (p == CODE_APRES_S && c > CODE_APRES_S && c < SILENCE)
                                 ? t.segmentsTransition[CELLULE_APRES_S]
                                 : t.segmentsEntree[p];
            controler(n, baseEntree, paire + ", entry");
            if (!saute) {
                if (p >= COLONNES_TRANSITION || c >= COLONNES_TRANSITION)
                    problemes.push_back(paire + ": the transition list is played, but codes of 32 and up have no "
                                                "transition cell (the entry list must skip it)");
                else
                    controler(t.grilleTransition[format_table::NOMBRE_CLASSES * cp + cc],
                              t.segmentsTransition[COLONNES_TRANSITION * p + c], paire + ", transition");
            }
            // The hold list is checked for every pair, skipped transition or not, and starts on
            // the second phoneme's segment.
            controler(t.grilleTenue[format_table::NOMBRE_CLASSES * cp + cc], t.segmentsTenue[c], paire + ", hold");
        }
        // The first list of an utterance follows the silence; its first byte is
        // taken as a plain weight.
        int n = t.grilleEntree[format_table::NOMBRE_CLASSES * t.classes[SILENCE] + t.classes[pp.code]];
        if (n > format_table::SAUT_TRANSITION) n -= format_table::SAUT_TRANSITION;
        // Only a list number in range is checked here. Its first byte must have no bits outside
        // POIDS and must not be 0.
        if (n >= 0 && n < static_cast<int>(listes.liste.size())) {
            std::uint8_t premier = listes.liste[n].octets.front();
            if ((premier & ~POIDS) != 0 || premier == 0)
                problemes.push_back("entry list '" + listes.liste[n].nom +
                                    "' after the silence can start an utterance: "
                                    "its first byte must be a plain nonzero weight");
        }
    }

    // Period lengths: every segment at every pitch step.
    int plusCourt = 255, plusLong = 0;
    for (const auto &s : series.liste)
        for (const auto &d : s.segments) {
            plusCourt = std::min(plusCourt, d.longueur);
            plusLong = std::max(plusLong, d.longueur);
        }
    for (int h : t.hauteurs) {
        // The pitch value is read in thousandths as a float factor, and each length is divided by
        // it and rounded: at 500 a 90-sample segment plays 180 samples, at 2000 it plays 45.
        float facteur = static_cast<float>(h) * 0.001f;
        double court = plusCourt / static_cast<double>(facteur) + 0.5;
        double longue = plusLong / static_cast<double>(facteur) + 0.5;
        // Testing only the shortest and longest lengths suffices, since every other length lies
        // between them at the same factor.
        if (court < 1.0 || longue >= 256.0)
            problemes.push_back("pitch value " + std::to_string(h) + " makes periods of " + std::to_string(int(court)) +
                                ".." + std::to_string(int(longue)) + " samples, outside 1..255");
    }
    // The first 16 volumes and pitch values, and below the first 18 debits, must each be strictly
    // above the one before, with one message per failing step.
    for (int i = 1; i < 16; ++i) {
        if (t.volumes[i] <= t.volumes[i - 1]) problemes.push_back("volumes must rise step by step");
        if (t.hauteurs[i] <= t.hauteurs[i - 1]) problemes.push_back("hauteurs must rise step by step");
    }
    for (int i = 1; i < 18; ++i)
        if (t.debits[i] <= t.debits[i - 1]) problemes.push_back("debits must rise step by step");
    return problemes;
}

} // namespace vocane::voix
