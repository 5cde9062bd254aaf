/*
 * Checks the text and JSON reports on comparisons of the real sample modules. The text report is
 * held against stored golden files as a whole, while the JSON report is parsed again and its
 * records are counted against the comparison it was made from. The last test needs no module: it
 * follows single strings through the two steps that carry invalid UTF-8 bytes through the JSON
 * library.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "FullComparisonRun.h"
#include "fullcompare/JsonReport.h"
#include "fullcompare/TextReport.h"
#include "fullcompare/Utf8Escape.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";

// The samples, compared from inside their directory so that the report's paths are short.
FullComparison samplesComparison(const char* a, const char* b) {
  const auto previous = fs::current_path();
  // The working directory belongs to the whole process, so it is switched just for the comparison.
  // Relative names are what the reports then print, such as "ORDERS.fmb" in formA; full paths
  // would differ from one checkout to the next and break the golden files.
  fs::current_path(kSamples);
  auto comparison = fullComparison(a, b);
  fs::current_path(previous);
  return comparison;
}

TEST(FullReports, TextReportOfTheSamples) {
  // The whole text is compared, so any intended change to the report's wording or layout needs new
  // golden files.
  EXPECT_EQ(textReport(samplesComparison("ORDERS.fmb", "ORDERS_V2.fmb")),
            readFile(fs::path(TORVANE_SOURCE_DIR) / "tests/fullcompare/golden/orders.txt"));
  EXPECT_EQ(textReport(samplesComparison("ORDERS_LIB.pll", "ORDERS_LIB_V2.pll")),
            readFile(fs::path(TORVANE_SOURCE_DIR) / "tests/fullcompare/golden/orders-lib.txt"));
}

TEST(FullReports, JsonHasOneRecordPerDifference) {
  const auto comparison = samplesComparison("ORDERS.fmb", "ORDERS_V2.fmb");
  const auto document = nlohmann::json::parse(jsonReport(comparison));
  std::size_t expected = 0;
  // An object that is not merely changed gives one record however much it holds. A changed one
  // gives a record per property, per text and for its move: two properties, one text and a move
  // make four.
  for (const auto& object : comparison.objects)
    expected += object.status != ObjectStatus::Changed
                    ? 1
                    : object.properties.size() + object.texts.size() + (object.move ? 1 : 0);
  EXPECT_EQ(document["differences"].size(), expected);
  EXPECT_EQ(document["formA"], "ORDERS.fmb");
  for (const auto& record : document["differences"]) {
    EXPECT_TRUE(record.contains("kind") && record.contains("owners") && record.contains("name")) << record;
    // A changed record must show what changed, either as a value for form B or as the hunks of a
    // text.
    if (record["status"] == "changed") {
      EXPECT_TRUE(record.contains("formB") || record.contains("hunks")) << record;
    }
  }
}

TEST(FullReports, BytesThatAreNotUtf8AreEscapedLosslessly) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"caf\xE9", "\"caf\\udce9\""},                  // Latin-1 é
      {"caf\xC3\xA9", "\"caf\\u00e9\""},              // UTF-8 é
      {"\xC3", "\"\\udcc3\""},                        // a cut sequence
      {"\\udbff\\udf80", "\"\\\\udbff\\\\udf80\""},   // the escape's own text stays text
      {"\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""},  // an encoded surrogate is no character
  };
  // The order matters: dump throws on invalid UTF-8, so the bytes are carried before it and turned
  // into escapes afterwards. Its last argument asks for pure ASCII output.
  for (const auto& c : cases)
    EXPECT_EQ(escapeCarriedBytes(nlohmann::json(carryInvalidBytes(c.text)).dump(-1, ' ', true)), c.json);
}

}  // namespace
}  // namespace torvane::testing
