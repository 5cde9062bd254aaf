#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/ModuleLoading.h"
#include "forms/ScopedContext.h"
#include "operation/CommandEnvironment.h"
#include "report/LogFile.h"
#include "ui/UserInterface.h"

namespace torvane {

// What the work on one module left for the log and the user, when it was done apart from
// the run's log: its text, its messages in the order they were shown, and its counts.
struct ModuleOutcome {
  std::string text;
  std::vector<MessageRequest> messages;
  int entries = 0;
  Troubles trouble;
};

class ResultsWindow;

// One Find, Destroy or Template run: the open log, the current module in a Forms API
// context of its own, and the module's flags.
class OperationRun {
 public:
  OperationRun(FormsApi& api, UserInterface& ui, ModuleAccess access);
  // Destroys the context of a module still open and closes the log.
  ~OperationRun();
  OperationRun(const OperationRun&) = delete;
  OperationRun& operator=(const OperationRun&) = delete;

  // Opens the log where the results window keeps it, truncated. A log that cannot be opened
  // is shown to the user and gives false.
  bool start(ResultsWindow& results);

  // Resets the per-module flags and loads the list entry by its kind into a new context.
  void openModule(const std::string& path);
  // Writes the module's text to the log, saves the module in place when it was changed and
  // is a form, and destroys its context, which releases it.
  void finishModule();
  // Ends a module that the operation did not change, without the log: what it wrote is
  // handed over, for the run that owns the log to add in list order.
  ModuleOutcome finishModuleApart();
  // Adds the outcome of a module worked on apart: its messages, then its text.
  void addModuleOutcome(ModuleOutcome outcome);
  // A changed form that was not saved (the user has been told): the log says so after its
  // entries, and the run had trouble.
  void noteFormNotSaved();

  // One entry of the current module, after its header.
  void writeEntry(std::string_view entry);
  // Text that belongs to no entry count: the criteria line, a verbatim text.
  void writeText(std::string_view text);
  // Closes the log; one that could not be written whole is shown to the user.
  void closeLog();

  // Something went wrong that the user was told about.
  void noteTrouble(Trouble trouble) { troubles_.add(trouble); }

  FormsApi& api() { return api_; }
  UserInterface& ui() { return ui_; }
  ContextHandle context() const { return context_ ? context_->get() : nullptr; }

  const std::string& modulePath() const { return modulePath_; }
  std::optional<ModuleType> moduleType() const { return moduleType_; }
  ModuleHandle formModule() const { return formModule_; }
  ModuleHandle libraryModule() const { return libraryModule_; }

  bool moduleChanged = false;

  int entries() const { return entries_; }
  // The changed forms that were saved.
  int formsChanged() const { return formsChanged_; }
  Troubles troubles() const { return troubles_; }

 private:
  // The module header, once per opened module, before its first entry.
  void writeModuleHeader();
  // Writes the text kept so far to the log file; whether everything has reached it.
  bool flushLog();
  void releaseModule();

  FormsApi& api_;
  UserInterface& ui_;
  ModuleAccess access_;
  LogFile log_;
  std::string logPath_;
  bool logLost_ = false;
  // Written to the log in one block at the end of each module rather than line by line.
  std::string pendingText_;
  std::optional<ScopedContext> context_;
  std::string modulePath_;
  std::optional<ModuleType> moduleType_;
  ModuleHandle formModule_ = nullptr;
  ModuleHandle libraryModule_ = nullptr;
  bool moduleHeaderPending_ = false;
  int entries_ = 0;
  int formsChanged_ = 0;
  Troubles troubles_;
};

}  // namespace torvane
