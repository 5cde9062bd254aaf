#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "forms/FormsApi.h"
#include "ui/UserInterface.h"

namespace torvane {

// One Find, Destroy or Template run: the open log, the Forms API context into which
// every module of the run is loaded, and the current module with its flags.
class OperationRun {
 public:
  OperationRun(FormsApi& api, UserInterface& ui);
  // Destroys the context, which releases every module of the run, and closes the log.
  ~OperationRun();
  OperationRun(const OperationRun&) = delete;
  OperationRun& operator=(const OperationRun&) = delete;

  // Opens the log, truncated, and creates the context. A log that cannot be opened is
  // shown to the user and gives false, with no context created.
  bool start(const std::string& logPath);

  // Resets the per-module flags and loads the list entry by its kind.
  void openModule(const std::string& path);
  // Saves the module in place when it was changed and is a form.
  void finishModule();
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
  void noteTrouble() { trouble_ = true; }

  FormsApi& api() { return api_; }
  UserInterface& ui() { return ui_; }
  ContextHandle context() const { return context_; }

  const std::string& modulePath() const { return modulePath_; }
  const std::string& moduleKind() const { return moduleKind_; }
  ModuleHandle formModule() const { return formModule_; }
  ModuleHandle libraryModule() const { return libraryModule_; }

  bool moduleChanged = false;

  int entries() const { return entries_; }
  bool trouble() const { return trouble_; }

 private:
  // The module header, once per opened module, before its first entry.
  void writeModuleHeader();
  // Whether everything written so far has reached the log file.
  bool flushLog();

  FormsApi& api_;
  UserInterface& ui_;
  std::FILE* log_ = nullptr;
  std::string logPath_;
  bool logLost_ = false;
  ContextHandle context_ = nullptr;
  std::string modulePath_;
  std::string moduleKind_;
  ModuleHandle formModule_ = nullptr;
  ModuleHandle libraryModule_ = nullptr;
  bool moduleHeaderPending_ = false;
  int entries_ = 0;
  bool trouble_ = false;
};

}  // namespace torvane
