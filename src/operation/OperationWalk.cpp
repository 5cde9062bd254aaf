#include "operation/OperationWalk.h"

#include "operation/ParallelWalk.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

constexpr const char* kProcessing = "Processing...";
constexpr const char* kReady = "Ready";
// The status bar's idle prompt, which reads the same.
constexpr const char* kIdlePrompt = "Ready";

// The walk over the modules, with the run started and the page prepared.
void walkModules(OperationRun& run, const std::vector<std::string>& modules, PageOperation& page) {
  if (page.readsOnly() && walkModulesInParallel(run, modules, page)) return;
  for (const auto& path : modules) {
    run.openModule(path);
    page.operate(run);
    run.finishModule();
    run.ui().stepProgress();
  }
}

void showReady(UserInterface& ui) {
  ui.setStatusText(kReady);
  ui.repaintStatusBar();
  ui.setStatusText(kIdlePrompt);
  ui.repaintStatusBar();
}

}  // namespace

CommandOutcome runOperation(CommandEnvironment& env, const std::vector<std::string>& modules,
                            PageOperation& page) {
  CommandOutcome outcome;
  UserInterface& ui = env.ui;
  env.results.setPath(env.logPath);
  if (modules.empty()) {
    ui.showMessage(informationMessage(kNoFormsSelected));
    return outcome;
  }
  if (!page.check(ui)) return outcome;
  outcome.ran = true;

  ui.setStatusText(kProcessing);
  ui.createProgress(0, static_cast<int>(modules.size()), 1);
  ui.repaintStatusBar();
  ui.setWaitCursor(true);
  {
    OperationRun run(env.api, ui);
    // Destroy and Template never change a form without a log of what they did.
    const bool walked = run.start(env.logPath) && page.prepare(run);
    if (walked) walkModules(run, modules, page);
    showReady(ui);
    run.closeLog();
    if (walked && !env.results.closeAndShow()) run.noteTrouble(Trouble::Log);
    outcome.trouble = run.troubles();
    outcome.entries = run.entries();
  }
  ui.setWaitCursor(false);
  ui.removeProgress();
  return outcome;
}

}  // namespace torvane
