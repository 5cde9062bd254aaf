#include "template/TemplateCommand.h"

#include <optional>
#include <string_view>

#include "forms/ListWalk.h"
#include "operation/EntryFormat.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The log entries of Copy/Reference for one type text.
struct TemplateEntries {
  std::string_view type;
  std::string_view overwrite;  // an object replaced; carries no name
  std::string_view copy;       // filled with the requested name
  std::string_view reference;  // filled with the requested name
};

constexpr TemplateEntries kTemplateEntries[] = {
    {"ALERT", "OVERWRITE ALERT\n", "COPY ALERT ===> %s\n\n", "REFERENCE ALERT ===> %s\n\n"},
    {"BLOCK", "OVERWRITE BLOCK\n", "COPY BLOCK ===> %s\n\n", "REFERENCE BLOCK ===> %s\n\n"},
    {"CANVAS", "OVERWRITE CANVAS\n", "COPY CANVAS ===> %s\n\n", "REFERENCE CANVAS ===> %s\n\n"},
    {"EDITOR", "OVERWRITE EDITOR\n", "COPY EDITOR ===> %s\n\n", "REFERENCE EDITOR ===> %s\n\n"},
    {"LIBRARY", "OVERWRITE ATTACHED LIBRARY\n", "COPY ATTACHED LIBRARY %s\n\n",
     "REFERENCE ATTACHED LIBRARY ===> %s\n\n"},
    {"LIST OF VALUES", "OVERWRITE LIST OF VALUES\n", "COPY LIST OF VALUES ===> %s\n\n",
     "REFERENCE LIST OF VALUES ===> %s\n\n"},
    {"OBJECT GROUP", "OVERWRITE OBJECT GROUP\n", "COPY OBJECT GROUP %s\n\n",
     "REFERENCE OBJECT GROUP ===> %s\n\n"},
    {"PROGRAM UNIT", "OVERWRITE PROGRAM UNIT\n", "COPY PROGRAM UNIT %s\n\n",
     "REFERENCE PROGRAM UNIT ===> %s\n\n"},
    {"PROPERTY CLASS", "OVERWRITE PROPERTY CLASS\n", "COPY PROPERTY CLASS %s\n\n",
     "REFERENCE PROPERTY CLASS ===> %s\n\n"},
    {"RECORD GROUP", "OVERWRITE RECORD GROUP\n", "COPY RECORD GROUP %s\n\n",
     "REFERENCE RECORD GROUP ===> %s\n\n"},
    {"TRIGGER", "OVERWRITE TRIGGER\n", "COPY TRIGGER ===> %s\n\n", "REFERENCE TRIGGER ===> %s\n\n"},
    {"VISUAL ATTRIBUTE", "OVERWRITE VISUAL ATTRIBUTE\n", "COPY VISUAL ATTRIBUTE ===> %s\n\n",
     "REFERENCE VISUAL ATTRIBUTE ===> %s\n\n"},
    {"WINDOW", "OVERWRITE WINDOW\n", "COPY WINDOW ===> %s\n\n", "REFERENCE WINDOW ===> %s\n\n"},
};

// The entries of that type text; none for a text that is not one of the thirteen types.
const TemplateEntries* templateEntriesOf(std::string_view type) {
  for (const auto& entries : kTemplateEntries)
    if (entries.type == type) return &entries;
  return nullptr;
}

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
      run.noteTrouble(Trouble::Template);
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
      run.noteTrouble(Trouble::Template);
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
