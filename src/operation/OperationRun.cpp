#include "operation/OperationRun.h"

#include <utility>

#include "forms/modulefiles/ModuleLoading.h"
#include "operation/DeferredMessages.h"
#include "operation/EntryFormat.h"
#include "report/ResultsWindow.h"
#include "ui/ByteEscape.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The log is the lasting record of the run, so it says which changed modules never reached the disk.
constexpr std::string_view kFormNotSaved = "FORM NOT SAVED ===> %s\n\n";
constexpr std::string_view kLibraryNotSaved = "LIBRARY NOT SAVED ===> %s\n\n";
constexpr std::string_view kPreviewOnly = "PREVIEW ONLY: NOTHING WAS SAVED\n\n";
// The modules after it in the list were not opened.
constexpr std::string_view kRunCancelled = "RUN CANCELLED AFTER %s\n\n";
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
    : api_(api), ui_(ui), access_(access), options_(options), backups_(api, ui, options) {}

OperationRun::~OperationRun() {
  releaseModule();
  closeLog();
}

StepEnd OperationRun::start(ResultsWindow& results) {
  if (!log_.open(results)) {
    ui_.showMessage(errorQuestion("Unable to Open File '" + log_.path() + "'"));
    noteTrouble(Trouble::Log);
    return StepEnd::StoppedAndTold;
  }
  if (previewOnly()) writeText(kPreviewOnly);
  return StepEnd::Done;
}

void OperationRun::expectVisits(const std::vector<std::string>& modules) {
  if (previewOnly()) preview_.expectVisits(modules);
}

void OperationRun::openModule(const std::string& path, const std::string& soughtText) {
  releaseModule();
  modulePath_ = path;
  changed_ = false;
  log_.startModule(path);
  if (previewOnly()) {
    if (auto kept = preview_.visit(path)) {
      context_ = std::move(kept->context);
      module_ = kept->module;
      return;
    }
  }
  // A context per module, so that a run holds one module at a time however long its list.
  context_ = std::make_shared<ScopedContext>(api_);
  if (!soughtText.empty()) api_.narrowToText(context(), soughtText);
  module_ = torvane::openModule(api_, ui_, context(), path, access_);
  if (!module_.status.ok()) noteTrouble(Trouble::Load);
  if (module_.cancelled) walkCancelled_ = true;
}

void OperationRun::finishModule() {
  const ModuleHandle saved = savedType() == ModuleType::Library ? module_.libraryModule : module_.formModule;
  const bool backedUp = !changed_ || backups_.backUp(context(), saved, modulePath_, log_) == StepEnd::Done;
  const bool logged = log_.flush();
  if (!backedUp) {
    noteModuleNotSaved();
  } else if (changed_ && previewOnly()) {
    // What the preview changed stays for the module's later visits, as a save would keep it,
    // and counts as the real run would count it.
    preview_.keep(KeptModule{context_, module_});
    ++counts_.formsChanged;
  } else {
    saveModule(logged);
  }
  releaseModule();
}

void OperationRun::saveModule(bool logged) {
  // A change whose entries did not reach the log is not saved: no module changes without a log.
  if (changed_ && !logged) {
    reportUnsavedModule(ui_, savedType(), modulePath_, "its entries did not reach the log");
    noteModuleNotSaved();
  } else if (torvane::finishModule(api_, ui_, context(), module_, changed_, modulePath_) ==
             StepEnd::StoppedAndTold) {
    noteModuleNotSaved();
  } else if (changed_) {
    ++counts_.formsChanged;
  }
}

ModuleType OperationRun::savedType() const {
  return module_.type == ModuleType::Library ? ModuleType::Library : ModuleType::Form;
}

void OperationRun::noteModuleNotSaved() {
  // Unsaved, the changes made so far go with the module's context.
  changed_ = false;
  log_.writeHeader();
  writeText(formatEntry(savedType() == ModuleType::Library ? kLibraryNotSaved : kFormNotSaved,
                        {withControlsEscaped(modulePath_)}));
  log_.flush();
  noteTrouble(Trouble::Save);
}

void OperationRun::noteChangeRefused(ChangeCall call, std::string_view type, std::string_view name) {
  MessageRequest message = errorMessage(kChangeFailurePrefix + modulePath_);
  message.reason = "the Forms library refused to " + std::string(verbOf(call)) + " " + std::string(type) +
                   " " + std::string(name);
  ui_.showMessage(message);
  noteModuleNotSaved();
}

ModuleOutcome OperationRun::finishModuleApart() {
  releaseModule();
  ModuleOutcome outcome;
  outcome.text = log_.take();
  outcome.counts = std::exchange(counts_, {});
  return outcome;
}

void OperationRun::addModuleOutcome(ModuleOutcome outcome) {
  if (showDeferredMessages(ui_, outcome.messages)) walkCancelled_ = true;
  writeText(outcome.text);
  log_.flush();
  counts_.add(outcome.counts);
}

void OperationRun::noteWalkCancelled(const std::string& path) {
  writeText(formatEntry(kRunCancelled, {path}));
}

void OperationRun::releaseModule() {
  context_.reset();
  module_ = {};
}

void OperationRun::writeEntry(std::string_view entry) {
  log_.writeHeader();
  writeText(entry);
  ++counts_.entries;
}

void OperationRun::writeNote(std::string_view note) {
  log_.writeHeader();
  writeText(note);
}

void OperationRun::writeText(std::string_view text) { log_.write(text); }

void OperationRun::closeLog() {
  if (!log_.isOpen()) return;
  // A log that lost entries (a full disk) no longer tells what the run did.
  if (!log_.close()) {
    ui_.showMessage(errorMessage("Unable to Write File '" + log_.path() + "'"));
    noteTrouble(Trouble::Log);
  }
}

}  // namespace torvane
