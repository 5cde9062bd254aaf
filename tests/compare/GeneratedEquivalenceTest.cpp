/*
 * Compares random pairs of modules with the real comparison and with a literal nested walk, and
 * expects identical reports. Each round generates module A, derives B from it by random changes,
 * writes both to files and runs the two comparisons on them. The count of differing pairs guards
 * against a test that passes on empty reports.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "forms/store/ModuleStore.h"
#include "kit/ModuleGenerator.h"
#include "kit/ReportRuns.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using namespace torvane::testing;

// Each generated pair is compared twice, by the comparison and by the literal nested walk;
// returns whether any difference was found.
bool expectSameReports(const XmlElement& moduleA, const XmlElement& moduleB, const std::string& extension,
                       int round) {
  TempDir dir;
  const std::string pathA = dir.file("A." + extension);
  const std::string pathB = dir.file("B." + extension);
  writeModule(pathA, moduleA);
  writeModule(pathB, moduleB);
  ModuleStore store;
  const std::string expected = literalComparisonReport(store, pathA, pathB, dir.file("literal.log"));
  const std::string actual = comparisonReport(store, pathA, pathB, dir.file("real.log"));
  EXPECT_EQ(actual, expected) << "round " << round << "\nForm A:\n"
                              << moduleDocument(moduleA) << "\nForm B:\n"
                              << moduleDocument(moduleB);
  // The reference report decides, so a comparison that wrongly finds nothing still counts as a
  // differing pair.
  return !expected.empty();
}

TEST(GeneratedEquivalence, FormReportsEqualTheNestedWalks) {
  // The fixed seed repeats the same number sequence on each run, so a failing round can be
  // reproduced. The loop stops after the first failing round to keep the output readable.
  std::mt19937 random(7031);
  const ModuleShape shape = smallRandomShape();
  int differing = 0;
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    const XmlElement formA = generateForm(random, shape);
    const XmlElement formB = changedCopy(formA, random, shape, Changes{0.3, 0.2});
    differing += expectSameReports(formA, formB, "fmb", round) ? 1 : 0;
  }
  // Over 140 of the 150 pairs must differ.
  EXPECT_GT(differing, 140);
}

TEST(GeneratedEquivalence, LibraryReportsEqualTheNestedWalks) {
  std::mt19937 random(9127);
  ModuleShape shape = smallRandomShape();
  shape.counts["LibraryModule/ProgramUnit"] = {0, 12};
  int differing = 0;
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    const XmlElement libraryA = generateLibrary(random, shape);
    const XmlElement libraryB = changedCopy(libraryA, random, shape, Changes{0.3, 0.3});
    differing += expectSameReports(libraryA, libraryB, "pll", round) ? 1 : 0;
  }
  EXPECT_GT(differing, 120);
}

}  // namespace
}  // namespace torvane
