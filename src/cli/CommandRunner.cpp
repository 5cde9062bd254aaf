#include "cli/CommandRunner.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentRules.h"
#include "cli/ExitStatus.h"
#include "compare/CompareCommand.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCommand.h"
#include "operation/CommandEnvironment.h"
#include "report/ResultsWindow.h"
#include "template/TemplateCommand.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// The Template page's Name list: sorted, showing every entry in upper case.
class NameList : public ListControl {
 public:
  void clearEntries() override { entries_.clear(); }
  void addEntry(const std::string& entry) override {
    auto shown = upperCased(entry);
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), shown), std::move(shown));
  }
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};

CommandOutcome listNames(const CliRequest& request, CommandEnvironment& env, std::ostream& out) {
  NameList names;
  const CommandOutcome outcome =
      fillNameList(env.api, env.ui, names, request.copyReference.type, request.copyReference.templatePath);
  for (const auto& name : names.entries()) out << name << '\n';
  out.flush();
  return outcome;
}

CommandOutcome runCommand(const CliRequest& request, CommandEnvironment& env, std::ostream& out) {
  switch (request.subcommand) {
    case Subcommand::Compare: {
      if (request.full) return fullCompareCommand(env, request.fullCompare);
      auto compare = request.compare;
      return compareCommand(env, compare);
    }
    case Subcommand::Find:
      return findCommand(env, request.criteria, listedModules(request.modules));
    case Subcommand::Destroy:
      return destroyCommand(env, request.destroy, listedModules(request.modules));
    case Subcommand::Template:
      return copyReferenceCommand(env, request.copyReference, listedModules(request.modules));
    case Subcommand::Names:
      return listNames(request, env, out);
  }
  return {};
}

}  // namespace

int runRequest(const CliRequest& request, FormsApi& api, TerminalUserInterface& ui,
               const std::string& startDirectory, std::ostream& out) {
  // The default report does not name its modules; a reader of several in a row needs them.
  if (request.subcommand == Subcommand::Compare && !request.full)
    ui.writeNote("Form A: " + request.compare.formA + "\nForm B: " + request.compare.formB);
  ResultsWindow results(ui);
  CommandEnvironment env{api, ui, results, logPathFor(request.logPath, startDirectory), request.logStorage};
  return exitStatusFor(request.subcommand, runCommand(request, env, out));
}

}  // namespace torvane
