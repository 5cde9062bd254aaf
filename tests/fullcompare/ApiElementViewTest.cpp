// The full comparison through the Forms API alone, as the Forms library offers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FullComparisonRun.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";
constexpr const char* kNotCompared =
    "Graphics, boilerplate text and the coordinate system were not compared: the Forms library has no kind "
    "for them.";

std::vector<std::string> sortedLines(const FullComparison& comparison) {
  auto lines = differenceLines(comparison);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Only the order of an object's properties may differ: the API reads them in code order.
TEST(ApiElementView, FindsWhatTheStoreFindsInTheSamplesAndSaysOnceWhatItLeavesOut) {
  const struct {
    const char* a;
    const char* b;
    std::vector<std::string> notes;
  } pairs[] = {
      {"ORDERS.fmb", "ORDERS_V2.fmb", {kNotCompared}},
      {"ORDERS_LIB.pll", "ORDERS_LIB_V2.pll", {}},  // a library holds no graphics
  };
  for (const auto& pair : pairs) {
    const std::string pathA = (kSamples / pair.a).string(), pathB = (kSamples / pair.b).string();
    const auto throughApi = fullComparison(pathA, pathB, {}, ModuleView::ApiOnly);
    EXPECT_EQ(sortedLines(throughApi), sortedLines(fullComparison(pathA, pathB))) << pair.a;
    EXPECT_EQ(throughApi.notes, pair.notes) << pair.a;
  }
}

TEST(ApiElementView, LeavesOutBoilerplateButNotTheObjectsAroundIt) {
  TORVANE_NEED_REAL_EXPORTS();
  TempDir dir;
  // The form's subclassed objects name this parent module file.
  writeFile(dir.path() / "APPSTAND.fmb", "");
  std::string text = readFile(realExportsDir() / "G1_CHECKSTATUS_fmb.xml");
  writeFile(dir.path() / "A.fmb", text);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"GraphicsText=\"CHECK STATUS\"", "GraphicsText=\"STATUS\""},
        {"  v varchar2(20);&amp;#10;  a varchar2(20);", "  a varchar2(20);&amp;#10;  v varchar2(20);"}}) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  writeFile(dir.path() / "B.fmb", text);
  EXPECT_EQ(
      differenceLines(fullComparison(dir.file("A.fmb"), dir.file("B.fmb"), {}, ModuleView::ApiOnly)),
      std::vector<std::string>{"TRIGGER BLOCKNAME.CHECK.WHEN-BUTTON-PRESSED changed Trigger Text (text)"});
}

}  // namespace
}  // namespace torvane::testing
