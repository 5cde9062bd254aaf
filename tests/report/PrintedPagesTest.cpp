/*
 * Checks how report text is laid out for printing: tabs become spaces, lines too long for the page
 * run on into further rows, and rows are grouped into pages. The small geometry keeps the expected
 * rows short.
 */
#include "report/PrintedPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvane {
namespace {

// Ten characters across, three rows down.
constexpr PrintedPages::Geometry kSmallPage{100, 35, 10, 10};

std::vector<std::vector<std::string>> allPages(const PrintedPages& pages) {
  std::vector<std::vector<std::string>> all;
  for (std::size_t i = 0; i < pages.pageCount(); ++i) {
    auto& rows = all.emplace_back();
    for (const std::string_view row : pages.page(i)) rows.emplace_back(row);
  }
  return all;
}

// A tab after two characters adds six spaces, after seven adds one, and after eight adds a full
// eight, because column 8 is already a stop.
TEST(PrintedPages, TabsMoveToStopsEveryEightColumnsAndRestartOnEachLine) {
  EXPECT_EQ(withTabsAsSpaces("\tx\nab\tc\n1234567\t8\n12345678\t9"),
            "        x\nab      c\n1234567 8\n12345678        9");
}

TEST(PrintedPages, RowsFillPagesAndLongLinesGoOnInTheNextRow) {
  struct Case {
    const char* text;
    std::vector<std::vector<std::string>> pages;
  };
  // An empty text still makes one page, though without rows, and a newline at the end adds no
  // empty row.
  const Case cases[] = {
      {"", {{}}},
      {"\n", {{""}}},
      {"one\ntwo\nthree\n", {{"one", "two", "three"}}},
      {"1\n2\n3\n4", {{"1", "2", "3"}, {"4"}}},
      {"a\r\n\nb\n", {{"a", "", "b"}}},
      // After its last blank that fits, else anywhere.
      {"alpha beta gamma", {{"alpha beta", "gamma"}}},
      {"alpha bet gamma", {{"alpha bet ", "gamma"}}},
      {"0123456789 \nz", {{"0123456789", "z"}}},
      {"abcdefghijklmnopqrstuvwxyz", {{"abcdefghij", "klmnopqrst", "uvwxyz"}}},
      {"x\tyyyy\tz", {{"x       ", "yyyy    z"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(allPages(PrintedPages(c.text, kSmallPage)), c.pages) << c.text;
}

// A height of 4 over rows of 10 divides to 0, and with no rows a page could take no text.
TEST(PrintedPages, APageLowerThanARowStillTakesOne) {
  const PrintedPages pages("a\nb", {100, 4, 10, 10});
  EXPECT_EQ(pages.rowsPerPage(), 1U);
  EXPECT_EQ(pages.pageCount(), 2U);
}

}  // namespace
}  // namespace torvane
