// UTF-8 source text to the Windows-1252 bytes of the table, and back for
// listings.
#ifndef VOCANE_COMPILATEUR_CP1252_H
#define VOCANE_COMPILATEUR_CP1252_H

#include <cstdint>
#include <optional>
#include <string>

namespace vocane::tab {

// Converts UTF-8 text to Windows-1252. Returns nothing when the text is not
// valid UTF-8 or holds a character that Windows-1252 cannot write.
std::optional<std::string> versCp1252(const std::string& utf8);

// One Windows-1252 byte as UTF-8 (the five unassigned bytes as U+FFFD).
std::string versUtf8(uint8_t octet);

// Visible form of a byte for listings: the character itself when printable,
// else a hex code such as 0x0A.
std::string octetLisible(uint8_t octet);

}  // namespace vocane::tab

#endif
