/*
 * Walks a text one UTF-8 character at a time, either to test that it is well formed throughout or
 * to escape what is not.
 */
#include "fullcompare/PercentEncoding.h"

#include "ui/Utf8Character.h"

namespace torvane {

namespace {

constexpr char kEscape = '%';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void appendEscaped(std::string& out, unsigned char byte) {
  out += kEscape;
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xF];
}

}  // namespace

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto character = utf8CharacterAt(text);
    if (!character) return false;
    text.remove_prefix(character->length);
  }
  return true;
}

std::string percentEncoded(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  while (!text.empty()) {
    const auto character = utf8CharacterAt(text);
    const std::size_t length = character ? character->length : 1;
    // A malformed byte is escaped alone and the next one is tried as a fresh start: byte 0xE9 on
    // its own becomes %E9, while a well-formed character is copied whole.
    if (!character || text.front() == kEscape)
      appendEscaped(out, static_cast<unsigned char>(text.front()));
    else
      out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace torvane
