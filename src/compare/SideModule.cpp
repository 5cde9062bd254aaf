#include "compare/SideModule.h"

#include "ui/Messages.h"

namespace torvane {

SideModule::SideModule(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path,
                       ModuleType type)
    : api_(api) {
  api_.createContext(context_, ContextAttributes{});
  const int status = type == ModuleType::Library ? api_.loadLibrary(context_, module_, path)
                                                 : api_.loadForm(context_, module_, path);
  loaded_ = status == LoadStatus::Loaded;
  if (loaded_) return;
  module_ = nullptr;
  ui.showMessage(errorMessage(loadFailureMessage(status, type, path)));
  report.close();
}

SideModule::~SideModule() {
  if (context_ != nullptr) api_.destroyContext(context_);
}

}  // namespace torvane
