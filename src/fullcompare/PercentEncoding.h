#pragma once

#include <string>
#include <string_view>

namespace torvane {

// Module texts may hold bytes that are not UTF-8 (Latin-1 under a UTF-8 declaration), which a
// JSON string cannot carry as they are. Such a text is written percent-encoded: each byte that
// is not part of well-formed UTF-8 as %XX (XX its value in upper-case hexadecimal) and each %
// as %25, everything else as it is, so that decoding every %XX gives back the exact bytes.

// Whether the text is well-formed UTF-8 throughout (no overlong form, no surrogate).
bool isUtf8(std::string_view text);

std::string percentEncoded(std::string_view text);

}  // namespace torvane
