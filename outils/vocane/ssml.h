// `vocane -m`: the common subset of SSML, turned into pieces of plain text,
// each with its own voice settings. Tags are never spoken.
#ifndef VOCANE_OUTIL_SSML_H
#define VOCANE_OUTIL_SSML_H

#include <string>
#include <vector>

namespace vocane::outil {

// A piece of text and the settings it is spoken with (never -1).
struct Morceau {
    std::string texte;
    int volume = 10, debit = 4, hauteur = 6;
};

// Reads `ssml`, starting from the settings of `base`:
//   speak, voice: their content is read;
//   p, s: a sentence, closed by a full stop when it has no end of its own;
//   break: a comma (up to medium, or under half a second) or a full stop;
//         strength="none" nothing;
//   prosody rate, pitch, volume: words (x-slow...x-fast, x-low...x-high,
//         silent, x-soft...x-loud, default), relative values (+20%, -2st,
//         +6dB) and rate multipliers (1.5, 150%), onto the steps whose
//         measured speed, pitch or loudness is nearest; silent text is
//         left out;
//   say-as interpret-as="characters" (or "spell-out"): spelt out;
//   sub alias="...": the alias is read instead;
//   mark, audio, emphasis and the rest: accepted, their content read.
// Comments, processing instructions and declarations are skipped, the five
// named entities and numeric references replaced (numeric ones in UTF-8).
// Consecutive pieces with the same settings are one piece; pieces made only
// of blanks are dropped. What was ignored is told in `avertissements`.
std::vector<Morceau> lireSsml(const std::string &ssml, const Morceau &base, std::vector<std::string> &avertissements);

// -k: "majuscule " before each word that starts with a capital letter
// (ASCII, Latin-1 or Windows-1252, or UTF-8 Latin-1 capitals).
std::string annoncerMajuscules(const std::string &texte);

// -k with a pitch rise: the words that start with a capital letter in
// pieces of their own, `hausse` pitch steps higher (at most 15).
std::vector<Morceau> leverMajuscules(const Morceau &morceau, int hausse);

} // namespace vocane::outil

#endif
