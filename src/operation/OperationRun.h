#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/ScopedContext.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "operation/CommandEnvironment.h"
#include "operation/ModuleBackups.h"
#include "operation/ModuleOutcome.h"
#include "operation/PreviewModules.h"
#include "operation/RunCounts.h"
#include "operation/RunLog.h"
#include "operation/SaveOptions.h"
#include "ui/StepEnd.h"
#include "ui/UserInterface.h"

namespace torvane {

class ResultsWindow;

// The calls that change a form's objects, as a refusal names them.
enum class ChangeCall { Copy, Reference, Create, Destroy };

// One Find, Destroy, Template or Replace run: the current module in a Forms API context of its
// own, from its load to its save, with the run's log, its backups, a preview's kept modules and
// its counts.
class OperationRun {
 public:
  OperationRun(FormsApi& api, UserInterface& ui, ModuleAccess access, SaveOptions options = {});
  // Destroys the context of a module still open and closes the log.
  ~OperationRun();
  OperationRun(const OperationRun&) = delete;
  OperationRun& operator=(const OperationRun&) = delete;

  // Opens the log where the results window keeps it, truncated, and marks a preview as such.
  // A log that cannot be opened is shown to the user and stops the run.
  StepEnd start(ResultsWindow& results);

  // Tells a preview the list that the walk visits, in its order (PreviewModules::expectVisits).
  void expectVisits(const std::vector<std::string>& modules);
  // Loads the list entry by its kind into a new context, as yet unchanged; in a preview, a
  // module changed earlier in the run is taken up again as the preview left it. A sought text
  // (upper-cased) tells the Forms API that the module is only searched for it.
  void openModule(const std::string& path, const std::string& soughtText = {});
  // The operation changed the current module: it is backed up and saved when it finishes, or
  // kept as it is by a preview.
  void markChanged() { changed_ = true; }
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
  // The current module keeps none of the run's changes and is not saved (the user has been
  // told): the log says so after its entries ("FORM NOT SAVED" or "LIBRARY NOT SAVED"), and the
  // run had trouble.
  void noteModuleNotSaved();
  // The Forms library refused a change of the current form: the user is told, the form keeps none
  // of the run's changes and is not saved, and the log says so after the entries written so far.
  void noteChangeRefused(ChangeCall call, std::string_view type, std::string_view name);
  // Whether the run is a preview, which writes the log of a real run and saves none of the
  // modules it changes.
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
  void noteTrouble(Trouble trouble) { counts_.troubles.add(trouble); }

  FormsApi& api() { return api_; }
  UserInterface& ui() { return ui_; }
  ContextHandle context() const { return context_ ? context_->get() : nullptr; }

  const std::string& modulePath() const { return modulePath_; }
  std::optional<ModuleType> moduleType() const { return module_.type; }
  ModuleHandle formModule() const { return module_.formModule; }
  ModuleHandle libraryModule() const { return module_.libraryModule; }

  const RunCounts& counts() const { return counts_; }

 private:
  void saveModule(bool logged);
  // The current module's type for its messages: a path of another kind is loaded as a form.
  ModuleType savedType() const;
  void releaseModule();

  FormsApi& api_;
  UserInterface& ui_;
  ModuleAccess access_;
  SaveOptions options_;
  RunLog log_;
  ModuleBackups backups_;
  PreviewModules preview_;
  RunCounts counts_;
  // Shared with the kept modules of a preview.
  std::shared_ptr<ScopedContext> context_;
  std::string modulePath_;
  OpenedModule module_;
  bool changed_ = false;
  bool walkCancelled_ = false;
};

}  // namespace torvane
