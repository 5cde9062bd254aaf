#include "compare/CompareRun.h"

#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "compare/CollectionKinds.h"
#include "compare/FormCompareSide.h"
#include "compare/HelperThread.h"
#include "compare/LibraryCompareSide.h"
#include "compare/TwoThreads.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// A library comparison's steps before its loads and for each load; its comparison takes the
// rest of the bar.
constexpr int kLibraryStartSteps = 2;
constexpr int kLibraryLoadSteps = 6;
constexpr int kLibraryComparisonSteps =
    CompareRun::kProgressSteps - 1 - kLibraryStartSteps - 2 * kLibraryLoadSteps;

}  // namespace

CompareRun::CompareRun(FormsApi& api, UserInterface& ui, ComparisonReport& report, ModuleType type,
                       std::string pathA, std::string pathB)
    : api_(api), ui_(ui), report_(report), pathA_(std::move(pathA)), pathB_(std::move(pathB)), type_(type) {}

Troubles CompareRun::run() {
  advance(1);
  Troubles troubles;
  StepEnd compared = StepEnd::StoppedAndTold;
  try {
    compared = type_ == ModuleType::Library ? compareLibraries() : compareForms();
  } catch (const std::bad_alloc&) {
    // The sides have ended on the way out; an unfinished report is not shown.
    report_.close();
    ui_.showMessage(errorMessage("Not enough free Memory to compare " + pathA_ + " with " + pathB_));
    troubles.add(Trouble::Memory);
    return troubles;
  }
  // Both sides have ended, and released their modules, before the report is shown.
  if (compared == StepEnd::StoppedAndTold)
    troubles.add(Trouble::Load);
  else if (report_.closeAndShow() == StepEnd::StoppedAndTold)
    troubles.add(Trouble::Log);
  return troubles;
}

StepEnd CompareRun::compareLibraries() {
  advance(kLibraryStartSteps);
  // Library B is read while library A loads.
  if (modulesWorthTwoThreads(pathA_, pathB_)) api_.readAhead(pathB_, ObjectKind::LibraryModule);
  LibraryCompareSide a(api_, ui_, report_, pathA_);
  if (!a.loaded()) return StepEnd::StoppedAndTold;
  advance(kLibraryLoadSteps);
  LibraryCompareSide b(api_, ui_, report_, pathB_);
  if (!b.loaded()) return StepEnd::StoppedAndTold;
  advance(kLibraryLoadSteps);
  a.compareWith(b);
  advance(kLibraryComparisonSteps);
  return StepEnd::Done;
}

StepEnd CompareRun::compareForms() {
  const bool twoThreads = modulesWorthTwoThreads(pathA_, pathB_);
  // Form B is read while form A loads.
  if (twoThreads) api_.readAhead(pathB_, ObjectKind::FormModule);
  FormCompareSide a(api_, ui_, report_, pathA_);
  if (!a.loaded()) return StepEnd::StoppedAndTold;
  FormCompareSide b(api_, ui_, report_, pathB_);
  if (!b.loaded()) return StepEnd::StoppedAndTold;
  advance(1);
  a.compareFormProperties(b);
  // Form B's objects of each kind are listed and named on a thread of their own while form A's
  // are, where the Forms API reads two modules at once.
  std::optional<HelperThread> sideB;
  try {
    if (twoThreads && api_.readsModulesAtOnce()) sideB.emplace();
  } catch (const std::system_error&) {
    // No thread to spare: form B's objects are listed after form A's.
  }
  for (const auto& kind : collectionKinds()) {
    const auto buildB = [&] { b.buildCollection(kind).readKeys(); };
    if (sideB) sideB->start(buildB);
    a.buildCollection(kind).readKeys();
    if (sideB)
      sideB->wait();
    else
      buildB();
    a.currentCollection()->compareWith(*b.currentCollection());
    a.destroyCollection();
    b.destroyCollection();
    advance(1);
  }
  return StepEnd::Done;
}

void CompareRun::advance(int steps) {
  for (int i = 0; i < steps; ++i) ui_.stepProgress();
}

}  // namespace torvane
