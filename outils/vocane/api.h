// Pronunciations in IPA, from the engine's phoneme strings.
#ifndef VOCANE_OUTIL_API_H
#define VOCANE_OUTIL_API_H

#include <string>

namespace vocane::outil {

// IPA of a phoneme string (bytes = code + 65): words separated by one
// space, silences and pauses dropped. The nasal marker and the vowel after
// it print as the nasal vowel.
std::string enApi(const std::string &chaine);

} // namespace vocane::outil

#endif
