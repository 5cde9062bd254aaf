/*
 * Checks how the object comparison works through what it reads from the forms interface, beyond
 * the report alone. Small forms of alerts are written to files and compared through an observing
 * wrapper that counts text reads and can override property types.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/store/ModuleStore.h"
#include "kit/ModuleXml.h"
#include "kit/ObservingFormsApi.h"
#include "kit/ReportRuns.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using namespace torvane::testing;

XmlElement formOfAlerts(int count, bool reversed, const char* fontSize) {
  XmlElement form{"FormModule", {{"Name", "F"}}, {}};
  for (int i = 0; i < count; ++i) {
    // With count 3, the normal order is 1, 2, 3 and the reversed order 3, 2, 1.
    const int n = reversed ? count - i : i + 1;
    form.children.push_back(XmlElement{
        "Alert", {{"Name", "ALERT_" + std::to_string(n)}, {"Title", "t"}, {"FontSize", fontSize}}, {}});
  }
  return form;
}

struct FormPair {
  TempDir dir;
  std::string pathA = dir.file("A.fmb");
  std::string pathB = dir.file("B.fmb");
  FormPair(const XmlElement& formA, const XmlElement& formB) {
    writeModule(pathA, formA);
    writeModule(pathB, formB);
  }
};

TEST(ObjectComparison, ReadsEachNameOncePerCollectionAndAgainWhereTheReportNamesIt) {
  constexpr int kAlerts = 30;
  // Opposite orders keep alerts from matching by position. The 30 alerts allow 60 reads for both
  // collections and 30 for headings, 90 in all, where pairwise reading would take hundreds.
  FormPair pair(formOfAlerts(kAlerts, false, "1"), formOfAlerts(kAlerts, true, "2"));
  ModuleStore store;
  ObservingFormsApi api(store);
  const std::string report = comparisonReport(api, pair.pathA, pair.pathB, pair.dir.file("r.log"));
  // Every alert of A is CHANGED, and its name is read again for the heading.
  EXPECT_EQ((api.textReads[{ObjectKind::Alert, 300}]), 2 * kAlerts + kAlerts);
  EXPECT_NE(report.find("ALERT_30 *** CHANGED ***"), std::string::npos);
}

TEST(ObjectComparison, SkipsPropertiesOfOtherTypesByTheLowByte) {
  FormPair pair(
      formOfAlerts(1, false, "1"),
      XmlElement{"FormModule",
                 {{"Name", "F"}},
                 {XmlElement{"Alert", {{"Name", "ALERT_1"}, {"Title", "other"}, {"FontSize", "2"}}, {}}}});
  ModuleStore store;
  ObservingFormsApi api(store);
  // The low byte of 0x0102 is 2, so Font Size is compared despite the higher bits. Title differs
  // too but must stay out of the report.
  api.typeOverrides = {{474, 4}, {155, 0x0102}};  // Title of no compared type; Font Size a number
  EXPECT_EQ(comparisonReport(api, pair.pathA, pair.pathB, pair.dir.file("r.log")),
            "\n******************** ALERT ********************\n"
            "\nALERT_1 *** CHANGED ***\n"
            "\n*** Font Size ***\nForm A: 1\nForm B: 2\n");
}

}  // namespace
}  // namespace torvane
