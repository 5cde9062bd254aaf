/*
 * Checks the line hash, the match that ignores blanks and the text listing, first against tables
 * of hand-worked cases and then against the literal listing on random texts. A listing is captured
 * in RecordedLines and compared as one string, so headings, numbering and order must agree as well
 * as the lines found. The table cases take a fresh storage for each listing; the last two tests
 * reuse one storage across calls, so that remains of an earlier call would show.
 */
#include "compare/TextDifferences.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kit/LiteralAlgorithms.h"
#include "kit/RecordedLines.h"

namespace torvane {
namespace {

using testing::RecordedLines;

std::string listing(std::string_view textA, std::string_view textB) {
  TextListingStorage storage;
  RecordedLines out;
  listTextDifferences(textA, textB, storage, out);
  return out.text();
}

// Expected report around the listed lines. Each heading ends in two line breaks, one from the
// heading text and one that ends the written line. The lines passed in must bring their own
// closing break.
std::string listed(std::string_view linesOfA, std::string_view linesOfB) {
  return "\nForm A: \n\n" + std::string(linesOfA) + "\nForm B: \n\n" + std::string(linesOfB);
}

TEST(LineHash, SumsTheNonBlankBytes) {
  // Unsigned 32-bit, so the products below wrap modulo 2^32. In "ab" the second byte counts as 2 *
  // 98 * m * m, and "a b" has the same sum because a blank takes up no position.
  constexpr std::uint32_t m = 6293815;
  const struct {
    std::string line;
    std::uint32_t hash;
  } cases[] = {
      {"", 0},
      {" \t  ", 0},
      {"a", 97u * m},
      {" a\t", 97u * m},
      {"ab", 97u * m + 2u * 98u * m * m},
      {"a b", 97u * m + 2u * 98u * m * m},
      {"\xff", static_cast<std::uint32_t>(-1) * m},  // bytes count as signed
      {"\r", 13u * m},
  };
  for (const auto& c : cases) EXPECT_EQ(lineHash(c.line), c.hash) << "line '" << c.line << "'";
}

TEST(LinesMatch, IgnoresBlanksAndNothingElse) {
  const struct {
    std::string p;
    std::string q;
    bool match;
  } cases[] = {
      {"", "", true},
      {"   ", "\t", true},
      {"", "  ", true},
      {"x := 1;", "x:=1;", true},
      {"  begin", "begin", true},
      {"end; ", "end;", true},
      {"end;", "End;", false},
      {"a", "", false},
      {"ab", "ba", false},
      {"null;", "null;\r", false},
  };
  // Both orders are tried, since the result must not depend on which side a line comes from.
  for (const auto& c : cases) {
    EXPECT_EQ(linesMatch(c.p, c.q), c.match) << "'" << c.p << "' against '" << c.q << "'";
    EXPECT_EQ(linesMatch(c.q, c.p), c.match) << "'" << c.q << "' against '" << c.p << "'";
  }
}

// Line numbers start at 0. A match asks only whether an equal line exists somewhere in the other
// text, so neither a moved line nor a repeated one is listed.
TEST(ListTextDifferences, ListsUnmatchedLinesOfEachSide) {
  const struct {
    const char* what;
    std::string textA;
    std::string textB;
    std::string report;
  } cases[] = {
      {"an extra and a changed line", "begin\nextra;\nx := 1;\nend;", "begin\nx := 2;\nend;",
       listed("1) extra;\n2) x := 1;\n", "1) x := 2;\n")},
      {"indentation only", "begin\n  x := 1;\nend;", "begin\n\tx :=  1;\nend;", listed("", "")},
      {"a moved line", "a;\nb;\nc;", "c;\na;\nb;", listed("", "")},
      {"a line twice in A, once in B", "a;\na;\nb;", "a;\nb;", listed("", "")},
      {"a missing text", "NULL", "x;\ny;", listed("0) NULL\n", "0) x;\n1) y;\n")},
      {"a missing text against a line NULL", "NULL", "NULL\ny;", listed("", "1) y;\n")},
      {"a final line break adds no line", "a;\n", "a;", listed("", "")},
      {"two line breaks give an empty line", "a;\n\nb;", "a;\n  \nb;", listed("", "")},
      {"an empty line against none", "a;\n\nb;", "a;\nb;", listed("1) \n", "")},
      {"trailing blanks", "end;  ", "end;", listed("", "")},
      {"carriage returns stay in their line", "a;\r\nb;", "a;\nb;", listed("0) a;\r\n", "0) a;\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(listing(c.textA, c.textB), c.report) << c.what;
}

TEST(ListTextDifferences, StorageIsClearedOnEveryCall) {
  TextListingStorage storage;
  RecordedLines first;
  listTextDifferences("a;\nb;", "c;", storage, first);
  RecordedLines second;
  listTextDifferences("x;", "x;", storage, second);
  EXPECT_EQ(second.text(), listed("", ""));
}

// Lines drawn from a small vocabulary, so that texts share, repeat and re-indent lines.
std::string randomText(std::mt19937& random) {
  static const char* const kWords[] = {"begin", "end;", "x := 1;", "null;", "", "if a then", "else"};
  static const char* const kIndents[] = {"", "  ", "\t", " \t "};
  std::uniform_int_distribution<int> lineCount(0, 12);
  std::uniform_int_distribution<int> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<int> indent(0, std::size(kIndents) - 1);
  std::string text;
  for (int n = lineCount(random), i = 0; i < n; ++i) {
    text += kIndents[indent(random)];
    text += kWords[word(random)];
    // About one line in four gets a trailing blank, which must not affect the match.
    if (indent(random) == 0) text += ' ';
    // The last line gets a break about one time in seven, so texts with and without a final break
    // both occur.
    if (i + 1 < n || word(random) == 0) text += '\n';
  }
  return text;
}

TEST(ListTextDifferences, EqualsTheQuadraticSearchOnRandomTexts) {
  // The fixed seed lets a failing round be repeated with the same standard library.
  std::mt19937 random(20240603);
  TextListingStorage storage;
  for (int round = 0; round < 2000; ++round) {
    const std::string textA = randomText(random);
    const std::string textB = randomText(random);
    RecordedLines expected;
    testing::literalTextListing(textA, textB, expected);
    RecordedLines actual;
    listTextDifferences(textA, textB, storage, actual);
    ASSERT_EQ(actual.text(), expected.text()) << "A:\n" << textA << "\nB:\n" << textB;
  }
}

}  // namespace
}  // namespace torvane
