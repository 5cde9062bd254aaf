#include "template/TemplateCommand.h"

#include <optional>

#include "forms/ListWalk.h"
#include "operation/EntryFormat.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "template/TemplateEntries.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

class TemplateOperation : public PageOperation {
 public:
  TemplateOperation(FormsApi& api, const TemplateRequest& request)
      : api_(api),
        request_(request),
        type_(findObjectType(request.type)),
        entries_(templateEntriesOf(request.type)) {}

  // The template and everything loaded from it go when the run ends.
  ~TemplateOperation() override {
    if (templateContext_ != nullptr) api_.destroyContext(templateContext_);
  }
  TemplateOperation(const TemplateOperation&) = delete;
  TemplateOperation& operator=(const TemplateOperation&) = delete;

  bool check(UserInterface& ui) override {
    if (!request_.name.empty()) return true;
    ui.showMessage(informationMessage("No Object Name Selected."));
    return false;
  }

  bool prepare(OperationRun& run) override { return openTemplate(run); }

  void operate(OperationRun& run) override { copyInModule(run); }

 private:
  // Loads the template into a context of its own and finds the source object in it.
  bool openTemplate(OperationRun& run) {
    api_.createContext(templateContext_, ContextAttributes{});
    ModuleHandle templateModule = nullptr;
    if (api_.loadForm(templateContext_, templateModule, request_.templatePath) != LoadStatus::Loaded) {
      run.ui().showMessage(errorQuestion("Could not Open Template Form " + request_.templatePath));
      run.noteTrouble();
      return false;
    }
    if (!type_) return true;
    for (ListWalk list(api_, templateContext_, ObjectKind::FormModule, templateModule, type_->listCode,
                       type_->kind);
         !list.done() && source_ == nullptr; list.advance())
      if (isRequested(objectName(api_, templateContext_, type_->kind, list.current())))
        source_ = list.current();
    // The Forms API must never be given a null source, so a stale name stops the run here.
    if (source_ == nullptr) {
      run.ui().showMessage(
          informationMessage("Object Not Found In Template: " + request_.type + " " + request_.name));
      run.noteTrouble();
      return false;
    }
    return true;
  }

  // Puts the template's object into the form, replacing the form's own when asked to.
  void copyInModule(OperationRun& run) {
    if (run.formModule() == nullptr || !type_) return;
    const ContextHandle context = run.context();
    bool exists = false;
    for (ListWalk list(api_, context, ObjectKind::FormModule, run.formModule(), type_->listCode, type_->kind);
         !list.done(); list.advance()) {
      if (!isRequested(objectName(api_, context, type_->kind, list.current()))) continue;
      exists = true;
      if (!request_.overwrite) continue;
      api_.destroyObject(type_->kind, context, list.current());
      exists = false;
      run.writeEntry(entries_->overwrite);
    }
    if (exists) return;

    ObjectHandle made = nullptr;
    if (type_->kind == ObjectKind::AttachedLibrary) {
      // Copy and Reference attach the library alike; the template's attachment is not used.
      api_.attachLibrary(context, run.formModule(), made, request_.name);
    } else if (request_.mode == TemplateMode::Copy) {
      api_.copyObject(type_->kind, context, run.formModule(), source_, made, request_.name);
    } else {
      api_.createObject(type_->kind, context, run.formModule(), made, request_.name);
      api_.subclassObject(type_->kind, context, made, source_);
    }
    run.moduleChanged = true;
    const std::string_view entry = request_.mode == TemplateMode::Copy ? entries_->copy : entries_->reference;
    run.writeEntry(formatEntry(entry, {request_.name}));
  }

  bool isRequested(const char* name) const { return name != nullptr && request_.name == name; }

  FormsApi& api_;
  const TemplateRequest& request_;
  const std::optional<ObjectType> type_;
  const TemplateEntries* const entries_;
  ContextHandle templateContext_ = nullptr;
  ObjectHandle source_ = nullptr;
};

}  // namespace

CommandOutcome copyReferenceCommand(CommandEnvironment& env, const TemplateRequest& request,
                                    const std::vector<std::string>& modules) {
  TemplateOperation operation(env.api, request);
  return runOperation(env, modules, operation);
}

}  // namespace torvane
