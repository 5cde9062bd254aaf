/*
 * Turns one call by git into one report: the arguments are sorted, a changed path is checked for
 * its kind, its two files are compared, and the resulting text is shown under the log path.
 * Modules are read by the file names git gives, while the report speaks of repository paths, so
 * the labels are exchanged after the comparison and before the text is written. A refusal or a
 * load error becomes report text; an unusable number of arguments is the one case told as a
 * message.
 */
#include "fullcompare/GitDiffCommand.h"

#include <string_view>
#include <variant>

#include "forms/modulefiles/ModuleLoading.h"
#include "fullcompare/ApiElementView.h"
#include "fullcompare/DirectoryModules.h"
#include "fullcompare/GitArguments.h"
#include "fullcompare/ModulePair.h"
#include "fullcompare/TextReport.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace torvane {

namespace {

constexpr const char* kNotAModule = "not a form or a library";
constexpr const char* kKindsDiffer = "a form and a library cannot be compared";

// The user interface of the run, less its messages: a module that does not load is told in the
// report, under its repository path, not under the temporary file's name that git made.
class ReportedFailures : public UserInterface {
 public:
  explicit ReportedFailures(UserInterface& ui) : ui_(ui) {}
  // Answers at once with the request's own default and passes nothing on, so the run never waits
  // for a user; the other calls still reach the wrapped interface.
  MessageAnswer showMessage(const MessageRequest& request) override { return request.defaultAnswer; }
  void setStatusText(const std::string& text) override { ui_.setStatusText(text); }
  void repaintStatusBar() override { ui_.repaintStatusBar(); }
  void createProgress(int lower, int upper, int step) override { ui_.createProgress(lower, upper, step); }
  void stepProgress() override { ui_.stepProgress(); }
  void removeProgress() override { ui_.removeProgress(); }
  void setWaitCursor(bool on) override { ui_.setWaitCursor(on); }
  void showResults(ResultsWindow& window) override { ui_.showResults(window); }

 private:
  UserInterface& ui_;
};

// The text with every occurrence of one path given as another.
std::string withPathNamed(std::string text, const std::string& file, const std::string& path) {
  // An empty name would be found at every position and the loop below would insert the path
  // without end.
  if (file.empty() || file == path) return text;
  // The search resumes behind the inserted path, so a path that contains the file name, such as
  // "src/a" for "a", is not replaced again inside itself.
  for (std::size_t at = text.find(file); at != std::string::npos; at = text.find(file, at + path.size()))
    text.replace(at, file.size(), path);
  return text;
}

std::string notCompared(const std::string& path, const std::string& reason) {
  return "Not compared: " + path + ": " + reason + '\n';
}

// The kind of the changed path by its repository names, or why it is not compared.
std::optional<std::string> refusalOf(const GitChangedPath& change) {
  const bool newModule = isEmptyModule(change.a.file), deleted = isEmptyModule(change.b.file);
  const auto typeA = moduleTypeOf(change.a.path), typeB = moduleTypeOf(change.b.path);
  // A side that counts as an empty module is exempt from the type test, and the kinds are compared
  // only when both sides hold a module, so added and deleted modules pass with one known type.
  if ((!newModule && !typeA) || (!deleted && !typeB)) return std::string(kNotAModule);
  if (!newModule && !deleted && typeA != typeB) return std::string(kKindsDiffer);
  return std::nullopt;
}

std::string reportOf(CommandEnvironment& env, const GitChangedPath& change) {
  if (auto refusal = refusalOf(change)) return notCompared(change.b.path, *refusal);
  ApiElementView apiInspection(env.api);
  ModuleElementView& inspection = elementViewOf(env.api, apiInspection);
  const ParentSearch parentSearch(inspection, filesIn(".").moduleDirectories);
  ReportedFailures ui(env.ui);
  // Only the user interface differs from the caller's environment; results and log stay shared.
  CommandEnvironment quiet{env.api, ui, env.results, env.logPath, env.logStorage};
  auto compared = compareModuleFiles(quiet, inspection, change.a.file, change.b.file, {});
  if (auto* error = std::get_if<ModuleError>(&compared)) {
    // The error names the file that was read, which tells the side; whatever is not side A's file
    // is reported under side B's path.
    const bool sideA = error->path == change.a.file;
    const std::string& path = sideA ? change.a.path : change.b.path;
    return notCompared(path, withPathNamed(error->reason, error->path, path));
  }
  auto& comparison = std::get<FullComparison>(compared);
  // Must come before textReport, or the report would carry the names of the files that were read.
  comparison.pathA = change.a.path;
  comparison.pathB = change.b.path;
  return textReport(comparison);
}

}  // namespace

CommandOutcome gitDiffCommand(CommandEnvironment& env, const std::vector<std::string>& arguments) {
  CommandOutcome outcome;
  const GitDiffArguments read = readGitDiffArguments(arguments);
  if (const auto* problem = std::get_if<std::string>(&read)) {
    env.ui.showMessage(informationMessage(*problem));
    return outcome;
  }
  outcome.ran = true;
  std::string report;
  if (const auto* unmerged = std::get_if<GitUnmergedPath>(&read))
    report = "Unmerged: " + unmerged->path + '\n';
  else
    report = reportOf(env, std::get<GitChangedPath>(read));

  env.results.showReportInMemory(env.logPath, report);
  return outcome;
}

}  // namespace torvane
