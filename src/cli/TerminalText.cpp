/*
 * Decides which bytes a terminal would obey and spells those out in hexadecimal.
 */
#include "cli/TerminalText.h"

namespace torvane {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

bool actsOnTerminal(unsigned char byte) {
  return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F;
}

std::string escapedForTerminal(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!actsOnTerminal(byte)) {
      shown += c;
      continue;
    }
    // For byte 0x1B the high half gives 1 and the low half b: \x1b.
    shown += "\\x";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0x0F];
  }
  return shown;
}

}  // namespace torvane
