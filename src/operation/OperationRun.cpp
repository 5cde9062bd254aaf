#include "operation/OperationRun.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "forms/ModuleBackup.h"
#include "forms/ModuleLoading.h"
#include "operation/EntryFormat.h"
#include "report/ResultsWindow.h"
#include "ui/ByteEscape.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"

namespace torvane {

namespace {

// The log is the lasting record of the run, so it says which changed modules never reached the disk.
constexpr std::string_view kFormNotSaved = "FORM NOT SAVED ===> %s\n\n";
constexpr std::string_view kLibraryNotSaved = "LIBRARY NOT SAVED ===> %s\n\n";
constexpr std::string_view kPreviewOnly = "PREVIEW ONLY: NOTHING WAS SAVED\n\n";
constexpr std::string_view kBackup = "BACKUP ===> %s\n\n";
// The modules after it in the list were not opened.
constexpr std::string_view kRunCancelled = "RUN CANCELLED AFTER %s\n\n";
constexpr const char* kBackupFailurePrefix = "Could not Write Backup ";
constexpr const char* kChangeFailurePrefix = "Could not Change Form ";

std::string_view verbOf(ChangeCall call) {
  switch (call) {
    case ChangeCall::Copy:
      return "copy";
    case ChangeCall::Reference:
      return "reference";
    case ChangeCall::Create:
      return "create";
    case ChangeCall::Destroy:
      return "destroy";
  }
  return {};
}

}  // namespace

OperationRun::OperationRun(FormsApi& api, UserInterface& ui, ModuleAccess access, SaveOptions options)
    : api_(api), ui_(ui), access_(access), options_(options) {}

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
  if (options_.previewOnly) writeText(kPreviewOnly);
  return true;
}

void OperationRun::expectVisits(const std::vector<std::string>& modules) {
  if (!options_.previewOnly) return;
  visitsLeft_.emplace();
  for (const auto& path : modules) ++(*visitsLeft_)[moduleKey(path)];
}

bool OperationRun::visitedAgain() const {
  if (!visitsLeft_) return true;
  const auto left = visitsLeft_->find(moduleKey_);
  return left != visitsLeft_->end() && left->second > 0;
}

void OperationRun::openModule(const std::string& path, const std::string& soughtText) {
  releaseModule();
  modulePath_ = path;
  moduleChanged = false;
  moduleHeaderPending_ = true;
  if (options_.previewOnly) {
    moduleKey_ = moduleKey(path);
    if (visitsLeft_) --(*visitsLeft_)[moduleKey_];
    if (const auto kept = keptModules_.find(moduleKey_); kept != keptModules_.end()) {
      context_ = kept->second.context;
      module_ = kept->second.module;
      // Its last visit: the module goes with it.
      if (!visitedAgain()) keptModules_.erase(kept);
      return;
    }
  }
  // A context per module, so that a run holds one module at a time however long its list.
  context_ = std::make_shared<ScopedContext>(api_);
  if (!soughtText.empty()) api_.narrowToText(context(), soughtText);
  module_ = torvane::openModule(api_, ui_, context(), path, access_);
  if (module_.status != LoadStatus::Loaded) noteTrouble(Trouble::Load);
  if (module_.cancelled) walkCancelled_ = true;
}

void OperationRun::finishModule() {
  const bool backedUp = !moduleChanged || backUpModule();
  const bool logged = flushLog();
  if (!backedUp) {
    noteModuleNotSaved();
  } else if (moduleChanged && options_.previewOnly) {
    // What the preview changed stays for the module's later visits, as a save would keep it,
    // and counts as the real run would count it.
    if (visitedAgain()) keptModules_.insert_or_assign(moduleKey_, KeptModule{context_, module_});
    ++formsChanged_;
  } else {
    saveModule(logged);
  }
  releaseModule();
}

bool OperationRun::backUpModule() {
  if (!options_.backup || !backedUp_.insert(moduleKey(modulePath_)).second) return true;
  const std::string backupPath = backupPathOf(modulePath_);
  const ModuleHandle module = savedType() == ModuleType::Library ? module_.libraryModule : module_.formModule;
  if (!options_.previewOnly && api_.backUpModule(context(), module, backupPath) != 0) {
    MessageRequest message = errorMessage(kBackupFailurePrefix + backupPath);
    message.reason = api_.lastSaveFailure();
    ui_.showMessage(message);
    return false;
  }
  writeModuleHeader();
  pendingText_.insert(moduleHeaderEnd_, formatEntry(kBackup, {withControlsEscaped(backupPath)}));
  return true;
}

void OperationRun::saveModule(bool logged) {
  // A change whose entries did not reach the log is not saved: no module changes without a log.
  if (moduleChanged && !logged) {
    reportUnsavedModule(ui_, savedType(), modulePath_, "its entries did not reach the log");
    noteModuleNotSaved();
  } else if (!torvane::finishModule(api_, ui_, context(), module_, moduleChanged, modulePath_)) {
    noteModuleNotSaved();
  } else if (moduleChanged) {
    ++formsChanged_;
  }
}

std::string OperationRun::moduleKey(const std::string& path) {
  std::error_code error;
  auto canonical = std::filesystem::weakly_canonical(nativePath(path), error);
  return error ? path : nativeText(canonical);
}

ModuleType OperationRun::savedType() const {
  return module_.type == ModuleType::Library ? ModuleType::Library : ModuleType::Form;
}

void OperationRun::noteModuleNotSaved() {
  writeModuleHeader();
  writeText(formatEntry(savedType() == ModuleType::Library ? kLibraryNotSaved : kFormNotSaved,
                        {withControlsEscaped(modulePath_)}));
  flushLog();
  noteTrouble(Trouble::Save);
}

void OperationRun::noteChangeRefused(ChangeCall call, std::string_view type, std::string_view name) {
  MessageRequest message = errorMessage(kChangeFailurePrefix + modulePath_);
  message.reason = "the Forms library refused to " + std::string(verbOf(call)) + " " + std::string(type) +
                   " " + std::string(name);
  ui_.showMessage(message);
  // Unsaved, the changes made before the refusal go with the form's context.
  moduleChanged = false;
  noteModuleNotSaved();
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
  for (const auto& message : outcome.messages)
    if (ui_.showMessage(message) == MessageAnswer::Cancel) walkCancelled_ = true;
  writeText(outcome.text);
  flushLog();
  entries_ += outcome.entries;
  troubles_.add(outcome.trouble);
}

void OperationRun::noteWalkCancelled(const std::string& path) {
  writeText(formatEntry(kRunCancelled, {path}));
}

void OperationRun::releaseModule() {
  context_.reset();
  module_ = {};
}

void OperationRun::writeModuleHeader() {
  if (!moduleHeaderPending_) return;
  writeText(formatEntry("\nFORM ===> %s\n\n", {withControlsEscaped(modulePath_)}));
  moduleHeaderEnd_ = pendingText_.size();
  moduleHeaderPending_ = false;
}

void OperationRun::writeEntry(std::string_view entry) {
  writeModuleHeader();
  writeText(entry);
  ++entries_;
}

void OperationRun::writeNote(std::string_view note) {
  writeModuleHeader();
  writeText(note);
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
