/*
 * Checks replaceMatches, which takes a text, a search and a replacement and returns the new text,
 * the number of matches and the lines that changed. The first test runs a table of search rules
 * over short texts; the second checks the list of changed lines.
 */
#include "replace/TextReplacement.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

struct Case {
  const char* what;
  const char* text;
  const char* find;
  bool matchCase;
  bool wholeWord;
  const char* replaced;
  int count;
};

TEST(TextReplacement, MatchesByCaseWordAndPlace) {
  // In "aaaaa" the search for "aa" matches at offsets 0 and 2 and leaves the last a, giving
  // "newnewa". A whole-word search tests an edge only where the search text itself has an
  // identifier character there, so ".b(" matches right after the a of "a.b(c)".
  const Case cases[] = {
      {"without regard to case", "Pkg_Old.a; PKG_OLD.b; pkg_old.c", "pkg_old", false, false,
       "new.a; new.b; new.c", 3},
      {"as typed", "Pkg_Old.a; PKG_OLD.b; pkg_old.c", "pkg_old", true, false, "Pkg_Old.a; PKG_OLD.b; new.c",
       1},
      {"inside longer names", "PKG_OLDER MY_PKG_OLD PKG_OLD$X", "pkg_old", false, false, "newER MY_new new$X",
       3},
      {"a word: letters, digits, _, $ and # continue it",
       "PKG_OLDER MY_PKG_OLD PKG_OLD$X PKG_OLD#1 PKG_OLD9 XPKG_OLD", "pkg_old", false, true,
       "PKG_OLDER MY_PKG_OLD PKG_OLD$X PKG_OLD#1 PKG_OLD9 XPKG_OLD", 0},
      {"a word between other characters", "(PKG_OLD.x,PKG_OLD) 'pkg_old' PKG_OLD", "pkg_old", false, true,
       "(new.x,new) 'new' new", 4},
      {"a word beside a character beyond ASCII", "\xc3\xa9PKG_OLD PKG_OLD\xc3\xa9", "pkg_old", false, true,
       "\xc3\xa9PKG_OLD PKG_OLD\xc3\xa9", 0},
      {"a word whose edge is no identifier character", "a.b(c) x.b(", ".b(", false, true, "anewc) xnew", 2},
      {"leftmost and never overlapping", "aaaaa", "aa", false, false, "newnewa", 2},
      {"never across a line break", "PKG_\nOLD PKG_OLD", "pkg_old", false, false, "PKG_\nOLD new", 1},
      {"no match", "null;", "pkg_old", false, false, "null;", 0},
  };
  for (const auto& c : cases) {
    const TextChange change = replaceMatches(c.text, {c.find, c.matchCase, c.wholeWord}, "new");
    EXPECT_EQ(change.text, c.replaced) << c.what;
    EXPECT_EQ(change.count, c.count) << c.what;
  }
}

TEST(TextReplacement, ListsEachChangedLineWithTheReplacementAsTyped) {
  // Only the search text is given, so the other options take their defaults; pkg_old matches too,
  // hence case is ignored by default.
  const TextChange change =
      replaceMatches("begin\n  pkg_old.a;\nnull;\nPKG_OLD.b; pkg_old.c;\n", {"PKG_OLD"}, "Pkg_New");
  EXPECT_EQ(change.text, "begin\n  Pkg_New.a;\nnull;\nPkg_New.b; Pkg_New.c;\n");
  EXPECT_EQ(change.count, 3);
  ASSERT_EQ(change.lines.size(), 2u);
  EXPECT_EQ(change.lines[0].number, 2);
  EXPECT_EQ(change.lines[0].before, "  pkg_old.a;");
  EXPECT_EQ(change.lines[0].after, "  Pkg_New.a;");
  EXPECT_EQ(change.lines[1].number, 4);
  EXPECT_EQ(change.lines[1].before, "PKG_OLD.b; pkg_old.c;");
  EXPECT_EQ(change.lines[1].after, "Pkg_New.b; Pkg_New.c;");
}

}  // namespace
}  // namespace torvane
