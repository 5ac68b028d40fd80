// Addresses, paths, file names, command options and codes of letters and
// digits, as French readers say them aloud, for the normalisation stage.
// Every sign that carries meaning is named, every part that reads as a word
// goes to the lexicon or to the letter rules, every other part is spelled
// with the names of the letters, and digits are said as numbers:
//
//   www.exemple.fr           double vé double vé double vé point exemple point effe erre
//   jean.dupont@exemple.com  jean point dupont arobase exemple point comme
//   https://exemple.org/a/   ache té té pé esse deux points slash slash exemple ...
//   /usr/local/bin, ~/.config, C:\Programmes
//                            slash u esse erre slash local slash bine, tilde slash
//                            point config, cé deux points antislash programmes
//   rapport.pdf, script.sh   rapport point pé dé effe, script point esse ache
//   --help, -rf, -v          tiret tiret help, tiret erre effe, tiret vé
//   x86, 4G, IPv6, ext4      ixe quatre-vingt-six, quatre gé, i pé vé six, euh ixe té quatre
//   v2.1.3, 3.6-rc1          vé deux point un point trois, trois point six tiret erre cé un
//   SOCK_RAW, USB-C          sock tiret bas raw, u esse bé cé
//
// Inside an address, a path or an option a hyphen is named ("tiret"); inside
// a code it is silent ("UTF-8", "x86-64") but after a version number with
// dots ("3.6-rc1"). A number said before more of the word is joined to it by
// a hyphen, which the rules do not say, so that it keeps the form it has
// before a pause ("six" sis, "huit" ɥit), as numbers in codes are said.
//
// The names of the signs (annex section SYMBOLES) and the parts said in
// their own way (COMPOSANTS: "com" comme, "bin" bine; an empty value keeps
// the part as written and makes it a known ending of file and domain names)
// come from the table's annex. An annex without SYMBOLES rewrites nothing
// here. A word with a sign that the annex does not name is kept as written.
#ifndef VOCANE_ADRESSES_H
#define VOCANE_ADRESSES_H

#include "donnees/annexe_langue.h"

#include <string>
#include <string_view>

namespace vocane {

// Whether the annex has the technical readings of this file (a SYMBOLES
// section).
bool lecturesTechniques(const AnnexeLangue &annexe);

// mot: the core of a word, without the punctuation that opens or closes it.
// When mot is a web or e-mail address, a path, a file or domain name or a
// command option, appends what is said to r and returns true; false, r
// unchanged, otherwise. debutPhrase: the word starts a sentence, where
// "-Oui" is a dialogue dash and not an option. ponctuationLue: punctuation
// is read aloud (the rules would name the joining hyphen: numbers are not
// joined then).
bool lireAdresse(const AnnexeLangue &annexe, std::string_view mot, bool debutPhrase, bool ponctuationLue,
                 std::string &r);

// The same for codes of ASCII letters and digits ("x86", "4G", "IPv6"),
// versions ("v2.1.3", "3.6-rc1", "1.0-2"), identifiers joined by "_"
// ("SOCK_RAW") and codes of capitals ending in a letter alone ("USB-C").
// Numbers with units, times and ordinals ("10km", "14h30", "2e-3e") are left
// to the stage's other readings.
bool lireCode(const AnnexeLangue &annexe, std::string_view mot, bool ponctuationLue, std::string &r);

// Letters of a code of capitals and digits ("COVID" of "COVID-19"): said by
// the lexicon, as written when the annex reads it as a word (SIGLES_LUS),
// else spelled. False, r unchanged, when a letter has no name.
bool lireLettresDeCode(const AnnexeLangue &annexe, std::string_view lettres, std::string &r);

} // namespace vocane

#endif
