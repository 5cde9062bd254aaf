#pragma once

#include <string>
#include <string_view>

namespace torvane {

// A byte or a character below U+0100 as a reader may see it where it must not act: \xNN, in
// lower-case hexadecimal.
std::string hexEscape(char32_t code);

// The control characters of a text (below U+0020, and DEL) as hexEscape writes them, everything
// else as it stands: a path written into a log, where a line break would start a forged entry.
std::string withControlsEscaped(std::string_view text);

}  // namespace torvane
