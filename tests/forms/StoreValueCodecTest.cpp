#include "forms/store/ValueCodec.h"

#include <gtest/gtest.h>

namespace torvane::store {
namespace {

TEST(StoreValueCodec, DecodesEveryWellFormedCharacterReference) {
  const std::pair<const char*, const char*> cases[] = {
      {"a&#10;b", "a\nb"},
      {"&#13;&#10;&#9;", "\r\n\t"},
      {"caf&#233;", "caf\xC3\xA9"},
      {"&#128512;", "\xF0\x9F\x98\x80"},
      {"no reference", "no reference"},
      {"&amp;&#;&#10&#x9;", "&amp;&#;&#10&#x9;"},
      {"&#0;&#55296;&#1114112;", "&#0;&#55296;&#1114112;"},
      {"&&#10;", "&\n"},
  };
  for (const auto& [raw, text] : cases) EXPECT_EQ(decodeCharacterReferences(raw), text) << raw;
}

TEST(StoreValueCodec, EncodesLineBreaksAndTabsAsTheExportsDo) {
  EXPECT_EQ(encodeControlCharacters("a\nb\r\n\tc"), "a&#10;b&#13;&#10;&#9;c");
  EXPECT_EQ(decodeCharacterReferences(encodeControlCharacters("x\ny\tz")), "x\ny\tz");
}

constexpr EnumWord kWords[] = {{"Package Spec", 3}, {"Package Body", 4}};

TEST(StoreValueCodec, ReadsNumbersWordsAndBooleans) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"42", 42},
      {"-127", -127},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"Package Spec", 3},
      {"package body", 4},
      {"true", 1},
      {"false", 0},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {" 1", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(parseInteger(text, kWords), number) << text;
}

TEST(StoreValueCodec, FindsTheWordOfANumberOrOfAWordInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"4", "Package Body"},
      {"Package Spec", "Package Spec"},
      {"PACKAGE SPEC", "Package Spec"},
      {"5", nullptr},
      {"true", nullptr},
      {"", nullptr},
  };
  for (const auto& [text, word] : cases) {
    const EnumWord* found = findWord(text, kWords);
    EXPECT_STREQ(found ? found->word : nullptr, word) << text;
  }
}

}  // namespace
}  // namespace torvane::store
