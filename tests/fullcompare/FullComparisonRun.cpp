/*
 * Runs the full comparison of two module files for the tests and flattens its result into lines of
 * text they can compare. A run builds its own store, silent user interface and results window, so
 * runs share no state. The view decides whether the comparison inspects the modules through the
 * store or through the API alone; the store is part of the environment either way.
 */
#include "FullComparisonRun.h"

#include <gtest/gtest.h>

#include <variant>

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
  // The cast gives both branches one type, the shared base.
  ModuleElementView& inspection =
      view == ModuleView::Store ? static_cast<ModuleElementView&>(store) : apiOnly;
  auto compared = compareModuleFiles(env, inspection, pathA, pathB, {ignore, kDefaultContextLines});
  auto* comparison = std::get_if<FullComparison>(&compared);
  // A comparison that fails is recorded here, because the empty result returned next would
  // otherwise pass for two equal modules.
  EXPECT_TRUE(comparison) << pathA << " / " << pathB;
  return comparison ? std::move(*comparison) : FullComparison{};
}

std::vector<std::string> differenceLines(const FullComparison& comparison) {
  std::vector<std::string> lines;
  for (const auto& object : comparison.objects) {
    const std::string title = objectTitle(object);
    // What a new or deleted object holds is listed with it, not a difference of its own.
    if (object.status == ObjectStatus::New) lines.push_back(title + " new");
    if (object.status == ObjectStatus::Deleted) lines.push_back(title + " deleted");
    if (object.status != ObjectStatus::Changed) continue;
    // One changed object can give several lines: its move first, then its properties, then its
    // texts.
    if (object.move)
      lines.push_back(title + " moved " + std::to_string(object.move->from) + " to " +
                      std::to_string(object.move->to));
    for (const auto& property : object.properties) lines.push_back(title + " changed " + property.property);
    for (const auto& text : object.texts) lines.push_back(title + " changed " + text.property + " (text)");
  }
  return lines;
}

}  // namespace torvane::testing
