/*
 * Lays out what the builder produces from a Voix. fichierSegments packs the segment file as
 * little-endian 16-bit header words, then an offset table, then length-prefixed samples. carte and
 * texteGenerateur write readable text, the tables as lines of the form "key v1 v2 ...".
 * ecrireFichier puts any of these on disk. The functions only read the Voix, and the numbers they
 * print follow the order of its vectors.
 */
#include "ecriture.h"

#include <fstream>
#include <sstream>

#include "texte_source.h"

namespace vocane::voix {

namespace {

// Low byte first, and the value is cut to 16 bits: 300 gives 0x2C then 0x01.
void mot16(std::vector<std::uint8_t> &o, int v)
{
    auto u = static_cast<std::uint16_t>(v);
    o.push_back(static_cast<std::uint8_t>(u & 0xFF));
    o.push_back(static_cast<std::uint8_t>(u >> 8));
}

// Each value is cast to int so that byte-sized elements print as numbers rather than as
// characters.
template <typename C> void ligne(std::ostringstream &o, const std::string &cle, const C &valeurs)
{
    o << cle;
    for (auto v : valeurs) o << ' ' << static_cast<int>(v);
    o << '\n';
}

} // namespace

std::vector<std::uint8_t> fichierSegments(const Voix &v)
{
    std::vector<std::uint8_t> o;
    // The header is the segment count followed by the body size that tailleCorps reports.
    mot16(o, static_cast<int>(v.segments.size()));
    mot16(o, tailleCorps(v));
    // Offsets count from the start of the body. Each segment takes its length byte plus its
    // samples, so segments of 3 and 5 samples get offsets 0 and 4.
    int offset = 0;
    for (const auto &s : v.segments) {
        mot16(o, offset);
        offset += 1 + static_cast<int>(s.size());
    }
    for (const auto &s : v.segments) {
        // The length is held in a single byte, written just before the samples it counts.
        o.push_back(static_cast<std::uint8_t>(s.size()));
        // Each signed sample is stored as its two's complement byte, so -1 becomes 0xFF.
        for (std::int8_t e : s) o.push_back(static_cast<std::uint8_t>(e));
    }
    return o;
}

std::string carte(const Voix &v)
{
    std::ostringstream o;
    o << "# Baryto.seg: segment number, name, length, timbre\n";
    for (const auto &s : v.series.liste)
        for (std::size_t i = 0; i < s.segments.size(); ++i) {
            const auto &d = s.segments[i];
            // A segment's number is its series' first number plus its index within that series.
            o << "segment " << s.premier + static_cast<int>(i) << ' ' << d.nom << ' ' << d.longueur << ' ' << d.timbre;
            // The target and fraction are shown only when there is a target, and rampe only when
            // it differs from 1.
            if (!d.vers.empty()) o << '>' << d.vers << '@' << d.fraction;
            if (d.rampe != 1) o << " rampe=" << d.rampe;
            o << '\n';
        }
    o << "# segment lists of the language table: number, name\n";
    for (std::size_t i = 0; i < v.listes.liste.size(); ++i) o << "liste " << i << ' ' << v.listes.liste[i].nom << '\n';
    o << "# phoneme classes: number, name\n";
    for (std::size_t i = 0; i < v.tables.nomsClasses.size(); ++i)
        o << "classe " << i << ' ' << v.tables.nomsClasses[i] << '\n';
    return o.str();
}

std::string texteGenerateur(const Voix &v)
{
    const auto &t = v.tables;
    std::ostringstream o;
    o << "# Generator tables of the voice Baryto, resolved to numbers by vocane-voix.\n";
    o << "# Phoneme codes 0.." << t.classes.size() - 1 << "; classes 0..9; lists 0.." << v.listes.liste.size() - 1
      << ".\n";
    ligne(o, "classes", t.classes);
    ligne(o, "segments_entree", t.segmentsEntree);
    ligne(o, "segments_tenue", t.segmentsTenue);
    ligne(o, "grille_entree", t.grilleEntree);
    ligne(o, "grille_transition", t.grilleTransition);
    ligne(o, "grille_tenue", t.grilleTenue);
    ligne(o, "segments_transition", t.segmentsTransition);
    // Lists are numbered by position, the same numbers that lireListes records in numeros, and
    // each one is preceded by its name as a comment.
    for (std::size_t i = 0; i < v.listes.liste.size(); ++i) {
        o << "# " << v.listes.liste[i].nom << '\n';
        ligne(o, "liste " + std::to_string(i), v.listes.liste[i].octets);
    }
    ligne(o, "volumes", t.volumes);
    ligne(o, "debits", t.debits);
    ligne(o, "hauteurs", t.hauteurs);
    return o.str();
}

void ecrireFichier(const std::string &chemin, const std::string &contenu)
{
    // An open failure and a write failure give different messages.
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    if (!f) throw ErreurVoix(chemin + ": cannot write");
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!f) throw ErreurVoix(chemin + ": write failed");
}

} // namespace vocane::voix
