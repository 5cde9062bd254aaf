#include "cli/CommandRunner.h"

#include <algorithm>
#include <vector>

#include "cli/ArgumentRules.h"
#include "cli/ExitStatus.h"
#include "compare/CompareCommand.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCommand.h"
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

CommandOutcome runCommand(const CliRequest& request, CommandEnvironment& env) {
  switch (request.subcommand) {
    case Subcommand::Compare: {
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
      break;
  }
  return {};
}

int listNames(const CliRequest& request, FormsApi& api, TerminalUserInterface& ui, std::ostream& out) {
  NameList names;
  fillNameList(api, ui, names, request.copyReference.type, request.copyReference.templatePath);
  for (const auto& name : names.entries()) out << name << '\n';
  out.flush();
  return ui.errorShown() ? ExitStatus::Trouble : ExitStatus::Success;
}

}  // namespace

int runRequest(const CliRequest& request, FormsApi& api, TerminalUserInterface& ui,
               const std::string& startDirectory, std::ostream& out) {
  if (request.subcommand == Subcommand::Names) return listNames(request, api, ui, out);
  ResultsWindow results(ui);
  CommandEnvironment env{api, ui, results, logPathFor(request.logPath, startDirectory)};
  const auto outcome = runCommand(request, env);
  return exitStatusFor(request.subcommand, outcome, ui.errorShown());
}

}  // namespace torvane
