#pragma once

#include <string>

#include "forms/FormsApi.h"
#include "forms/ScopedContext.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "report/ResultsWindow.h"
#include "ui/UserInterface.h"

namespace torvane {

// The one module of a compare side, loaded into a context of its own that lives as long as
// this does. A failed load is shown to the user and closes the report.
class SideModule {
 public:
  SideModule(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path,
             ModuleType type);

  bool loaded() const { return loaded_; }
  // A failed load as the user was told it: the message and, after ": ", its reason.
  const std::string& failure() const { return failure_; }
  FormsApi& api() const { return api_; }
  ContextHandle context() const { return context_.get(); }
  ModuleHandle module() const { return module_; }

 private:
  FormsApi& api_;
  ScopedContext context_;
  ModuleHandle module_ = nullptr;
  bool loaded_ = false;
  std::string failure_;
};

}  // namespace torvane
