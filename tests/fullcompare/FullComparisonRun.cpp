/*
 * Runs the full comparison of two module files without any dialogue and turns its result into
 * lines that a test can compare with a list. Each call of fullComparison has its own store, silent
 * user interface and results window, so nothing carries over from one call to the next.
 */
#include "FullComparisonRun.h"

#include <gtest/gtest.h>

#include "forms/store/ModuleStore.h"
#include "fullcompare/ApiElementView.h"
#include "fullcompare/ModulePair.h"
#include "fullcompare/TextReport.h"
#include "kit/SilentUserInterface.h"
#include "report/ResultsWindow.h"

namespace torvane::testing {

FullComparison fullComparison(const std::string& pathA, const std::string& pathB, const IgnoreOptions& ignore,
                              ModuleView view) {
  ModuleStore store;
  ApiElementView apiOnly(store);
  SilentUserInterface ui;
  ResultsWindow results(ui);
  CommandEnvironment env{store, ui, results, ""};
  // The cast gives both branches the same reference type. The API view reads from the same store,
  // so the two views differ only in what they reach.
  ModuleElementView& inspection =
      view == ModuleView::Store ? static_cast<ModuleElementView&>(store) : apiOnly;
  auto comparison = compareModuleFiles(env, inspection, pathA, pathB, ignore);
  EXPECT_TRUE(comparison.has_value()) << pathA << " / " << pathB;
  // A comparison that did not take place gives an empty result, which reads like "no differences";
  // the expectation above is what makes the test fail then.
  return comparison.value_or(FullComparison{});
}

// One object can give several lines, in a fixed order: its status, its move, its properties, its
// texts. Objects keep the order of the comparison, so lists expected by tests depend on it.
std::vector<std::string> differenceLines(const FullComparison& comparison) {
  std::vector<std::string> lines;
  for (const auto& object : comparison.objects) {
    const std::string title = objectTitle(object);
    if (object.status == ObjectStatus::New) lines.push_back(title + " new");
    if (object.status == ObjectStatus::Deleted) lines.push_back(title + " deleted");
    if (object.move)
      lines.push_back(title + " moved " + std::to_string(object.move->from) + " to " +
                      std::to_string(object.move->to));
    for (const auto& property : object.properties) lines.push_back(title + " changed " + property.property);
    for (const auto& text : object.texts) lines.push_back(title + " changed " + text.property + " (text)");
  }
  return lines;
}

}  // namespace torvane::testing
