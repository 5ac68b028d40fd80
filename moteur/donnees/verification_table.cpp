// The checks a language table passes at load, against what the engine does
// with it: every sub-table that the header names lies whole inside the body,
// the default rule-list table points into the body, the rate and pitch
// values keep a phoneme's length bounded, and every segment list the grids
// can choose ends its head and its tail within a bounded number of elements.
//
// A header offset of 0 names no sub-table (0 is inside the header, never a
// body position): its lookups answer 0, which the translator and the
// generator take as nothing to say. Small tables that hold only the rules,
// or only the voice's tables, are therefore accepted as they are.
#include "table_langue.h"

namespace vocane {

bool TableLangue::verifierTable()
{
    using namespace format_table;
    // Sub-tables located by the header: field index, name, first byte
    // relative to the offset, size in bytes.
    const int r = caractereRepetition;
    const struct {
        int champ;
        const char *nom;
        int16_t debut;
        int relatif, taille;
    } sousTables[] = {
        {DEBUT_PLIAGE, "pliage", debutPliage, 0, TAILLE_PLIAGE},
        {DEBUT_CLASSES, "classes", debutClasses, 0, r >= 32 ? r - 31 : 0},
        {DEBUT_LETTRES, "lettres", debutLettres, 0, NOMBRE_LETTRES},
        {DEBUT_SIGNES, "signes", debutSignes, 0, NOMBRE_SIGNES},
        {DEBUT_CHIFFRES, "chiffres", debutChiffres, 0, 2 * NOMBRE_CHIFFRES},
        {DEBUT_DIZAINES, "dizaines", debutDizaines, 0, 2 * NOMBRE_DIZAINES},
        {DEBUT_PUISSANCES, "puissances", debutPuissances, 0, 2 * NOMBRE_PUISSANCES},
        {DEBUT_ZERO, "zéro", debutZero, 0, 1},
        {DEBUT_UN, "un", debutUn, 0, 1},
        {DEBUT_CENT, "cent", debutCent, 0, 1},
        {DEBUT_CENT_MULTIPLE, "cents", debutCentMultiple, 0, 1},
        {DEBUT_VOLUMES, "volumes", debutVolumes, 0, 2 * NOMBRE_VOLUMES},
        {DEBUT_DEBITS, "débits", debutDebits, 2 * PREMIER_DEBIT, 2 * NOMBRE_DEBITS},
        {DEBUT_HAUTEURS, "hauteurs", debutHauteurs, 0, 2 * NOMBRE_HAUTEURS},
        {DEBUT_CLASSES_PHONEMES, "classes des phonèmes", debutClassesPhonemes, 0, CODES_GENERATEUR},
        {DEBUT_LISTES_ENTREE, "grille d'entrée", debutListesEntree, 0, CASES_GRILLE},
        {DEBUT_SEGMENTS_ENTREE, "segments d'entrée", debutSegmentsEntree, 0, CODES_GENERATEUR},
        {DEBUT_LISTES_TRANSITION, "grille de transition", debutListesTransition, 0, CASES_GRILLE},
        {DEBUT_SEGMENTS_TRANSITION, "segments de transition", debutSegmentsTransition, 0, CODES_GENERATEUR},
        {DEBUT_LISTES_TENUE, "grille de tenue", debutListesTenue, 0, CASES_GRILLE},
        {DEBUT_SEGMENTS_TENUE, "segments de tenue", debutSegmentsTenue, 0, CODES_GENERATEUR},
        {DEBUT_LISTES, "listes", debutListes, 0, 1},
        {DEBUT_INDEX_LISTES, "index des listes", debutIndexListes, 0, 2},
        {DEBUT_REGLES, "règles", debutRegles, 0, 2 * CARACTERES_REGLES},
        {DEBUT_REGLES_HUIT, "règles après huit", debutReglesHuit, 0, 1},
        {DEBUT_REGLES_SIX_DIX, "règles après six ou dix", debutReglesSixDix, 0, 1},
        {DEBUT_REGLES_NOMBRE, "règles après un nombre", debutReglesNombre, 0, 1},
    };
    bool utile = false;
    for (const auto &t : sousTables) {
        if (t.debut == 0) continue;
        if (!dansCorps(t.debut + t.relatif, t.taille)) {
            refuser("table %s (octet %d de l'en-tête) : %d octets à l'octet %d, hors du corps (octets 61 à %d)",
                    t.nom, 2 * t.champ, t.taille, t.debut + t.relatif, finCorps() - 1);
            return false;
        }
        utile = true;
    }
    if (!utile) {
        refuser("l'en-tête ne désigne aucune table");
        return false;
    }

    // Rule lists: every entry of the default table is in the body (or 0,
    // a character without rules).
    if (debutRegles != 0) {
        for (int i = 0; i < CARACTERES_REGLES; ++i) {
            const int32_t x = mot(debutRegles + 2 * i);
            if (x != 0 && !dansCorps(x)) {
                refuser("règles du caractère %d (octet %d) : position %d hors du corps", i + 32,
                        debutRegles + 2 * i, x);
                return false;
            }
        }
    }

    // Rate and pitch: a phoneme lasts about its segments' length over the
    // rate factor; a factor near 0 would stretch it without bound.
    const struct {
        int16_t debut;
        int premier, nombre;
        int16_t min, max;
        const char *nom;
    } valeurs[] = {
        {debutDebits, PREMIER_DEBIT, NOMBRE_DEBITS, DEBIT_MIN, DEBIT_MAX, "débit"},
        {debutHauteurs, 0, NOMBRE_HAUTEURS, HAUTEUR_MIN, HAUTEUR_MAX, "hauteur"},
    };
    for (const auto &v : valeurs) {
        if (v.debut == 0) continue;
        for (int k = 0; k < v.nombre; ++k) {
            const int32_t x = v.debut + 2 * (v.premier + k);
            const int16_t valeur = mot(x);
            if (valeur < v.min || valeur > v.max) {
                refuser("%s du pas %d (octet %d) : %d, hors de %d..%d", v.nom, v.premier + k, x, valeur,
                        v.min, v.max);
                return false;
            }
        }
    }

    // Segment lists: every list a grid cell can choose (list 0 where a grid
    // is absent, as its lookups then answer 0) starts inside the body, and
    // voice 1 meets the start of its tail, and voice 2 the end of the tail,
    // within ELEMENTS_LISTE_MAX elements.
    if (debutClassesPhonemes == 0) return true; // no voice tables: the generator says nothing
    bool choisie[256] = {};
    const int16_t grilles[3] = {debutListesEntree, debutListesTransition, debutListesTenue};
    for (int g = 0; g < 3; ++g) {
        if (grilles[g] == 0) {
            choisie[0] = true;
            continue;
        }
        for (int c = 0; c < CASES_GRILLE; ++c) {
            uint8_t n = octet(grilles[g] + c);
            if (g == 0 && n > SAUT_TRANSITION) n = static_cast<uint8_t>(n - SAUT_TRANSITION);
            choisie[n] = true;
        }
    }
    for (int n = 0; n < 256; ++n) {
        if (!choisie[n]) continue;
        if (debutIndexListes != 0 && !dansCorps(debutIndexListes + 2 * n, 2)) {
            refuser("liste %d : son entrée d'index (octet %d) est hors du corps", n, debutIndexListes + 2 * n);
            return false;
        }
        const int32_t debut = listeSegments(static_cast<int16_t>(n));
        if (!dansCorps(debut)) {
            refuser("liste %d : commence à l'octet %d, hors du corps", n, debut);
            return false;
        }
        int32_t x = debut;
        int elements = 0;
        while (dansCorps(x) && !(octet(x) & BIT_QUEUE) && elements < ELEMENTS_LISTE_MAX) {
            ++x;
            ++elements;
        }
        if (!dansCorps(x) || elements >= ELEMENTS_LISTE_MAX) {
            refuser("liste %d (octet %d) : pas de début de queue dans ses %d premiers octets", n, debut,
                    ELEMENTS_LISTE_MAX);
            return false;
        }
        const int32_t queue = x;
        elements = 1;
        while (dansCorps(x) && !(octet(x) & BIT_FIN_QUEUE) && elements < ELEMENTS_LISTE_MAX) {
            ++x;
            ++elements;
        }
        if (!dansCorps(x) || !(octet(x) & BIT_FIN_QUEUE)) {
            refuser("liste %d (octet %d) : queue sans fin dans ses %d premiers octets", n, queue,
                    ELEMENTS_LISTE_MAX);
            return false;
        }
    }
    return true;
}

} // namespace vocane
