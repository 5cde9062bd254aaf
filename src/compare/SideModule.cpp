/*
 * Loads one library or form module into a context of its own; a failure is kept as text, shown to
 * the user and closes the report.
 */
#include "compare/SideModule.h"

#include "ui/Messages.h"

namespace torvane {

SideModule::SideModule(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path,
                       ModuleType type)
    : api_(api), context_(api) {
  const Status status = type == ModuleType::Library ? api_.loadLibrary(context(), module_, path)
                                                    : api_.loadForm(context(), module_, path);
  loaded_ = status.ok();
  if (loaded_) return;
  // Keeps module() null after a failed load, whatever the call left in the handle.
  module_ = nullptr;
  const MessageRequest message =
      withLoadFailure(errorMessage(loadFailureMessage(status.code(), type, path)), status);
  failure_ = message.reason.empty() ? message.text : message.text + ": " + message.reason;
  ui.showMessage(message);
  report.close();
}

}  // namespace torvane
