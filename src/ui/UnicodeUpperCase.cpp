#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ui/UpperCase.h"
#include "ui/Utf8Character.h"

namespace torvane {

namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Upper-cases eight ASCII bytes in place at once, as asciiUpper does each; false, the bytes as
// they were, when one of them is not ASCII.
bool upperCasedAsciiWord(char* bytes) {
  constexpr std::uint64_t kEach = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = kEach * 0x80;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if (word & kHigh) return false;
  // Below 0x80, a byte plus either of these carries into no other: its high bit is set from
  // 'a' on, and from past 'z' on.
  const std::uint64_t fromA = word + kEach * (0x80 - 'a');
  const std::uint64_t pastZ = word + kEach * (0x80 - 'z' - 1);
  const std::uint64_t lowerCase = fromA & ~pastZ & kHigh;
  word ^= lowerCase >> 2;  // 'a' - 'A' is 0x20
  std::memcpy(bytes, &word, sizeof word);
  return true;
}

// Appends the character at the start of the text, upper-cased, and gives how many bytes it took.
std::size_t appendUpperCharacter(std::string_view text, std::string& upper) {
  const auto character = utf8CharacterAt(text);
  if (!character) {
    // A byte that begins no character (Latin-1, a cut sequence) stays as it is.
    upper.push_back(text.front());
    return 1;
  }
  std::uint8_t encoded[U8_MAX_LENGTH];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(encoded, length, u_toupper(static_cast<UChar32>(character->code)));
  upper.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
  return character->length;
}

// Nearly every name and PL/SQL text is ASCII: its bytes are upper-cased in place, eight at a time
// where they can be, up to the first that is not ASCII, whose place is given.
std::size_t upperCaseAsciiLead(char* bytes, std::size_t size) {
  std::size_t at = 0;
  while (at + 8 <= size && upperCasedAsciiWord(bytes + at)) at += 8;
  for (; at < size && isAscii(bytes[at]); ++at) bytes[at] = asciiUpper(bytes[at]);
  return at;
}

// Appends the rest of a text upper-cased a character at a time.
void appendUpperCharacters(std::string_view text, std::string& upper) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (isAscii(text[at])) {
      upper.push_back(asciiUpper(text[at++]));
      continue;
    }
    at += appendUpperCharacter(text.substr(at), upper);
  }
}

}  // namespace

std::string upperCased(std::string text) {
  const std::size_t ascii = upperCaseAsciiLead(text.data(), text.size());
  if (ascii == text.size()) return text;
  std::string upper(text, 0, ascii);
  upper.reserve(text.size());
  appendUpperCharacters(std::string_view(text).substr(ascii), upper);
  return upper;
}

bool holdsUpperCased(std::string_view text, std::string_view upperPart) {
  // An ASCII text's upper case is its letters' one to one, so the part is sought in place.
  if (std::all_of(text.begin(), text.end(), isAscii))
    return std::search(text.begin(), text.end(), upperPart.begin(), upperPart.end(),
                       [](char c, char upper) { return asciiUpper(c) == upper; }) != text.end() ||
           upperPart.empty();
  return upperCased(std::string(text)).find(upperPart) != std::string::npos;
}

void appendUpperCased(std::string& out, std::string_view text) {
  const std::size_t from = out.size();
  out += text;
  const std::size_t ascii = upperCaseAsciiLead(out.data() + from, text.size());
  if (ascii == text.size()) return;
  out.resize(from + ascii);
  appendUpperCharacters(text.substr(ascii), out);
}

}  // namespace torvane
