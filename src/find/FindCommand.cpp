/*
 * Runs the text search of the Find page over a list of modules. findCommand wraps the criteria in
 * a FindOperation and gives it to runOperation, whose calls check the input, write the criteria
 * line and search a module through ModuleSearch.
 */
#include "find/FindCommand.h"

#include "find/FindSearches.h"
#include "find/ModuleSearch.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "operation/EntryFormat.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// Any of the fourteen kind flags: exactly the flags of the form searches.
bool anyKindSelected(const FindCriteria& criteria) {
  // Comments, plsqlCode and isReferenced belong to no search, so ticking only those counts as
  // nothing selected.
  for (const auto& search : formSearches())
    if (criteria.*search.flag || (search.textFlag != nullptr && criteria.*search.textFlag)) return true;
  return false;
}

class FindOperation : public PageOperation {
 public:
  explicit FindOperation(const FindCriteria& criteria) : criteria_(criteria) {}

  StepEnd check(UserInterface& ui) override {
    // The text is tested before the flags: with both missing, the user sees only "No Search Text."
    if (criteria_.searchText.empty()) {
      ui.showMessage(informationMessage("No Search Text."));
      return StepEnd::StoppedAndTold;
    }
    if (!anyKindSelected(criteria_)) {
      ui.showMessage(informationMessage("Search Options Not Selected."));
      return StepEnd::StoppedAndTold;
    }
    return StepEnd::Done;
  }

  // The criteria line opens the log, once per run: the walk that follows searches a first module.
  StepEnd prepare(OperationRun& run) override {
    run.writeText(formatEntry("SEARCH CRITERIA SPECIFIED ===> %s\n\n", {criteria_.searchText}));
    return StepEnd::Done;
  }

  void operate(OperationRun& run) override { findInModule(run); }
  bool readsOnly() const override { return true; }
  std::string soughtText() const override { return upperCased(criteria_.searchText); }

 private:
  void findInModule(OperationRun& run) const {
    ModuleSearch search(run, criteria_);
    // A module of any other type is passed over without an entry.
    if (run.moduleType() == ModuleType::Form)
      search.searchForm();
    else if (run.moduleType() == ModuleType::Library)
      search.searchLibrary();
  }

  // A reference, not a copy: the criteria must outlive the operation, as they do within
  // findCommand.
  const FindCriteria& criteria_;
};

}  // namespace

CommandOutcome findCommand(CommandEnvironment& env, const FindCriteria& criteria,
                           const std::vector<std::string>& modules) {
  FindOperation operation(criteria);
  return runOperation(env, modules, operation);
}

}  // namespace torvane
