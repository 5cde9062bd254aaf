#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/ModuleLoading.h"
#include "forms/ScopedContext.h"
#include "operation/CommandEnvironment.h"
#include "operation/SaveOptions.h"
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

// The calls that change a form's objects, as a refusal names them.
enum class ChangeCall { Copy, Reference, Create, Destroy };

// One Find, Destroy, Template or Replace run: the open log, the current module in a Forms API
// context of its own, and the module's flags.
class OperationRun {
 public:
  OperationRun(FormsApi& api, UserInterface& ui, ModuleAccess access, SaveOptions options = {});
  // Destroys the context of a module still open and closes the log.
  ~OperationRun();
  OperationRun(const OperationRun&) = delete;
  OperationRun& operator=(const OperationRun&) = delete;

  // Opens the log where the results window keeps it, truncated, and marks a preview as such.
  // A log that cannot be opened is shown to the user and gives false.
  bool start(ResultsWindow& results);

  // Tells a preview the list that the walk visits, in its order: a module that the preview
  // changed is then kept only until its last visit, so that a preview, as a real run, holds one
  // module at a time unless the list names one again. Without it every changed module is kept.
  void expectVisits(const std::vector<std::string>& modules);
  // Resets the per-module flags and loads the list entry by its kind into a new context; in a
  // preview, a module changed earlier in the run is taken up again as the preview left it. A
  // sought text (upper-cased) tells the Forms API that the module is only searched for it.
  void openModule(const std::string& path, const std::string& soughtText = {});
  // Writes the module's text to the log, backs up and saves the module in place when it was
  // changed, and destroys its context, which releases it. A preview keeps a changed module.
  void finishModule();
  // Ends a module that the operation did not change, without the log: what it wrote is
  // handed over, for the run that owns the log to add in list order.
  ModuleOutcome finishModuleApart();
  // Adds the outcome of a module worked on apart: its messages, then its text. A message
  // answered with Cancel cancels the walk, as on the walk's own thread.
  void addModuleOutcome(ModuleOutcome outcome);
  // Whether the user cancelled the walk at a module's failed load; the walk then ends after it.
  bool walkCancelled() const { return walkCancelled_; }
  // The log's last line of a walk cancelled at the module of that path.
  void noteWalkCancelled(const std::string& path);
  // A changed module that was not saved (the user has been told): the log says so after its
  // entries ("FORM NOT SAVED" or "LIBRARY NOT SAVED"), and the run had trouble.
  void noteModuleNotSaved();
  // The Forms library refused a change of the current form: the user is told, the form keeps none
  // of the run's changes and is not saved, and the log says so after the entries written so far.
  void noteChangeRefused(ChangeCall call, std::string_view type, std::string_view name);
  // Whether the run saves the modules it changes.
  bool previewOnly() const { return options_.previewOnly; }

  // One entry of the current module, after its header.
  void writeEntry(std::string_view entry);
  // An entry after the header that tells of nothing done, and so counts as no entry.
  void writeNote(std::string_view note);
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
  std::optional<ModuleType> moduleType() const { return module_.type; }
  ModuleHandle formModule() const { return module_.formModule; }
  ModuleHandle libraryModule() const { return module_.libraryModule; }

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
  // Backs up the changed module before its first save and names the backup after its header;
  // false when the backup could not be made (the user has been told).
  bool backUpModule();
  void saveModule(bool logged);
  // The current module's type for its messages: a path of another kind is loaded as a form.
  ModuleType savedType() const;
  void releaseModule();
  // One module file however the list spells its path.
  static std::string moduleKey(const std::string& path);
  // Whether the walk visits the current module of a preview again.
  bool visitedAgain() const;

  // A module that a preview changed, in its context, for the list's later visits.
  struct KeptModule {
    std::shared_ptr<ScopedContext> context;
    OpenedModule module;
  };

  FormsApi& api_;
  UserInterface& ui_;
  ModuleAccess access_;
  SaveOptions options_;
  LogFile log_;
  std::string logPath_;
  bool logLost_ = false;
  // Written to the log in one block at the end of each module rather than line by line.
  std::string pendingText_;
  // Shared with the kept modules of a preview.
  std::shared_ptr<ScopedContext> context_;
  std::string modulePath_;
  OpenedModule module_;
  bool moduleHeaderPending_ = false;
  bool walkCancelled_ = false;
  // Where the current module's header ends in the pending text.
  std::size_t moduleHeaderEnd_ = 0;
  std::map<std::string, KeptModule> keptModules_;
  // The current module's key in a preview, and the visits still to come of each module.
  std::string moduleKey_;
  std::optional<std::map<std::string, int>> visitsLeft_;
  std::set<std::string> backedUp_;
  int entries_ = 0;
  int formsChanged_ = 0;
  Troubles troubles_;
};

}  // namespace torvane
