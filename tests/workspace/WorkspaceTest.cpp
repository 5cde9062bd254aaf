/*
 * Checks the parts of a workspace with GoogleTest: log paths, a sorted module list, the find
 * page's tick boxes, upper-casing, caption mnemonics and typed file names. Many tests run a table
 * of inputs and expected results through one function, and a failing row prints its label or
 * input. Two tests compare a fast way with a plain one: the list's prefix search with a scan, and
 * the search in place with upper-casing the whole text. Each test builds its own objects, so the
 * order of tests does not matter; only the last one writes to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "report/ReportPath.h"
#include "ui/UpperCase.h"
#include "workspace/Document.h"
#include "workspace/ModuleList.h"
#include "workspace/PageMnemonics.h"
#include "workspace/Pages.h"
#include "workspace/TypedFileNames.h"

namespace torvane {
namespace {

const std::string sep(1, kPathSeparator);

TEST(Document, LogPathIsStartDirectorySeparatorAndName) {
  Document document("start");
  // The default name ends in ".log", while completeReportPath fills in "Torvane.Log" for a path
  // that ends in a separator. The comparisons are case-sensitive, so the two spellings must stay
  // apart.
  document.setLogFileName(kDefaultLogFileName);
  EXPECT_EQ(document.logPath(), "start" + sep + "Torvane.log");
  document.setLogFileName("");
  EXPECT_EQ(document.logPath(), "start" + sep);
  EXPECT_EQ(completeReportPath(document.logPath()), "start" + sep + "Torvane.Log");
  // A start directory that is a root still gets the separator.
  Document root(sep);
  // The join does not collapse separators: a start directory of one separator gives two before the
  // name.
  root.setLogFileName("x");
  EXPECT_EQ(root.logPath(), sep + sep + "x");
}

// A full path replaces the start directory, while a relative name is joined to it even when it has
// a directory of its own. The full form differs by platform, hence the drive letter on Windows.
TEST(Document, AFullPathIsTheLogPathAsItStands) {
#ifdef _WIN32
  const std::string full = "C:\\logs\\run.log";
#else
  const std::string full = "/logs/run.log";
#endif
  Document document("start");
  document.setLogFileName(full);
  EXPECT_EQ(document.logPath(), full);
  document.setLogFileName("logs" + sep + "run.log");
  EXPECT_EQ(document.logPath(), "start" + sep + "logs" + sep + "run.log");
}

TEST(ModuleList, KeepsEntriesSortedWithoutRegardToCase) {
  ModuleList list;
  for (const char* path : {"c.fmb", "B.fmb", "a.pll"}) EXPECT_TRUE(list.add(path));
  // Byte order would put "B.fmb" first, since capitals sort before small letters. The entries also
  // keep the case they were added with.
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"a.pll", "B.fmb", "c.fmb"}));
}

// The test runs one way only. A listed "/m/ORDERS.fmb.bak" begins with "/m/ORDERS.fmb" and blocks
// it, but in the opposite order both are accepted. An equal path, in any case, is the simplest
// prefix.
TEST(ModuleList, RefusesAPathThatAListedEntryBeginsWith) {
  const struct {
    const char* listed;
    const char* added;
    bool accepted;
  } cases[] = {
      {"/m/ORDERS.fmb", "/m/ORDERS.fmb", false},
      {"/m/ORDERS.fmb", "/M/orders.FMB", false},
      {"/m/ORDERS.fmb.bak", "/m/ORDERS.fmb", false},
      {"/m/ORDERS.fmb", "/m/ORDERS.fmb.bak", true},
      {"/m/A.fmb", "/m/B.fmb", true},
  };
  for (const auto& c : cases) {
    ModuleList list;
    list.add(c.listed);
    EXPECT_EQ(list.add(c.added), c.accepted) << c.listed << " then " << c.added;
    EXPECT_EQ(list.count(), c.accepted ? 2 : 1);
  }
}

// The list finds prefixes by binary search; the plain scan from the first entry is the rule.
// Paths come in any order, or sorted as a shell's wildcard gives them.
TEST(ModuleList, AgreesWithAScanFromTheFirstEntry) {
  auto lowered = [](std::string text) {
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // The fixed seed repeats the same paths on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  // So few letters in paths of one to five characters make duplicates and prefixes frequent. The
  // underscore lies between the capitals and the small letters in ASCII, so the order checked at
  // the end holds for lower-cased text but would differ for upper-cased text.
  const std::string letters = "aAbB_.";
  std::vector<std::string> drawn;
  for (int i = 0; i < 3000; ++i) {
    std::string path(1 + random() % 5, ' ');
    for (char& c : path) c = letters[random() % letters.size()];
    drawn.push_back(path);
  }
  std::vector<std::string> sorted = drawn;
  // This is byte order, not the list's order, so even the sorted run makes the list insert between
  // existing entries.
  std::sort(sorted.begin(), sorted.end());
  for (const auto* paths : {&drawn, &sorted}) {
    ModuleList list;
    std::vector<std::string> reference;
    for (const auto& path : *paths) {
      const bool listed = std::any_of(reference.begin(), reference.end(), [&](const std::string& entry) {
        return lowered(entry).starts_with(lowered(path));
      });
      // This assertion stops the test, because once the list and the reference differ, later
      // comparisons mean nothing.
      ASSERT_EQ(list.add(path), !listed) << path;
      if (!listed) reference.push_back(path);
      // Whether the path was added or refused, some entry now begins with it, so the search must
      // succeed. The loop below then proves that no earlier entry matches.
      const int first = list.findPrefix(path);
      ASSERT_GE(first, 0) << path;
      for (int j = 0; j < first; ++j) ASSERT_FALSE(lowered(list.entries()[j]).starts_with(lowered(path)));
    }
    EXPECT_EQ(list.count(), static_cast<int>(reference.size()));
    EXPECT_TRUE(
        std::is_sorted(list.entries().begin(), list.entries().end(),
                       [&](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); }));
  }
}

TEST(ModuleList, RemoveAndClear) {
  ModuleList list;
  list.add("a");
  list.add("b");
  list.removeAt(-1);  // no selection
  // With two entries, index 2 is one past the end and must be ignored, as -1 is.
  list.removeAt(2);
  EXPECT_EQ(list.count(), 2);
  list.removeAt(0);
  EXPECT_EQ(list.entries(), std::vector<std::string>{"b"});
  list.clear();
  list.clear();
  EXPECT_EQ(list.count(), 0);
}

// Counts the ticked boxes among those that "Select All" governs. The 15 expected below is the
// number of such entries in kFindBoxes, so it must change with that table.
int tickedKinds(const FindPage& page) {
  int ticked = 0;
  for (const auto& info : kFindBoxes)
    if (info.governedBySelectAll && page.isTicked(info.box)) ++ticked;
  return ticked;
}

TEST(FindPage, SelectAllTicksAndUnticksTheKindsAndComments) {
  FindPage page;
  page.click(FindBox::PlsqlCode, true);
  page.click(FindBox::SelectAll, true);
  EXPECT_EQ(tickedKinds(page), 15);
  EXPECT_TRUE(page.criteria.comments);
  // Unticking one governed box clears "Select All" but leaves the other 14 ticked. A click on
  // "Select All" must then work from this mixed state.
  page.click(FindBox::Blocks, false);
  EXPECT_FALSE(page.selectAll);
  EXPECT_EQ(tickedKinds(page), 14);
  page.click(FindBox::SelectAll, true);
  page.click(FindBox::SelectAll, false);
  EXPECT_EQ(tickedKinds(page), 0);
  // PlsqlCode is not governed by "Select All", so its tick from the start of the test survives
  // both switches.
  EXPECT_TRUE(page.criteria.plsqlCode);
}

TEST(FindPage, TickingEveryBoxNeverTicksSelectAll) {
  FindPage page;
  for (const auto& info : kFindBoxes)
    if (info.governedBySelectAll) page.click(info.box, true);
  EXPECT_EQ(tickedKinds(page), 15);
  EXPECT_FALSE(page.selectAll);
  // The display options leave "Select All" alone.
  page.click(FindBox::SelectAll, true);
  page.click(FindBox::PlsqlCode, false);
  EXPECT_TRUE(page.selectAll);
}

// The boxes, Find and every name match upper-case each character to one character.
TEST(Pages, UpperCaseMapsEachCharacterToOne) {
  // Literals such as "pr\xC3\xBC" "fen" are split because a hex escape takes in every hex digit
  // that follows, and the "fe" would join it. The embedded zero needs an explicit length, or the
  // string would end at "a". Byte counts may change: the dotless i takes two bytes and becomes a
  // single "I".
  static const struct {
    const char* what;
    std::string text;
    std::string upper;
  } cases[] = {
      {"ASCII", "emp_dept 1", "EMP_DEPT 1"},
      {"the first and the last lower-case letter", "a z zone", "A Z ZONE"},
      {"the characters beside the lower-case letters stay", "`{", "`{"},
      {"upper-case letters and the characters beside them stay", "@AZ[", "@AZ["},
      {"the edges of the letters after a character that is not ASCII", "\xC3\xBC`az{@AZ[",
       "\xC3\x9C`AZ{@AZ["},
      {"letters with marks",
       "pr\xC3\xBC"
       "fen",
       "PR\xC3\x9C"
       "FEN"},
      {"a letter whose upper case is longer stays",
       "stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E"},
      {"Greek and Cyrillic", "\xCE\xB1\xD0\xB6", "\xCE\x91\xD0\x96"},
      {"dotless i shortens", "\xC4\xB1x", "IX"},
      {"a Latin-1 byte is not UTF-8 and stays", "caf\xE9 bar", "CAF\xE9 BAR"},
      {"a sequence cut short stays", "ab\xC3", "AB\xC3"},
      {"an embedded zero", std::string("a\0b", 3), std::string("A\0B", 3)},
      {"empty", "", ""},
      {"eight bytes at a time, every edge of the letters", "`abcxyz{@ABCXYZ[`az{-_.09",
       "`ABCXYZ{@ABCXYZ[`AZ{-_.09"},
      {"a character that is not ASCII in the second eight bytes",
       "block_01.item_\xC3\xBC"
       "ber_name",
       "BLOCK_01.ITEM_\xC3\x9C"
       "BER_NAME"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(upperCased(c.text), c.upper) << c.what;
    // Appended after a text that stays as it is.
    std::string appended = "lead ";
    appendUpperCased(appended, c.text);
    EXPECT_EQ(appended, "lead " + c.upper) << c.what;
  }
}

// Find's test of a text: an ASCII text is matched in place, any other through its upper case.
TEST(Pages, AnUpperCasedPartIsHeldAsUpperCasingTheTextWouldHoldIt) {
  static const struct {
    const char* what;
    std::string text;
    std::string part;
    bool held;
  } cases[] = {
      {"in either case", "where Dept_No = 1", "DEPT_NO", true},
      {"at the end", "abc", "BC", true},
      {"cut short at the end", "ab", "ABC", false},
      {"the part is upper-cased already: its lower case is never held", "abc", "abc", false},
      {"not there", "order by name", "DEPT", false},
      {"an empty part in an empty text", "", "", true},
      {"an empty part", "x", "", true},
      {"a dotless i upper-cases to I", "\xC4\xB1x", "IX", true},
      {"a wider character, upper-cased",
       "pr\xC3\xBC"
       "fen",
       "PR\xC3\x9C", true},
      {"a Latin-1 byte stays", "caf\xE9", "CAF\xE9", true},
      {"a Latin-1 byte in the part, an ASCII text", "cafe", "CAF\xE9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(holdsUpperCased(c.text, c.part), c.held) << c.what;
    // The plain way serves as the reference: upper-case the whole text, then search it. An empty
    // part is found at position 0, even in an empty text.
    EXPECT_EQ(upperCased(c.text).find(c.part) != std::string::npos, c.held) << c.what;
  }
}

TEST(PageMnemonics, EachCaptionTakesItsFirstLetterNotYetTaken) {
  const std::vector<std::string> captions = {"Search for:", "Search", "select all", "S.E.L", "PL/SQL Code"};
  // "Search for:" takes s, so "Search" moves on to e at 1 and "select all" to l at 2. "S.E.L" has
  // only s, e and l, all taken, and gets npos.
  const std::vector<std::size_t> expected = {0, 1, 2, std::string::npos, 0};
  EXPECT_EQ(mnemonicPositions(captions, ""), expected);
  // Avoided letters, such as the menus', are passed over while the caption has another free.
  const std::vector<std::size_t> avoidingMenus = {0, 2, 2, 2, 0};
  EXPECT_EQ(mnemonicPositions(captions, "fevh"), avoidingMenus);
}

TEST(PageMnemonics, EveryCaptionOfEveryPageHasALetterOfItsOwn) {
  for (const PageId page : kPageIds) {
    const std::vector<std::string> marked = markedCaptions(page);
    ASSERT_EQ(marked.size(), pageCaptions(page).size());
    std::string letters;
    for (const std::string& caption : marked) {
      const std::size_t at = caption.find('&');
      // This must come before the size check: npos + 1 wraps to 0, which would pass for any
      // caption that is not empty.
      ASSERT_NE(at, std::string::npos) << caption;
      ASSERT_LT(at + 1, caption.size()) << caption;
      const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
      EXPECT_EQ(letters.find(letter), std::string::npos) << caption << " repeats " << letter;
      letters += letter;
    }
  }
}

// Text without quotes is one name, trimmed at the ends but keeping its inner spaces. In quoted
// text, an empty pair and a quote that is never closed give no name.
TEST(TypedFileNames, QuotedNamesAreEachANameAndOtherTextIsOne) {
  const struct {
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"ORDERS", {"ORDERS"}},
      {"  my form.fmb ", {"my form.fmb"}},
      {R"("OK.fmb" "FORMASLIB.pll")", {"OK.fmb", "FORMASLIB.pll"}},
      {R"("OK.fmb" "" "unclosed)", {"OK.fmb"}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(typedFileNames(c.text), c.names) << c.text;
}

// Only the added suffix ignores case: "ORDERS" with "FMB" finds "ORDERS.fmb", while "orders" and
// "ORDERS.FMB" find nothing. "LIB" fails because ".pll" is not the default suffix, and "SUB"
// because SUB.FMB is a directory.
TEST(TypedFileNames, ANameWithoutItsSuffixFindsTheDefaultSuffixInAnyCase) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvane-typed-names";
  // The directory name is fixed, so leftovers from a run that stopped early are cleared before the
  // files are made.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "SUB.FMB");
  for (const char* name : {"ORDERS.fmb", "LIB.pll", "NOTES"}) std::ofstream(dir / name) << "x";
  const struct {
    const char* name;
    const char* found;  // empty: none
  } cases[] = {
      {"ORDERS", "ORDERS.fmb"}, {"ORDERS.fmb", "ORDERS.fmb"},
      {"ORDERS.FMB", ""},       {"orders", ""},
      {"LIB.pll", "LIB.pll"},   {"LIB", ""},
      {"NOTES", "NOTES"},       {"SUB", ""},
  };
  for (const auto& c : cases) {
    const auto file = typedFile(dir, c.name, "FMB");
    EXPECT_EQ(file ? file->filename().string() : "", c.found) << c.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace torvane
