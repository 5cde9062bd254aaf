/*
 * Tests the line comparison of two code texts, from splitting a text into lines to grouping the
 * changes into hunks. One test works on random texts: it edits a generated text, compares the two,
 * rebuilds both from the edit script and measures the script against the diff command. The others
 * use small fixed texts whose line numbers, hunk ranges and ignored differences can be worked out
 * by hand. The text helpers share one random engine by reference, so the order of their calls
 * decides which texts a round gets.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "fullcompare/CodeDiff.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

using full::diffCode;
using full::diffLines;
using full::hunksOf;
using full::splitLines;

// Ends every line with a line break, the last one too, so that a final empty line is not lost: "a"
// and "" become "a\n\n", which splits into the same two lines again.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// A text of n lines drawn from a small vocabulary, so that lines repeat as PL/SQL lines do.
std::vector<std::string> generatedLines(std::mt19937& random, int n) {
  // The modulus below must stay equal to the number of entries here.
  static const char* kWords[] = {"begin",         "end;",    "null;", "x := x + 1;",
                                 "if x > 0 then", "end if;", "",      "commit;"};
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.emplace_back(kWords[random() % 8]);
  return lines;
}

// Works on a copy, so the caller keeps the text as it was. Zero to five edits follow one another,
// and a later one may hit a line that an earlier one inserted or changed.
std::vector<std::string> edited(std::mt19937& random, std::vector<std::string> lines) {
  for (int edits = static_cast<int>(random() % 6); edits > 0; --edits) {
    const auto at = lines.empty() ? 0 : random() % lines.size();
    switch (random() % 3) {
      case 0:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     "inserted " + std::to_string(random() % 3));
        break;
      case 1:
        // Earlier deletions may have emptied the text, and then there is nothing to erase or
        // change.
        if (!lines.empty()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      default:
        if (!lines.empty()) lines[at] = "changed";
    }
  }
  return lines;
}

// The number of lines that `diff --minimal` deletes and adds.
int minimalDiffLength(const std::string& a, const std::string& b) {
  TempDir dir;
  writeFile(dir.path() / "a", a);
  writeFile(dir.path() / "b", b);
  const std::string command = "diff --minimal " + dir.file("a") + " " + dir.file("b");
  FILE* pipe = popen(command.c_str(), "r");
  // In diff's normal output a replaced line gives one '<' and one '>' line and so counts as two,
  // just as it does in the test's own count. If the command prints nothing the count stays 0, and
  // a round with edits fails.
  int count = 0;
  char line[4096];
  while (pipe && fgets(line, sizeof line, pipe))
    if (line[0] == '<' || line[0] == '>') ++count;
  if (pipe) pclose(pipe);
  return count;
}

TEST(CodeDiff, EditScriptTurnsAIntoBAndIsNoLongerThanDiffMinimal) {
  // The fixed seed gives the same texts on every run, so the round number in a failure is enough
  // to find its pair again.
  std::mt19937 random(15);
  for (int round = 0; round < 60; ++round) {
    const auto linesA = generatedLines(random, static_cast<int>(random() % 40));
    const auto linesB = edited(random, linesA);
    const auto lines = diffLines(joined(linesA), joined(linesB), {});
    std::vector<std::string> fromA, rebuiltB;
    int edits = 0;
    for (const auto& line : lines) {
      if (line.lineA) fromA.push_back(line.text);
      if (line.lineB) rebuiltB.push_back(line.text);
      // Moved lines count as edits too, so calling a line moved cannot make the script look
      // shorter.
      if (line.change != LineChange::Same) ++edits;
    }
    ASSERT_EQ(fromA, linesA) << round;
    ASSERT_EQ(rebuiltB, linesB) << round;
    EXPECT_LE(edits, minimalDiffLength(joined(linesA), joined(linesB))) << round;
  }
}

TEST(CodeDiff, LinesAreNumberedFromOneAndSwappedLinesAreMoved) {
  const auto lines = diffLines("a;\nb;\nc;\n", "b;\na;\nc;", {});
  // The script keeps b; as the common line, takes a; out above it and puts it back below. The last
  // c; matches although only the first text ends it with a line break.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].change, LineChange::MovedAway);
  EXPECT_EQ(lines[0].lineA, 1);
  EXPECT_EQ(lines[0].text, "a;");
  EXPECT_EQ(lines[1].change, LineChange::Same);
  EXPECT_EQ(lines[1].lineA, 2);
  EXPECT_EQ(lines[1].lineB, 1);
  EXPECT_EQ(lines[2].change, LineChange::MovedHere);
  EXPECT_EQ(lines[2].lineB, 2);
  EXPECT_EQ(lines[3].lineA, 3);
}

TEST(CodeDiff, HunksHoldThreeLinesOfContextAndMergeWhenTheyMeet) {
  std::vector<std::string> a;
  for (int i = 1; i <= 30; ++i) a.push_back("line " + std::to_string(i));
  auto b = a;
  b[4] = "five";         // line 5
  b[11] = "twelve";      // line 12: 7 lines apart, one hunk
  b[25] = "twenty-six";  // line 26: a hunk of its own
  const auto hunks = hunksOf(diffLines(joined(a), joined(b), {}), kDefaultContextLines);
  ASSERT_EQ(hunks.size(), 2u);
  EXPECT_EQ(hunks[0].startA, 2);
  EXPECT_EQ(hunks[0].countA, 14);  // 2..15
  EXPECT_EQ(hunks[0].countB, 14);
  EXPECT_EQ(hunks[1].startA, 23);
  EXPECT_EQ(hunks[1].countA, 7);
}

TEST(CodeDiff, NullAgainstATextListsEveryLineOnOneSide) {
  const auto text = diffCode("Trigger Text", std::nullopt, "a;\nb;", {}, kDefaultContextLines);
  ASSERT_TRUE(text);
  ASSERT_EQ(text->hunks.size(), 1u);
  EXPECT_EQ(text->hunks[0].startA, 0);
  EXPECT_EQ(text->hunks[0].countA, 0);
  EXPECT_EQ(text->hunks[0].countB, 2);
}

TEST(CodeDiff, IgnoredDifferencesGiveNoTextDifference) {
  const struct {
    const char* a;
    const char* b;
    IgnoreOptions ignore;
    bool differs;
  } cases[] = {
      {"if x then\n  null;\nend if;", "IF X THEN\n  NULL;\nEND IF;", {}, true},
      {"if x then\n  null;\nend if;", "IF X THEN\n  NULL;\nEND IF;", {.letterCase = true}, false},
      {"x := 1;", "x:=1;\t", {}, true},
      {"x := 1;", "x:=1;\t", {.whitespace = true}, false},
      {"x := 1; -- one\n/* a\nblock */\ny := 2;", "x := 1;\ny := 2; /* two */", {.comments = true}, false},
      {"s := '-- not a comment';", "s := '';", {.comments = true}, true},
      {"x := 1;", "x := 2;", {.letterCase = true, .whitespace = true, .comments = true}, true},
  };
  // Ignoring comments must also drop the lines that only a comment filled, since four lines equal
  // two in one case. A "--" inside a string literal is code and still counts.
  for (const auto& c : cases)
    EXPECT_EQ(diffCode("Text", c.a, c.b, c.ignore, kDefaultContextLines).has_value(), c.differs)
        << c.a << " / " << c.b;
}

// The final line break ends the last line and starts no new one, and a missing text has no lines
// at all.
TEST(CodeDiff, SplitLinesKeepsEmptyLinesButNoFinalOne) {
  EXPECT_EQ(splitLines("a\n\nb\n"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_EQ(splitLines(std::nullopt), std::vector<std::string_view>{});
}

}  // namespace
}  // namespace torvane::testing
