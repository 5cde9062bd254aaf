#include "fullcompare/Utf8Escape.h"

#include <cstdint>

#include "ui/Utf8Character.h"

namespace torvane {

namespace {

constexpr std::uint32_t kCarrierBase = 0x10FF00;
// U+10FF80 + n written by an escaping writer: the surrogate pair \udbff\udf80 + n.
constexpr std::string_view kCarrierEscape = "\\udbff\\udf";
constexpr std::string_view kByteEscape = "\\udc";

// Encodes the carrier as four UTF-8 bytes: 0xE9 gives U+10FFE9, which is F4 8F BF A9.
void appendCarrier(std::string& out, unsigned char byte) {
  const std::uint32_t code = kCarrierBase + byte;
  out += static_cast<char>(0xF0 | (code >> 18));
  out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (code & 0x3F));
}

bool isLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A backslash after an odd number of backslashes is an escaped one, part of the text.
bool escapedBackslash(const std::string& written, std::size_t at) {
  std::size_t before = 0;
  while (before < at && written[at - 1 - before] == '\\') ++before;
  return before % 2 == 1;
}

}  // namespace

std::string carryInvalidBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto character = utf8CharacterAt(text);
    if (!character) {
      appendCarrier(out, static_cast<unsigned char>(text.front()));
      // Only one byte is dropped, so a valid character right after it is still recognized.
      text.remove_prefix(1);
      continue;
    }
    out.append(text.substr(0, character->length));
    text.remove_prefix(character->length);
  }
  return out;
}

std::string escapeCarriedBytes(std::string written) {
  std::string out;
  out.reserve(written.size());
  std::size_t i = 0;
  while (i < written.size()) {
    const auto found = written.find(kCarrierEscape, i);
    if (found == std::string::npos) break;
    const std::size_t digits = found + kCarrierEscape.size();
    out.append(written, i, found - i);
    // Only \udbff\udf80 to \udbff\udfff carry a byte: 0x80 to 0xFF.
    if (!escapedBackslash(written, found) && digits + 2 <= written.size() && isLowerHex(written[digits]) &&
        isLowerHex(written[digits + 1]) && written[digits] >= '8') {
      out += kByteEscape;
      out.append(written, digits, 2);
      i = digits + 2;
    } else {
      // Not a carrier: the matched prefix is copied as it stands and the search goes on behind it,
      // so the loop always advances.
      out.append(written, found, kCarrierEscape.size());
      i = digits;
    }
  }
  out.append(written, i, std::string::npos);
  return out;
}

}  // namespace torvane
