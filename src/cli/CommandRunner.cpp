#include "cli/CommandRunner.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentRules.h"
#include "cli/ExitStatus.h"
#include "compare/CompareCommand.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCommand.h"
#include "fullcompare/GitDiffCommand.h"
#include "fullcompare/ShowCommand.h"
#include "operation/CommandEnvironment.h"
#include "replace/ReplaceCommand.h"
#include "report/ResultsWindow.h"
#include "template/TemplateCommand.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// What a command that changes modules says when it completed without changing one, as its
// report may be empty; none for the commands that change nothing.
const char* noChangeNote(Subcommand subcommand) {
  switch (subcommand) {
    case Subcommand::Destroy:
    case Subcommand::Template:
      return "No form was changed.";
    case Subcommand::Replace:
      return "No module was changed.";
    case Subcommand::Compare:
    case Subcommand::Find:
    case Subcommand::Names:
    case Subcommand::GitDiff:
    case Subcommand::Show:
      return nullptr;
  }
  return nullptr;
}

// The Template page's Name list: sorted, showing every entry in upper case.
class NameList : public ListControl {
 public:
  void clearEntries() override { entries_.clear(); }
  void addEntry(const std::string& entry) override {
    auto shown = upperCased(entry);
    // The list stays sorted as it grows: with A and C present, b becomes B and lands between them,
    // and a duplicate goes after its equal. insert takes a reference, so shown is still intact
    // when upper_bound reads it.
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
  // Whatever entries were added are printed, even when the outcome reports trouble.
  for (const auto& name : names.entries()) out << name << '\n';
  out.flush();
  return outcome;
}

// The module arguments after the module list's rule; each one left out is named.
std::vector<std::string> modulesToWalk(const CliRequest& request, TerminalUserInterface& ui) {
  // Called while the command's arguments are evaluated, so the notes appear before the command
  // starts.
  ListedModules listed = listedModules(request.modules);
  for (const auto& dropped : listed.dropped) ui.writeNote(droppedModuleLine(dropped));
  // A member is not moved implicitly on return; without std::move the vector would be copied.
  return std::move(listed.modules);
}

CommandOutcome runCommand(const CliRequest& request, CommandEnvironment& env, TerminalUserInterface& ui,
                          std::ostream& out) {
  switch (request.subcommand) {
    case Subcommand::Compare: {
      if (request.full) return fullCompareCommand(env, request.fullCompare);
      return compareCommand(env, request.compare);
    }
    case Subcommand::Find:
      return findCommand(env, request.criteria, modulesToWalk(request, ui));
    case Subcommand::Destroy:
      return destroyCommand(env, request.destroy, modulesToWalk(request, ui), request.save);
    case Subcommand::Template: {
      const std::vector<std::string> modules = modulesToWalk(request, ui);
      for (const auto& module : modules)
        if (isTheTemplate(module, request.copyReference.templatePath))
          ui.writeNote(templateLeftOutLine(module));
      return copyReferenceCommand(env, request.copyReference, modules, request.save);
    }
    case Subcommand::Replace:
      return replaceCommand(env, request.replace, modulesToWalk(request, ui));
    case Subcommand::Names:
      return listNames(request, env, out);
    case Subcommand::GitDiff:
      return gitDiffCommand(env, request.gitArguments);
    case Subcommand::Show:
      return showCommand(env, request.modules.front());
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
  int status = ExitStatus::Trouble;
  try {
    status = exitStatusFor(request.subcommand, runCommand(request, env, ui, out));
  } catch (const std::bad_alloc&) {
    // A comparison names its modules itself; elsewhere no module is at hand.
    ui.showMessage(errorMessage(kNotEnoughMemory));
    return ExitStatus::Trouble;
  }
  if (const char* note = noChangeNote(request.subcommand); note != nullptr && status == ExitStatus::NoResult)
    ui.writeNote(note);
  return status;
}

}  // namespace torvane
