#pragma once

#include <string>
#include <vector>

#include "operation/OperationRun.h"
#include "operation/SaveOptions.h"
#include "ui/StepEnd.h"

namespace torvane {

// What a page brings to the walk over the module list.
class PageOperation {
 public:
  virtual ~PageOperation() = default;
  // The page's checks (and confirmation), after the module-list check. Stopped ends the
  // command before anything is shown or opened.
  virtual StepEnd check(UserInterface& ui) = 0;
  // Module files that the run reads besides the list (the template), which the log must not overwrite.
  virtual std::vector<std::string> otherModules() const { return {}; }
  // Runs once the log is open, before the first module. Stopped skips the walk and the results.
  virtual StepEnd prepare(OperationRun&) { return StepEnd::Done; }
  // What the log says in place of a module of the list that the run leaves out unopened (the
  // template of its own run); empty for a module that the page works on.
  virtual std::string leftOutNote(const std::string& /*path*/) const { return {}; }
  // The page's work on the module just opened.
  virtual void operate(OperationRun& run) = 0;
  // Whether operate only reads its module and keeps nothing from one module to the next, so
  // that several modules may be worked on at once.
  virtual bool readsOnly() const { return false; }
  // The upper-cased text that operate only looks for in a module, when looking for it is all it
  // does (Find); empty for the others. A module that cannot hold it may load without its objects.
  virtual std::string soughtText() const { return {}; }
  // Preview and backups, for the operations that change modules.
  virtual SaveOptions saveOptions() const { return {}; }
  // Whether operate may change a library as well as a form, so that the run holds libraries
  // too against other runs.
  virtual bool changesLibraries() const { return false; }
};

}  // namespace torvane
