/*
 * Checks the value codec with tables that pair raw attribute text with the expected result. Values
 * carry two layers of escaping, XML's and the exports' own decimal references, so decoding takes
 * &amp;#10; to &#10; and then to a line feed, and encoding goes the other way. Further tables
 * cover the search for markup that XML refuses and the reading of numbers, booleans and
 * enumeration words.
 */
#include "forms/store/xml/ValueCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace torvane::store {
namespace {

TEST(StoreValueCodec, DecodesEveryWellFormedCharacterReference) {
  // This step knows decimal references only; &#x9; and &amp; pass through as they are. So do
  // numbers that are no character: 0, 55296 (U+D800, a surrogate) and 1114112 (one past U+10FFFF).
  // An ampersand that starts no reference is kept, and the one after it is still decoded.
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

// Both escapings, as a file holds them: XML's markup, then the export's own &#N;.
TEST(StoreValueCodec, DecodesValuesAsTheFileWritesThem) {
  // In &#38;#10; the first layer turns &#38; into an ampersand, which completes &#10; for the
  // second. Names that XML does not predefine, such as &co;, stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"a&amp;#10;b", "a\nb"},    {"&lt;&gt;&quot;&apos;&amp;", "<>\"'&"},
      {"&#x41;&#66;", "AB"},      {"&#38;#10;", "\n"},
      {"&co; &e8;", "&co; &e8;"}, {"&amp;co;", "&co;"},
  };
  for (const auto& [raw, text] : cases) EXPECT_EQ(decodeValue(raw), text) << raw;
}

// A tab or line break written out reads as one blank, a CR LF pair too, as every XML reader
// reads it; written as a reference of either escaping, it stays what it is.
TEST(StoreValueCodec, ReadsBlanksWrittenOutAsXmlDoes) {
  // The run of five gives four blanks: CR, CR LF as one, LF, CR.
  const std::pair<const char*, const char*> cases[] = {
      {"a\nb", "a b"},
      {"a\r\nb", "a b"},
      {"a\rb", "a b"},
      {"a\tb", "a b"},
      {"\r\r\n\n\r", "    "},
      {"&#10;&#xD;&#x9;", "\n\r\t"},
      {"a\n&amp;#10;\tb", "a \n b"},
  };
  for (const auto& [raw, text] : cases) {
    // Blanks written out need decoding even where the value has no ampersand, so a check for
    // ampersands alone would miss them.
    EXPECT_TRUE(needsDecoding(raw)) << raw;
    EXPECT_EQ(decodeValue(raw), text) << raw;
  }
  EXPECT_FALSE(needsDecoding("plain value"));
}

TEST(StoreValueCodec, EncodesControlCharactersAsTheExportsDo) {
  EXPECT_EQ(encodeValue("a\nb\r\n\tc\x1b"), "a&amp;#10;b&amp;#13;&amp;#10;&#x9;c&amp;#27;");
  EXPECT_EQ(encodeValue("R&D <\"x\">"), "R&amp;D &lt;&quot;x&quot;>");
  // The text with a literal &amp; must come back as those five characters, so encoding has to
  // escape its ampersand again.
  for (const char* text : {"x\ny\tz", "\x01\x1f&amp;", "caf\xC3\xA9 & <>"})
    EXPECT_EQ(decodeValue(encodeValue(text)), text) << text;
}

TEST(StoreValueCodec, FindsMarkupThatXmlDoesNotAllow) {
  // True means refused. &co; passes, as whether an entity is declared is not judged here. The
  // number of twenty digits must not wrap round into an allowed character, and U+FFFE and U+FFFF
  // are refused although U+FFFD just below them is allowed.
  const std::pair<const char*, bool> cases[] = {
      {"plain &amp; &lt; &#10; &#x9; &#xD; &#65533; &#1114111; &co;", false},
      {"A&#0;1", true},
      {"&#x0;", true},
      {"&#55296;", true},
      {"&#xDFFF;", true},
      {"&#1114112;", true},
      {"&#99999999999999999999;", true},
      {"&#xFFFE;", true},
      {"&#65535;", true},
      {"&#27;", true},
      {"&#x1F;", true},
      {"a & b", true},
      {"&;", true},
      {"tail &amp", true},
  };
  for (const auto& [raw, refused] : cases) EXPECT_EQ(markupProblem(raw).has_value(), refused) << raw;
}

// A long value is scanned in blocks: its problem is the same wherever it lies, an ampersand's
// problem before a bare '<' that comes first.
TEST(StoreValueCodec, TellsTheSameProblemOfALongValueWhereverItLies) {
  const std::string line = "  v := 1;&amp;#10;";
  const std::optional<std::string> none;
  // In the second case &amp; takes up offsets 14 to 18, so its parts fall in different blocks. In
  // the fourth the bare '<' stands at offset 18, long before &#1;, yet the reference is what gets
  // reported.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {line + line + line, none},
      {std::string(14, 'x') + "&amp;#10;" + line, none},  // across a block's end
      {std::string(15, 'x') + "&amp", "an ampersand that starts no reference"},
      {line + line + "a & b" + line, "an ampersand that starts no reference"},
      {line + "<" + line + "&#1;", "a character reference to U+0001, which XML does not allow"},
      {line + line + "x<", "a bare '<'"},
      {std::string(40, 'x') + "&#x1F;", "a character reference to U+001F, which XML does not allow"},
  };
  for (const auto& [raw, problem] : cases) EXPECT_EQ(markupProblem(raw), problem) << raw;
}

constexpr EnumWord kWords[] = {{"Package Spec", 3}, {"Package Body", 4}};

TEST(StoreValueCodec, ReadsNumbersWordsAndBooleans) {
  // 2147483648 is one more than a 32-bit signed integer holds and gives no value instead of
  // wrapping. Words match in any case, and true and false read as 1 and 0 without being in the
  // table. Blanks or letters around digits are not skipped.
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
  // The text 4 is matched by its number, the others by their spelling, and the result has the
  // table's own spelling. Here true finds nothing, although parseInteger reads it as 1.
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
    // EXPECT_STREQ takes two null pointers as equal, which is how the cases without a word pass.
    EXPECT_STREQ(found ? found->word : nullptr, word) << text;
  }
}

}  // namespace
}  // namespace torvane::store
