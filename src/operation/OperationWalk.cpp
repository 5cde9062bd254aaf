#include "operation/OperationWalk.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "forms/modulefiles/ModuleBackup.h"
#include "operation/BackupConflicts.h"
#include "operation/ParallelWalk.h"
#include "operation/UsableCores.h"
#include "report/LogTarget.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/ProcessingStatus.h"

namespace torvane {

namespace {

// The walk over the modules, with the run started and the page prepared.
void walkModules(OperationRun& run, const std::vector<std::string>& modules, PageOperation& page,
                 std::vector<std::uintmax_t> sizes) {
  if (page.readsOnly() && walkModulesInParallel(run, modules, page, std::move(sizes))) return;
  const std::string soughtText = page.soughtText();
  run.expectVisits(modules);
  for (const auto& path : modules) {
    if (const std::string note = page.leftOutNote(path); !note.empty()) {
      run.writeText(note);
      run.ui().stepProgress();
      continue;
    }
    run.openModule(path, soughtText);
    page.operate(run);
    run.finishModule();
    run.ui().stepProgress();
    if (run.walkCancelled()) {
      run.noteWalkCancelled(path);
      return;
    }
  }
}

// The log goes where the results window will read it, a new log file no more readable than the
// modules that the run reads (the listed ones and the template). A log that would be written
// over one of them, or over a backup the run keeps, is shown; nothing is opened then. The
// modules' sizes, when their status was read for the log, are kept for the walk.
StepEnd setLog(CommandEnvironment& env, const std::vector<std::string>& modules, const PageOperation& page,
               std::vector<std::uintmax_t>& sizes) {
  if (env.logStorage == ReportStorage::Memory) {
    env.results.setPath(env.logPath, env.logStorage);
    return StepEnd::Done;
  }
  std::vector<std::string> files = modules;
  for (auto& other : page.otherModules()) files.push_back(std::move(other));
  std::vector<std::string> backups;
  if (page.saveOptions().backup)
    for (const auto& module : modules) backups.push_back(backupPathOf(module));
  auto checked = logAgainstModules(env.logPath, files, backups, usableCores());
  env.results.setPath(env.logPath, env.logStorage, checked.mode);
  if (checked.readSizes.size() >= modules.size())
    sizes.assign(checked.readSizes.begin(),
                 checked.readSizes.begin() + static_cast<std::ptrdiff_t>(modules.size()));
  if (!checked.moduleNamed) return StepEnd::Done;
  env.ui.showMessage(moduleAsLogMessage(*checked.moduleNamed));
  return StepEnd::StoppedAndTold;
}

// A run that keeps backups never writes one over a file of the run, nor backs up a backup;
// nothing is opened then.
StepEnd backupsSpareModules(CommandEnvironment& env, const std::vector<std::string>& modules,
                            const PageOperation& page) {
  if (!page.saveOptions().backup) return StepEnd::Done;
  const auto conflict = backupConflict(modules, page.otherModules());
  if (!conflict) return StepEnd::Done;
  env.ui.showMessage(*conflict);
  return StepEnd::StoppedAndTold;
}

ModuleAccess accessOf(const PageOperation& page) {
  if (page.readsOnly()) return ModuleAccess::Read;
  return page.changesLibraries() ? ModuleAccess::ChangeFormsAndLibraries : ModuleAccess::ChangeForms;
}

}  // namespace

CommandOutcome runOperation(CommandEnvironment& env, const std::vector<std::string>& modules,
                            PageOperation& page) {
  CommandOutcome outcome;
  UserInterface& ui = env.ui;
  if (modules.empty()) {
    env.results.setPath(env.logPath, env.logStorage);
    ui.showMessage(informationMessage(kNoFormsSelected));
    return outcome;
  }
  std::vector<std::uintmax_t> sizes;
  if (setLog(env, modules, page, sizes) == StepEnd::StoppedAndTold ||
      backupsSpareModules(env, modules, page) == StepEnd::StoppedAndTold ||
      page.check(ui) == StepEnd::StoppedAndTold)
    return outcome;
  outcome.ran = true;

  // Ends after the run, whose context goes when the results window has closed.
  ProcessingStatus status(ui, static_cast<int>(modules.size()), StatusRepaint::AtOnce);
  OperationRun run(env.api, ui, accessOf(page), page.saveOptions());
  // Destroy, Template and Replace never change a module without a log of what they did.
  const bool walked = run.start(env.results) == StepEnd::Done && page.prepare(run) == StepEnd::Done;
  if (walked) walkModules(run, modules, page, std::move(sizes));
  // Before the results window opens.
  status.showReady();
  run.closeLog();
  if (walked && env.results.closeAndShow() == StepEnd::StoppedAndTold) run.noteTrouble(Trouble::Log);
  outcome.trouble = run.counts().troubles;
  outcome.entries = run.counts().entries;
  outcome.formsChanged = run.counts().formsChanged;
  return outcome;
}

}  // namespace torvane
