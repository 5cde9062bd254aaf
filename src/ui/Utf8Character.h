#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace torvane {

struct Utf8Character {
  char32_t code;
  std::size_t length;
};

// The well-formed UTF-8 character at the start of text: no overlong form, no surrogate, nothing
// past U+10FFFF. None when text is empty or does not start with one (a Latin-1 byte, a cut
// sequence), so that each caller decides what such a byte stands for.
std::optional<Utf8Character> utf8CharacterAt(std::string_view text);

}  // namespace torvane
