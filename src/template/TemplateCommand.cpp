#include "template/TemplateCommand.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/ListWalk.h"
#include "forms/ModuleLoading.h"
#include "forms/PropertyCodes.h"
#include "forms/ScopedContext.h"
#include "operation/EntryFormat.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"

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

// A template object to put into every form, as the template stores it.
struct SourceObject {
  ObjectHandle handle;
  std::string name;
  std::int32_t unitType;  // program units only: a package header and its body share a name
};

class TemplateOperation : public PageOperation {
 public:
  TemplateOperation(FormsApi& api, const TemplateRequest& request, const std::vector<std::string>& modules,
                    SaveOptions save)
      : api_(api),
        request_(request),
        modules_(modules),
        wanted_(upperCased(request.name)),
        save_(save),
        type_(findObjectType(request.type)),
        entries_(templateEntriesOf(request.type)) {}

  bool check(UserInterface& ui) override {
    if (!request_.name.empty()) return true;
    ui.showMessage(informationMessage("No Object Name Selected."));
    return false;
  }

  std::vector<std::string> otherModules() const override { return {request_.templatePath}; }

  bool prepare(OperationRun& run) override { return openTemplate(run) && templateReachable(run); }

  void operate(OperationRun& run) override { copyInModule(run); }
  SaveOptions saveOptions() const override { return save_; }

 private:
  // Loads the template into a context of its own and finds every source object in it.
  bool openTemplate(OperationRun& run) {
    const ContextHandle templateContext = templateContext_.emplace(api_).get();
    ModuleHandle templateModule = nullptr;
    if (const int status = api_.loadForm(templateContext, templateModule, request_.templatePath);
        status != LoadStatus::Loaded) {
      run.ui().showMessage(
          withLoadFailure(errorQuestion("Could not Open Template Form " + request_.templatePath), api_,
                          templateContext, status));
      run.noteTrouble(Trouble::Template);
      return false;
    }
    // A library is attached by its name: the template's attachments are not used.
    if (!type_ || isLibrary()) return true;
    for (ListWalk list(api_, templateContext, ObjectKind::FormModule, templateModule, type_->listCode,
                       type_->kind);
         !list.done(); list.advance()) {
      const char* name = objectName(api_, templateContext, type_->kind, list.current());
      if (isRequested(name))
        sources_.push_back({list.current(), name, unitTypeOf(templateContext, list.current())});
    }
    // The Forms API must never be given a null source, so a stale name stops the run here.
    if (sources_.empty()) {
      run.ui().showMessage(
          informationMessage("Object Not Found In Template: " + request_.type + " " + request_.name));
      run.noteTrouble(Trouble::Template);
      return false;
    }
    return true;
  }

  // A form that references the template names its file as its parent module, and is loaded
  // again only where that file is found: from the form's directory or FORMS60_PATH, as Forms
  // looks for it. A Reference that would leave a form that cannot be opened is refused whole.
  bool templateReachable(OperationRun& run) {
    if (request_.mode != TemplateMode::Reference || isLibrary()) return true;
    for (const auto& module : modules_) {
      if (api_.findsParentModule(module, request_.templatePath)) continue;
      std::string directory = nativeText(nativePath(module).parent_path());
      if (directory.empty()) directory = ".";
      run.ui().showMessage(errorQuestion("Cannot Reference Template Form " + request_.templatePath +
                                         ": It Would Not Be Found From " + directory + " Or FORMS60_PATH"));
      run.noteTrouble(Trouble::Template);
      return false;
    }
    return true;
  }

  // Puts the template's objects into the form, replacing the form's own when asked to.
  void copyInModule(OperationRun& run) {
    if (run.formModule() == nullptr || !type_) return;
    const std::vector<std::int32_t> held = clearOrHold(run);
    if (isLibrary()) {
      // Copy and Reference attach the library alike.
      if (!held.empty()) return;
      ObjectHandle attached = nullptr;
      api_.attachLibrary(run.context(), run.formModule(), attached, request_.name);
      writePut(run, request_.name);
      return;
    }
    for (const auto& source : sources_) {
      if (std::find(held.begin(), held.end(), source.unitType) != held.end()) continue;
      put(run, source);
      writePut(run, source.name);
    }
  }

  // With overwrite, removes every object of the name from the form; without, gives the
  // program unit types (0 for other kinds) of those that the form keeps.
  std::vector<std::int32_t> clearOrHold(OperationRun& run) {
    std::vector<std::int32_t> held;
    const ContextHandle context = run.context();
    for (ListWalk list(api_, context, ObjectKind::FormModule, run.formModule(), type_->listCode, type_->kind);
         !list.done(); list.advance()) {
      if (!isRequested(objectName(api_, context, type_->kind, list.current()))) continue;
      if (!request_.overwrite) {
        held.push_back(unitTypeOf(context, list.current()));
        continue;
      }
      api_.destroyObject(type_->kind, context, list.current());
      run.writeEntry(entries_->overwrite);
    }
    return held;
  }

  // A copy, or a new object subclassed from the source, under the source's own name.
  void put(OperationRun& run, const SourceObject& source) {
    const ContextHandle context = run.context();
    ObjectHandle made = nullptr;
    if (request_.mode == TemplateMode::Copy) {
      api_.copyObject(type_->kind, context, run.formModule(), source.handle, made, source.name);
    } else {
      api_.createObject(type_->kind, context, run.formModule(), made, source.name);
      api_.subclassObject(type_->kind, context, made, source.handle);
    }
  }

  void writePut(OperationRun& run, const std::string& name) {
    run.moduleChanged = true;
    const std::string_view entry = request_.mode == TemplateMode::Copy ? entries_->copy : entries_->reference;
    run.writeEntry(formatEntry(entry, {name}));
  }

  std::int32_t unitTypeOf(ContextHandle context, ObjectHandle object) const {
    std::int32_t unitType = 0;
    if (type_->kind == ObjectKind::ProgramUnit)
      api_.getNumProp(ObjectKind::ProgramUnit, context, object, prop::ProgramUnitType, unitType);
    return unitType;
  }

  bool isLibrary() const { return type_->kind == ObjectKind::AttachedLibrary; }
  bool isRequested(const char* name) const { return name != nullptr && upperCased(name) == wanted_; }

  FormsApi& api_;
  const TemplateRequest& request_;
  const std::vector<std::string>& modules_;
  const std::string wanted_;
  SaveOptions save_;
  const std::optional<ObjectType> type_;
  const TemplateEntries* const entries_;
  // The template and everything loaded from it go when the run ends.
  std::optional<ScopedContext> templateContext_;
  std::vector<SourceObject> sources_;
};

}  // namespace

CommandOutcome copyReferenceCommand(CommandEnvironment& env, const TemplateRequest& request,
                                    const std::vector<std::string>& modules, SaveOptions save) {
  TemplateOperation operation(env.api, request, modules, save);
  return runOperation(env, modules, operation);
}

}  // namespace torvane
