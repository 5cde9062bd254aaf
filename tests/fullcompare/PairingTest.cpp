#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FullComparisonRun.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

// Items of one block, two of them without a name, and the unnamed points of a polygon.
const std::string kForm =
    "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
    "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
    "<FormModule Name=\"F\">\n<Block Name=\"B\">\n"
    "<Item Name=\"I1\" Comment=\"a\"/>\n<Item Name=\"i2\" Comment=\"b\"/>\n<Item Name=\"I3\" "
    "Comment=\"c\"/>\n"
    "<Item Comment=\"n\"/>\n<Item Name=\"\" Comment=\"m\"/>\n</Block>\n"
    "<Canvas Name=\"C\">\n<Graphics Name=\"G\" GraphicsType=\"Polygon\">\n"
    "<Point PointX=\"1\" PointY=\"1\"/>\n<Point PointX=\"2\" PointY=\"2\"/>\n<Point PointX=\"3\" "
    "PointY=\"3\"/>\n"
    "</Graphics>\n</Canvas>\n</FormModule>\n</Module>\n";

struct Edit {
  const char* name;
  std::vector<std::pair<std::string, std::string>> replaced;  // each text's first occurrence
  std::vector<std::string> expected;
};

class Pairing : public ::testing::TestWithParam<Edit> {};

// Children whose names are written alike pair in place without their names read; the others by
// their names. Either way an object is named as its side writes it, and one without a name by
// its place among the unnamed of its kind.
TEST_P(Pairing, MatchesChildrenByNameAndNamesThemAsWritten) {
  std::string edited = kForm;
  for (const auto& [from, to] : GetParam().replaced) {
    const auto at = edited.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    edited.replace(at, from.size(), to);
  }
  TempDir dir;
  writeFile(dir.path() / "A.fmb", kForm);
  writeFile(dir.path() / "B.fmb", edited);
  EXPECT_EQ(differenceLines(fullComparison(dir.file("A.fmb"), dir.file("B.fmb"))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SmallForm, Pairing,
    ::testing::Values(
        Edit{"UnnamedPoint", {{"PointX=\"2\"", "PointX=\"5\""}}, {"POINT C.G.#2 changed PointX"}},
        Edit{"SecondUnnamedItem", {{"Comment=\"m\"", "Comment=\"k\""}}, {"ITEM B.#2 changed Comments"}},
        Edit{"ItemInLowerCase", {{"Comment=\"b\"", "Comment=\"x\""}}, {"ITEM B.i2 changed Comments"}},
        Edit{"NameRecased", {{"Name=\"I1\"", "Name=\"i1\""}}, {"ITEM B.I1 changed Name"}},
        Edit{"ItemsExchanged",
             {{"<Item Name=\"I1\" Comment=\"a\"/>\n<Item Name=\"i2\" Comment=\"b\"/>\n<Item Name=\"I3\" "
               "Comment=\"c\"/>",
               "<Item Name=\"I3\" Comment=\"c\"/>\n<Item Name=\"i2\" Comment=\"b\"/>\n<Item Name=\"I1\" "
               "Comment=\"a\"/>"}},
             {"ITEM B.I1 moved 1 to 3", "ITEM B.I3 moved 3 to 1"}},
        Edit{"PointRemoved",
             {{"PointX=\"2\"", "PointX=\"5\""}, {"<Point PointX=\"3\" PointY=\"3\"/>\n", ""}},
             {"POINT C.G.#2 changed PointX", "POINT C.G.#3 deleted"}},
        Edit{"UnnamedItemAdded",
             {{"<Item Name=\"\" Comment=\"m\"/>\n",
               "<Item Name=\"\" Comment=\"m\"/>\n<Item Comment=\"o\"/>\n"}},
             {"ITEM B.#3 new"}},
        Edit{"Renamed",
             {{"Name=\"I3\"", "Name=\"I4\""}, {"Comment=\"m\"", "Comment=\"k\""}},
             {"ITEM B.I3 deleted", "ITEM B.#2 changed Comments", "ITEM B.I4 new"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::testing
