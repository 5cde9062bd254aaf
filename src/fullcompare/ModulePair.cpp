#include "fullcompare/ModulePair.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "compare/HelperThread.h"
#include "compare/SideModule.h"
#include "compare/TwoThreads.h"
#include "fullcompare/ModuleComparison.h"

namespace torvane {

// With two real modules A's path alone decides; B's is used only when A is empty. Two empty sides
// count as a form.
std::string pairKind(const std::string& pathA, const std::string& pathB) {
  if (isEmptyModule(pathA) && isEmptyModule(pathB)) return kFormKind;
  return moduleKindOf(isEmptyModule(pathA) ? pathB : pathA);
}

namespace {

// One side: loaded, then inspected, or empty.
class ComparedSide {
 public:
  ComparedSide(CommandEnvironment& env, const std::string& path, ModuleType type)
      : kind_(type == ModuleType::Library ? ObjectKind::LibraryModule : ObjectKind::FormModule) {
    if (isEmptyModule(path)) return;
    module_.emplace(env.api, env.ui, env.results, path, type);
  }

  // The module that did not load, as the user was told.
  std::optional<ModuleError> loadError(const std::string& path) const {
    if (!module_ || module_->loaded()) return std::nullopt;
    return ModuleError{path, module_->failure()};
  }

  // Reads the element tree of a loaded module; only the view is read, so that the two sides of
  // a pair may be inspected at once.
  void inspect(ModuleElementView& inspection) {
    if (!module_ || !module_->loaded()) return;
    tree_ = inspection.inspectModule(module_->context(), module_->module(), kind_);
  }

  // The parent module file the module names and that was not found, after inspect.
  std::optional<std::string> missingParent(ModuleElementView& inspection) const {
    if (!tree_) return std::nullopt;
    return inspection.missingParentModule(module_->context(), module_->module(), kind_);
  }

  // After inspect, nothing for a side that is compared; a module that loaded but whose tree the
  // view could not read (no module of its context) fails as unread.
  std::optional<ModuleError> readError(const std::string& path) const {
    if (!module_ || tree_) return std::nullopt;
    return ModuleError{path, "Could not Read " + path};
  }

  // The result points into this object and is valid only as long as it lives. An empty side gives
  // a null root.
  full::InspectedModule inspected() const {
    if (!tree_) return {};
    return {{&module_->api(), module_->context()}, &*tree_};
  }

 private:
  ObjectKind kind_;
  std::optional<SideModule> module_;
  std::optional<InspectedElement> tree_;
};

// Inspects both sides, side B on a thread of its own while side A is inspected where the view
// reads two modules at once and the modules are worth it.
void inspectBoth(CommandEnvironment& env, ModuleElementView& inspection, ComparedSide& a, ComparedSide& b,
                 const std::string& pathA, const std::string& pathB) {
  std::optional<HelperThread> sideB;
  try {
    if (env.api.readsModulesAtOnce() && modulesWorthTwoThreads(pathA, pathB)) sideB.emplace();
  } catch (const std::system_error&) {
    // No thread to spare: side B is inspected after side A.
  }
  if (!sideB) {
    a.inspect(inspection);
    b.inspect(inspection);
    return;
  }
  sideB->start([&] { b.inspect(inspection); });
  a.inspect(inspection);
  sideB->wait();
}

// Steps the progress bar as each part of a pair's work ends, and the steps left when it ends
// early, so that the bar follows the work of a directory of pairs too.
class PairProgress {
 public:
  explicit PairProgress(UserInterface& ui) : ui_(ui) {}
  ~PairProgress() {
    while (left_ > 0) step();
  }
  PairProgress(const PairProgress&) = delete;
  PairProgress& operator=(const PairProgress&) = delete;

  void step() {
    --left_;
    ui_.stepProgress();
  }

 private:
  UserInterface& ui_;
  int left_ = kStepsPerPair;
};

// What the report says of a parent module file that a side names and that was not found.
std::string missingParentNote(const std::string& fileName) {
  return "The parent module " + fileName +
         " was not found: its objects' values are compared as the subclassed objects write them.";
}

}  // namespace

ComparedPair compareModuleFiles(CommandEnvironment& env, ModuleElementView& inspection,
                                const std::string& pathA, const std::string& pathB,
                                const ComparisonOptions& options) {
  const ModuleType type = moduleTypeOfKind(pairKind(pathA, pathB)).value_or(ModuleType::Form);
  // Module B is read while module A loads; an empty side loads nothing.
  if (!isEmptyModule(pathB))
    env.api.readAhead(pathB,
                      type == ModuleType::Library ? ObjectKind::LibraryModule : ObjectKind::FormModule);
  PairProgress progress(env.ui);
  ComparedSide a(env, pathA, type);
  if (auto error = a.loadError(pathA)) return *error;
  progress.step();
  ComparedSide b(env, pathB, type);
  if (auto error = b.loadError(pathB)) return *error;
  inspectBoth(env, inspection, a, b, pathA, pathB);
  if (auto error = a.readError(pathA)) return *error;
  if (auto error = b.readError(pathB)) return *error;
  progress.step();
  FullComparison comparison = full::compareModules(a.inspected(), b.inspected(), options);
  progress.step();
  comparison.pathA = pathA;
  comparison.pathB = pathB;
  if (type == ModuleType::Form)
    if (const char* left = inspection.notCompared()) comparison.notes.push_back(left);
  for (const ComparedSide* side : {&a, &b})
    if (const auto missing = side->missingParent(inspection)) {
      std::string note = missingParentNote(*missing);
      if (std::find(comparison.notes.begin(), comparison.notes.end(), note) == comparison.notes.end())
        comparison.notes.push_back(std::move(note));
    }
  // Two empty sides hold nothing new or deleted, which both notes would claim.
  const bool emptyA = isEmptyModule(pathA), emptyB = isEmptyModule(pathB);
  if (emptyA && !emptyB) comparison.notes.push_back("Form A is empty: every object is NEW.");
  if (emptyB && !emptyA) comparison.notes.push_back("Form B is empty: every object is DELETED.");
  return comparison;
}

}  // namespace torvane
