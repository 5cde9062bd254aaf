#pragma once

#include <string>
#include <string_view>

namespace torvane {

// Module texts may hold bytes that are not UTF-8 (Latin-1 under a UTF-8 declaration). For the
// JSON library, which takes only UTF-8, each such byte B is carried as the private-use
// character U+10FF00 + B; once the document is written with every character escaped, the
// escape of that character becomes \udcXX, the byte's own escape.
std::string carryInvalidBytes(std::string_view text);
std::string escapeCarriedBytes(std::string written);

}  // namespace torvane
