#include "fullcompare/ModulePair.h"

#include <algorithm>
#include <optional>

#include "compare/SideModule.h"
#include "fullcompare/ModuleComparison.h"

namespace torvane {

std::string pairKind(const std::string& pathA, const std::string& pathB) {
  if (isEmptyModule(pathA) && isEmptyModule(pathB)) return kFormKind;
  return moduleKindOf(isEmptyModule(pathA) ? pathB : pathA);
}

namespace {

// One side: loaded and inspected, or empty.
class ComparedSide {
 public:
  ComparedSide(CommandEnvironment& env, ModuleElementView& inspection, const std::string& path,
               ModuleType type) {
    if (isEmptyModule(path)) return;
    module_.emplace(env.api, env.ui, env.results, path, type);
    if (!module_->loaded()) return;
    const ObjectKind kind = type == ModuleType::Library ? ObjectKind::LibraryModule : ObjectKind::FormModule;
    tree_ = inspection.inspectModule(module_->context(), module_->module(), kind);
    missingParent_ = inspection.missingParentModule(module_->context(), module_->module(), kind);
  }

  const std::optional<std::string>& missingParent() const { return missingParent_; }

  // Nothing for a side that is compared; a module that loaded but whose tree the view could not
  // read (no module of its context) fails as unread.
  std::optional<ModuleError> error(const std::string& path) const {
    if (!module_ || tree_) return std::nullopt;
    return ModuleError{path, module_->loaded() ? "Could not Read " + path : module_->failure()};
  }

  full::InspectedModule inspected() const {
    if (!tree_) return {};
    return {{&module_->api(), module_->context()}, &*tree_};
  }

 private:
  std::optional<SideModule> module_;
  std::optional<InspectedElement> tree_;
  std::optional<std::string> missingParent_;
};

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
  const ComparedSide a(env, inspection, pathA, type);
  if (auto error = a.error(pathA)) return *error;
  progress.step();
  const ComparedSide b(env, inspection, pathB, type);
  if (auto error = b.error(pathB)) return *error;
  progress.step();
  FullComparison comparison = full::compareModules(a.inspected(), b.inspected(), options);
  progress.step();
  comparison.pathA = pathA;
  comparison.pathB = pathB;
  if (type == ModuleType::Form)
    if (const char* left = inspection.notCompared()) comparison.notes.push_back(left);
  for (const ComparedSide* side : {&a, &b})
    if (const auto& missing = side->missingParent()) {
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
