// XML character references in text, as SSML brings them: the five named
// entities and numeric ones, decoded into UTF-8. Shared by the command
// line's SSML reader and the speech-dispatcher module's.
#ifndef VOCANE_OUTIL_ENTITES_XML_H
#define VOCANE_OUTIL_ENTITES_XML_H

#include <cstddef>
#include <string>

namespace vocane::xml {

// The reference at s[i] (an '&') appended to `sortie`, decoded: &lt; &gt;
// &amp; &quot; &apos;, &#233; and &#xE9; (NUL or past U+10FFFF give a
// space). Anything else is a plain '&'. Returns the index after what was
// read.
std::size_t lireEntite(const std::string &s, std::size_t i, std::string &sortie);

// `texte` with every reference decoded.
std::string sansEntites(const std::string &texte);

} // namespace vocane::xml

#endif
