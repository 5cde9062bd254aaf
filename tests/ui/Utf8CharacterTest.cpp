/*
 * Runs utf8CharacterAt over a table of byte strings and compares the code point and the byte
 * length it finds at the start of each, or checks that it finds no character.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/Utf8Character.h"

namespace torvane {
namespace {

// The edges of each sequence length, and the forms that look like a character but are none.
TEST(Utf8Character, DecodesOnlyWellFormedSequences) {
  // An overlong row spells a code in more bytes than it needs: E0 9F BF would give 0x7FF, which
  // fits in two.
  static const struct {
    const char* what;
    std::string text;
    char32_t code;  // 0 with length 0: no character
    std::size_t length;
  } cases[] = {
      {"ASCII, the rest left", "Ab", U'A', 1},
      {"an embedded zero", std::string("\0x", 2), 0, 1},
      {"two bytes", "\xC3\xA9", U'\u00E9', 2},
      {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3},
      {"four bytes, the last character", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"past the last character", "\xF4\x90\x80\x80", 0, 0},
      {"overlong two bytes", "\xC1\xBF", 0, 0},
      {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"a Latin-1 byte", "\xE9t\xE9", 0, 0},
      {"a lone continuation byte", "\x80", 0, 0},
      {"cut short", "\xE2\x82", 0, 0},
      {"a continuation byte missing", "\xE2\x82x", 0, 0},
      {"empty", "", 0, 0},
  };
  for (const auto& c : cases) {
    const auto character = utf8CharacterAt(c.text);
    // The length decides, not the code, because the embedded zero is a real character with code 0
    // and length 1.
    if (c.length == 0) {
      EXPECT_FALSE(character) << c.what;
      continue;
    }
    // ASSERT stops the test before an empty result is dereferenced.
    ASSERT_TRUE(character) << c.what;
    EXPECT_EQ(character->code, c.code) << c.what;
    EXPECT_EQ(character->length, c.length) << c.what;
  }
}

}  // namespace
}  // namespace torvane
