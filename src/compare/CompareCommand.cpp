#include "compare/CompareCommand.h"

#include <optional>
#include <string>

#include "compare/CompareRun.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "report/LogTarget.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/ProcessingStatus.h"

namespace torvane {

namespace {

// The page's check: the type of the two modules, or the refusal of its input.
struct Checked {
  std::optional<ModuleType> type;
  std::string refusal;
};

Checked check(const CompareRequest& request) {
  if (request.formA.empty() || request.formB.empty()) return {std::nullopt, "Must Specify Form Both Forms."};
  // The kinds are matched as written, so that two files of one kind that is no module's are
  // told which kinds are allowed, and files of two such kinds that they differ.
  const std::string kind = moduleKindOf(request.formA);
  if (kind != moduleKindOf(request.formB))
    return {std::nullopt, "You can only compare objects of the same type."};
  const std::optional<ModuleType> type = moduleTypeOfKind(kind);
  if (!type) return {std::nullopt, "Only files of type FMB and PLL are allowed."};
  return {type, {}};
}

}  // namespace

CommandOutcome compareCommand(CommandEnvironment& env, const CompareRequest& request) {
  CommandOutcome outcome;
  const Checked checked = check(request);
  if (!checked.type) {
    env.ui.showMessage(informationMessage(checked.refusal));
    return outcome;
  }
  const std::vector<std::string> compared{request.formA, request.formB};
  if (env.logStorage == ReportStorage::File) {
    if (const auto module = moduleNamedByLog(env.logPath, compared)) {
      env.ui.showMessage(moduleAsLogMessage(*module));
      return outcome;
    }
  }
  outcome.ran = true;

  env.results.setPath(env.logPath, env.logStorage,
                      env.logStorage == ReportStorage::File ? newLogModeFor(compared) : NewLogMode{});
  env.results.openForWriting();
  // Without a report there is nothing to compare into, nor to show.
  if (!env.results.isOpen()) {
    outcome.trouble.add(Trouble::Log);
    return outcome;
  }

  {
    ProcessingStatus status(env.ui, CompareRun::kProgressSteps, StatusRepaint::WithNextRepaint);
    outcome.trouble.add(
        CompareRun(env.api, env.ui, env.results, *checked.type, request.formA, request.formB).run());
    // After the results window has closed.
    status.showReady();
  }

  outcome.entries = env.results.linesWritten();
  if (env.results.writeFailed()) outcome.trouble.add(Trouble::Log);
  return outcome;
}

}  // namespace torvane
