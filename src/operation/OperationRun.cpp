#include "operation/OperationRun.h"

#include <utility>

#include "forms/ModuleLoading.h"
#include "operation/EntryFormat.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The log is the lasting record of the run, so it says which changed forms never reached the disk.
constexpr std::string_view kFormNotSaved = "FORM NOT SAVED ===> %s\n\n";

}  // namespace

OperationRun::OperationRun(FormsApi& api, UserInterface& ui, ModuleAccess access)
    : api_(api), ui_(ui), access_(access) {}

OperationRun::~OperationRun() {
  releaseModule();
  closeLog();
}

bool OperationRun::start(ResultsWindow& results) {
  logPath_ = results.path();
  if (!results.openLog(log_)) {
    ui_.showMessage(errorQuestion("Unable to Open File '" + logPath_ + "'"));
    noteTrouble(Trouble::Log);
    return false;
  }
  return true;
}

void OperationRun::openModule(const std::string& path) {
  releaseModule();
  modulePath_ = path;
  moduleChanged = false;
  moduleHeaderPending_ = true;
  // A context per module, so that a run holds one module at a time however long its list.
  context_.emplace(api_);
  const OpenedModule opened = torvane::openModule(api_, ui_, context(), path, access_);
  moduleType_ = opened.type;
  formModule_ = opened.formModule;
  libraryModule_ = opened.libraryModule;
  if (opened.status != LoadStatus::Loaded) noteTrouble(Trouble::Load);
}

void OperationRun::finishModule() {
  const bool logged = flushLog();
  // A change whose entries did not reach the log is not saved: no form changes without a log.
  if (moduleChanged && formModule_ != nullptr && !logged) {
    reportUnsavedForm(ui_, modulePath_, "its entries did not reach the log");
    noteFormNotSaved();
  } else if (!torvane::finishModule(api_, ui_, context(), moduleType_, formModule_, moduleChanged,
                                    modulePath_)) {
    noteFormNotSaved();
  } else if (moduleChanged && formModule_ != nullptr) {
    ++formsChanged_;
  }
  releaseModule();
}

void OperationRun::noteFormNotSaved() {
  writeText(formatEntry(kFormNotSaved, {modulePath_}));
  flushLog();
  noteTrouble(Trouble::Save);
}

ModuleOutcome OperationRun::finishModuleApart() {
  releaseModule();
  ModuleOutcome outcome;
  outcome.text = std::exchange(pendingText_, {});
  outcome.entries = std::exchange(entries_, 0);
  outcome.trouble = std::exchange(troubles_, {});
  return outcome;
}

void OperationRun::addModuleOutcome(ModuleOutcome outcome) {
  for (const auto& message : outcome.messages) ui_.showMessage(message);
  writeText(outcome.text);
  flushLog();
  entries_ += outcome.entries;
  troubles_.add(outcome.trouble);
}

void OperationRun::releaseModule() {
  context_.reset();
  formModule_ = nullptr;
  libraryModule_ = nullptr;
}

void OperationRun::writeModuleHeader() {
  if (!moduleHeaderPending_) return;
  writeText(formatEntry("\nFORM ===> %s\n\n", {modulePath_}));
  moduleHeaderPending_ = false;
}

void OperationRun::writeEntry(std::string_view entry) {
  writeModuleHeader();
  writeText(entry);
  ++entries_;
}

void OperationRun::writeText(std::string_view text) { pendingText_.append(text); }

bool OperationRun::flushLog() {
  if (log_.isOpen() && !(log_.write(pendingText_) && log_.flush())) logLost_ = true;
  pendingText_.clear();
  return log_.isOpen() && !logLost_;
}

void OperationRun::closeLog() {
  if (!log_.isOpen()) return;
  flushLog();
  if (!log_.close()) logLost_ = true;
  // A log that lost entries (a full disk) no longer tells what the run did.
  if (logLost_) {
    ui_.showMessage(errorMessage("Unable to Write File '" + logPath_ + "'"));
    noteTrouble(Trouble::Log);
  }
}

}  // namespace torvane
