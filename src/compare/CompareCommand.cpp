#include "compare/CompareCommand.h"

#include "compare/CompareRun.h"
#include "forms/ModuleLoading.h"
#include "report/LogTarget.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/ProcessingStatus.h"

namespace torvane {

namespace {

constexpr int kProgressSteps = 26;

// The refusal of the page's input, or empty when the two paths can be compared.
std::string refusal(CompareRequest& request) {
  if (request.formA.empty() || request.formB.empty()) return "Must Specify Form Both Forms.";
  request.extensionA = moduleKindOf(request.formA);
  request.extensionB = moduleKindOf(request.formB);
  if (request.extensionA != request.extensionB) return "You can only compare objects of the same type.";
  if (request.extensionA != kLibraryKind && request.extensionA != kFormKind)
    return "Only files of type FMB and PLL are allowed.";
  return {};
}

}  // namespace

CommandOutcome compareCommand(CommandEnvironment& env, CompareRequest& request) {
  CommandOutcome outcome;
  if (const std::string text = refusal(request); !text.empty()) {
    env.ui.showMessage(informationMessage(text));
    return outcome;
  }
  if (env.logStorage == ReportStorage::File) {
    if (const auto module = moduleNamedByLog(env.logPath, {request.formA, request.formB})) {
      env.ui.showMessage(moduleAsLogMessage(*module));
      return outcome;
    }
  }
  outcome.ran = true;

  env.results.setPath(env.logPath, env.logStorage);
  env.results.openForWriting();
  if (!env.results.isOpen()) outcome.trouble.add(Trouble::Log);

  {
    ProcessingStatus status(env.ui, kProgressSteps, StatusRepaint::WithNextRepaint);
    outcome.trouble.add(CompareRun(env.api, env.ui, env.results, request.formA, request.formB).run());
    // After the results window has closed.
    status.showReady();
  }

  outcome.entries = env.results.linesWritten();
  if (env.results.writeFailed()) outcome.trouble.add(Trouble::Log);
  return outcome;
}

}  // namespace torvane
