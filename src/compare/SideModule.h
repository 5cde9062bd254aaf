#pragma once

#include <string>

#include "forms/FormsApi.h"
#include "forms/ModuleLoading.h"
#include "report/ResultsWindow.h"
#include "ui/UserInterface.h"

namespace torvane {

// The one module of a compare side, loaded into a context of its own that lives as long as
// this does. A failed load is shown to the user and closes the report.
class SideModule {
 public:
  SideModule(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path,
             ModuleType type);
  ~SideModule();
  SideModule(const SideModule&) = delete;
  SideModule& operator=(const SideModule&) = delete;

  bool loaded() const { return loaded_; }
  FormsApi& api() const { return api_; }
  ContextHandle context() const { return context_; }
  ModuleHandle module() const { return module_; }

 private:
  FormsApi& api_;
  ContextHandle context_ = nullptr;
  ModuleHandle module_ = nullptr;
  bool loaded_ = false;
};

}  // namespace torvane
