#include "destroy/DestroyCommand.h"

#include <string>
#include <string_view>

#include "forms/ListWalk.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// The log entry of one removed object of the type.
std::string destroyEntry(const ObjectTypeRow& type, std::string_view name) {
  const std::string_view end = type.destroyEnd == DestroyEntryEnd::BlankLine ? "\n\n" : "\n";
  return "DESTROY " + std::string(type.destroyLabel()) + " ===> " + std::string(name) + std::string(end);
}

MessageRequest confirmation(const DestroyRequest& request) {
  return confirmationMessage("You are about to Delete " + std::string(objectTypeWord(request.type)) + " " +
                             request.name + " from one or more forms,\n\n Do you want to proceed?");
}

class DestroyOperation : public PageOperation {
 public:
  DestroyOperation(const DestroyRequest& request, SaveOptions save)
      : request_(request), wanted_(upperCased(request.name)), save_(save) {}

  StepEnd check(UserInterface& ui) override {
    if (request_.name.empty()) {
      ui.showMessage(informationMessage("No Object Name Selected."));
      return StepEnd::StoppedAndTold;
    }
    // A preview changes nothing, so there is nothing to confirm.
    return save_.previewOnly ? StepEnd::Done : confirmed(ui.showMessage(confirmation(request_)));
  }

  void operate(OperationRun& run) override { destroyInModule(run); }
  SaveOptions saveOptions() const override { return save_; }

 private:
  // Removes every object of the type with that name, in any case, that the form holds itself.
  void destroyInModule(OperationRun& run) {
    if (run.formModule() == nullptr || !request_.type) return;
    const ObjectTypeRow& type = objectTypeRow(*request_.type);
    FormsApi& api = run.api();
    for (ListWalk list(api, run.context(), ObjectKind::FormModule, run.formModule(), type.listCode,
                       type.kind);
         !list.done(); list.advance()) {
      const char* name = objectName(api, run.context(), type.kind, list.current());
      if (name == nullptr || upperCased(name) != wanted_) continue;
      // The name is the entry's, and the API's text goes with its object.
      const std::string removed = name;
      if (!api.destroyObject(type.kind, run.context(), list.current()).ok()) {
        run.noteChangeRefused(ChangeCall::Destroy, type.word, removed);
        return;
      }
      run.markChanged();
      run.writeEntry(destroyEntry(type, removed));
    }
  }

  // Held by reference, so the request must outlive the operation; destroyCommand keeps both within
  // one call.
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
