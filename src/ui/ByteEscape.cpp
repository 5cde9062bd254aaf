/*
 * Renders control characters as visible text for output.
 */
#include "ui/ByteEscape.h"

namespace torvane {

std::string hexEscape(char32_t code) {
  constexpr char kDigits[] = "0123456789abcdef";
  // Only the low eight bits count: 0x0A gives \x0a.
  return {'\\', 'x', kDigits[(code >> 4) & 0x0F], kDigits[code & 0x0F]};
}

std::string withControlsEscaped(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      shown += hexEscape(byte);
    else
      shown += c;
  }
  return shown;
}

}  // namespace torvane
