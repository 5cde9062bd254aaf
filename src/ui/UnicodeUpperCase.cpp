#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "ui/UpperCase.h"

namespace torvane {

namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Appends the character at the start of the bytes, upper-cased, and gives how many bytes it took.
std::size_t appendUpperCharacter(const std::uint8_t* bytes, std::size_t available, std::string& upper) {
  // One character at a time, so that no index outgrows ICU's 32 bits however long the text.
  const auto window = static_cast<std::int32_t>(std::min<std::size_t>(available, U8_MAX_LENGTH));
  std::int32_t taken = 0;
  UChar32 character = 0;
  U8_NEXT(bytes, taken, window, character);
  if (character < 0) {
    upper.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(taken));
    return static_cast<std::size_t>(taken);
  }
  std::uint8_t encoded[U8_MAX_LENGTH];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(encoded, length, u_toupper(character));
  upper.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
  return static_cast<std::size_t>(taken);
}

}  // namespace

std::string upperCased(std::string text) {
  // Nearly every name and PL/SQL text is ASCII: upper-cased in place until the first other byte.
  const auto firstWide = std::find_if_not(text.begin(), text.end(), isAscii);
  std::transform(text.begin(), firstWide, text.begin(), asciiUpper);
  if (firstWide == text.end()) return text;

  std::string upper(text.begin(), firstWide);
  upper.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  for (std::size_t at = upper.size(); at < text.size();) {
    if (isAscii(text[at])) {
      upper.push_back(asciiUpper(text[at++]));
      continue;
    }
    at += appendUpperCharacter(bytes + at, text.size() - at, upper);
  }
  return upper;
}

}  // namespace torvane
