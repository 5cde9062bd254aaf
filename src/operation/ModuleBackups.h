#pragma once

#include <set>
#include <string>

#include "forms/FormsApi.h"
#include "operation/RunLog.h"
#include "operation/SaveOptions.h"
#include "ui/StepEnd.h"
#include "ui/UserInterface.h"

namespace torvane {

// The backups that a run keeps: each changed module's file as it was loaded, copied beside it
// before the run's first save of it, once however often the list names it.
class ModuleBackups {
 public:
  ModuleBackups(FormsApi& api, UserInterface& ui, SaveOptions options)
      : api_(api), ui_(ui), options_(options) {}

  // Backs up the changed module when the run keeps backups and has not backed it up yet, and
  // names the backup after the module's header in the log; a preview only names it. A backup
  // that could not be made is shown with its reason and stops the module's save.
  StepEnd backUp(ContextHandle context, ModuleHandle module, const std::string& modulePath, RunLog& log);

 private:
  FormsApi& api_;
  UserInterface& ui_;
  SaveOptions options_;
  std::set<std::string> backedUp_;
};

}  // namespace torvane
