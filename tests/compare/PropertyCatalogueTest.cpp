/*
 * Checks the table of property codes that PropertyCatalogue walks. The table holds one unbroken
 * run of rows for each type code it covers; selectType puts an object's cursor on a run, nextRow
 * moves it and atEndOfType tells when it has left the run. The tests hold run lengths, the order
 * of the runs and the cursor's stops to fixed values, so a change to the table's rows has to be
 * matched here.
 */
#include "compare/PropertyCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace torvane {
namespace {

std::vector<int> runOf(int typeCode) {
  PropertyCatalogue catalogue;
  std::vector<int> codes;
  // The end is tested before each read, so a type without a run, such as 0, gives an empty list.
  for (catalogue.selectType(typeCode); !catalogue.atEndOfType(typeCode); catalogue.nextRow())
    codes.push_back(catalogue.currentPropertyCode());
  return codes;
}

TEST(PropertyCatalogue, RunsHaveTheirLengthsAndEnds) {
  const struct {
    int typeCode;
    std::size_t length;
    std::vector<int> first;
    std::vector<int> last;
  } cases[] = {
      {3, 19, {9, 25, 33}, {157, 158, 246, 528}},
      {29, 61, {4, 25, 27}, {493, 494, 528}},
      {229, 152, {1, 25, 46}, {504, 515, 528}},
      {284, 27, {68, 65, 153}, {523, 524, 525}},
      {277, 5, {31, 65, 455, 474, 470}, {}},
      {296, 26, {65, 71, 178}, {86, 460, 502}},
      {376, 3, {65, 343, 344}, {}},
      {490, 9, {65, 237, 489}, {98, 147, 193}},
      {377, 1, {65}, {}},
      {308, 1, {65}, {}},
      {311, 1, {65}, {}},
      {108, 4, {108, 110, 111, 112}, {}},
      {120, 8, {113, 118}, {117, 121}},
      {0, 0, {}, {}},
      {1, 0, {}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<int> codes = runOf(c.typeCode);
    // The length has to hold before the ends are compared, because std::equal reads as many codes
    // as the expected list has. An empty last list compares nothing.
    ASSERT_EQ(codes.size(), c.length) << "type code " << c.typeCode;
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), codes.begin())) << "type code " << c.typeCode;
    // Reverse iterators line the expected tail up with the end of the run.
    EXPECT_TRUE(std::equal(c.last.rbegin(), c.last.rend(), codes.rbegin())) << "type code " << c.typeCode;
  }
}

TEST(PropertyCatalogue, TableKeepsItsShape) {
  const auto rows = PropertyCatalogue::rows();
  ASSERT_EQ(rows.size(), 485u);
  // Runs are contiguous and no code repeats within one.
  std::vector<int> runOrder;
  std::map<int, std::set<int>> codesOfRun;
  for (const auto& row : rows) {
    if (runOrder.empty() || runOrder.back() != row.typeCode) {
      EXPECT_FALSE(codesOfRun.contains(row.typeCode)) << "run " << row.typeCode << " is split";
      runOrder.push_back(row.typeCode);
    }
    EXPECT_TRUE(codesOfRun[row.typeCode].insert(row.propertyCode).second)
        << row.propertyCode << " twice in run " << row.typeCode;
  }
  EXPECT_EQ(runOrder, (std::vector<int>{3,   29,  490, 376, 40,  15,  135, 259, 395, 530, 516, 229, 161,
                                        377, 277, 284, 465, 296, 404, 108, 120, 61,  63,  308, 311}));
  // How many runs hold a code: a check on the transcription of the whole table.
  const std::map<int, int> runsHolding = {{65, 21}, {153, 9}, {155, 9}, {156, 9}, {157, 9}, {158, 9},
                                          {25, 8},  {146, 8}, {159, 8}, {506, 8}, {528, 8}};
  for (const auto& [code, expected] : runsHolding) {
    int count = 0;
    for (const auto& [typeCode, codes] : codesOfRun) count += codes.contains(code) ? 1 : 0;
    EXPECT_EQ(count, expected) << "code " << code;
  }
}

TEST(PropertyCatalogue, CursorStopsAtTheRowCountOrAnotherRun) {
  PropertyCatalogue catalogue;
  EXPECT_EQ(catalogue.selectType(0), PropertyCatalogue::kRowCount);
  EXPECT_TRUE(catalogue.atEndOfType(0));
  // Run 3 comes first and fills rows 0 to 18 with its 19 codes, so run 29 starts at row 19.
  EXPECT_EQ(catalogue.selectType(29), 19);
  EXPECT_FALSE(catalogue.atEndOfType(29));
  EXPECT_TRUE(catalogue.atEndOfType(3));  // not the run under the cursor
  // The last run ends at the row count, with no run after it.
  EXPECT_EQ(catalogue.selectType(311), 484);
  catalogue.nextRow();
  EXPECT_TRUE(catalogue.atEndOfType(311));
}

TEST(PropertyCatalogue, OwnersKeepTheirOwnCursors) {
  PropertyCatalogue first;
  PropertyCatalogue second;
  first.selectType(3);
  second.selectType(229);
  first.nextRow();
  // Run 3 begins 9, 25, 33, so one step leads to 25, while the second cursor still stands on the
  // first code of run 229.
  EXPECT_EQ(first.currentPropertyCode(), 25);
  EXPECT_EQ(second.currentPropertyCode(), 1);
}

}  // namespace
}  // namespace torvane
