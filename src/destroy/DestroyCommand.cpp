#include "destroy/DestroyCommand.h"

#include <string_view>

#include "forms/ListWalk.h"
#include "operation/EntryFormat.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

struct DestroyEntry {
  std::string_view type;
  std::string_view format;
};

constexpr DestroyEntry kDestroyEntries[] = {
    {"ALERT", "DESTROY ALERT ===> %s\n\n"},
    {"BLOCK", "DESTROY BLOCK ===> %s\n\n"},
    {"CANVAS", "DESTROY CANVAS ===> %s\n\n"},
    {"EDITOR", "DESTROY EDITOR ===> %s\n\n"},
    {"LIBRARY", "DESTROY ATTACHED LIBRARY ===> %s\n\n"},
    {"LIST OF VALUES", "DESTROY LOV ===> %s\n\n"},
    {"OBJECT GROUP", "DESTROY OBJECT GROUP ===> %s\n\n"},
    {"PROGRAM UNIT", "DESTROY PROGRAM UNIT ===> %s\n\n"},
    {"PROPERTY CLASS", "DESTROY PROPERTY CLASS ===> %s\n\n"},
    {"RECORD GROUP", "DESTROY RECORD GROUP ===> %s\n\n"},
    {"TRIGGER", "DESTROY TRIGGER ===> %s\n"},
    {"VISUAL ATTRIBUTE", "DESTROY VISUAL ATTRIBUTE ===> %s\n\n"},
    {"WINDOW", "DESTROY WINDOW ===> %s\n\n"},
};

// The log entry of one removed object of that type text, filled with its name; empty
// for a text that is not one of the thirteen types.
std::string_view destroyEntryFormat(std::string_view type) {
  for (const auto& entry : kDestroyEntries)
    if (entry.type == type) return entry.format;
  return {};
}

MessageRequest confirmation(const DestroyRequest& request) {
  return confirmationMessage("You are about to Delete " + request.type + " " + request.name +
                             " from one or more forms,\n\n Do you want to proceed?");
}

class DestroyOperation : public PageOperation {
 public:
  DestroyOperation(const DestroyRequest& request, SaveOptions save)
      : request_(request), wanted_(upperCased(request.name)), save_(save) {}

  bool check(UserInterface& ui) override {
    if (request_.name.empty()) {
      ui.showMessage(informationMessage("No Object Name Selected."));
      return false;
    }
    // A preview changes nothing, so there is nothing to confirm.
    return save_.previewOnly || ui.showMessage(confirmation(request_)) == MessageAnswer::Ok;
  }

  void operate(OperationRun& run) override { destroyInModule(run); }
  SaveOptions saveOptions() const override { return save_; }

 private:
  // Removes every object of the type with that name, in any case, that the form holds itself.
  void destroyInModule(OperationRun& run) {
    const auto type = findObjectType(request_.type);
    if (run.formModule() == nullptr || !type) return;
    const std::string_view entry = destroyEntryFormat(type->text);
    FormsApi& api = run.api();
    for (ListWalk list(api, run.context(), ObjectKind::FormModule, run.formModule(), type->listCode,
                       type->kind);
         !list.done(); list.advance()) {
      const char* name = objectName(api, run.context(), type->kind, list.current());
      if (name == nullptr || upperCased(name) != wanted_) continue;
      // The name is the entry's, and the API's text goes with its object.
      const std::string removed = name;
      if (api.destroyObject(type->kind, run.context(), list.current()) != 0) {
        run.noteChangeRefused(ChangeCall::Destroy, type->text, removed);
        return;
      }
      run.moduleChanged = true;
      run.writeEntry(formatEntry(entry, {removed}));
    }
  }

  const DestroyRequest& request_;
  const std::string wanted_;
  SaveOptions save_;
};

}  // namespace

CommandOutcome destroyCommand(CommandEnvironment& env, const DestroyRequest& request,
                              const std::vector<std::string>& modules, SaveOptions save) {
  DestroyOperation operation(request, save);
  return runOperation(env, modules, operation);
}

}  // namespace torvane
