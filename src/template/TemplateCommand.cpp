#include "template/TemplateCommand.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "forms/ListWalk.h"
#include "forms/PropertyCodes.h"
#include "forms/ScopedContext.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "operation/EntryFormat.h"
#include "operation/ObjectTypes.h"
#include "operation/OperationWalk.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

// An object of the type replaced; the entry carries no name.
std::string overwriteEntry(const ObjectTypeRow& type) {
  return "OVERWRITE " + std::string(type.entryLabel()) + "\n";
}

// An object of the type put into a form under that name.
std::string putEntry(const ObjectTypeRow& type, TemplateMode mode, std::string_view name) {
  const std::string label(type.entryLabel());
  if (mode == TemplateMode::Reference) return "REFERENCE " + label + " ===> " + std::string(name) + "\n\n";
  const std::string_view join = type.copyJoin == CopyNameJoin::Arrow ? " ===> " : " ";
  return "COPY " + label + std::string(join) + std::string(name) + "\n\n";
}

constexpr std::string_view kLeftOutTemplate = "LEFT OUT ===> %s (THE TEMPLATE)\n\n";

// Where a form looks for its parent modules first, as messages name it.
std::string directoryOf(const std::string& module) {
  std::string directory = nativeText(nativePath(module).parent_path());
  return directory.empty() ? "." : directory;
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
        type_(request.type ? &objectTypeRow(*request.type) : nullptr) {}

  StepEnd check(UserInterface& ui) override {
    if (!request_.name.empty()) return StepEnd::Done;
    ui.showMessage(informationMessage("No Object Name Selected."));
    return StepEnd::StoppedAndTold;
  }

  std::vector<std::string> otherModules() const override { return {request_.templatePath}; }

  StepEnd prepare(OperationRun& run) override {
    if (openTemplate(run) == StepEnd::StoppedAndTold) return StepEnd::StoppedAndTold;
    findFormsToChange();
    if (templateReachable(run) == StepEnd::StoppedAndTold) return StepEnd::StoppedAndTold;
    return parentsReachable(run);
  }

  // The template is read from its own context; a change of its file would not be what was asked.
  std::string leftOutNote(const std::string& path) const override {
    if (!leftOut_.contains(path)) return {};
    return formatEntry(kLeftOutTemplate, {path});
  }

  void operate(OperationRun& run) override { copyInModule(run); }
  SaveOptions saveOptions() const override { return save_; }

 private:
  // Loads the template into a context of its own and finds every source object in it.
  StepEnd openTemplate(OperationRun& run) {
    const ContextHandle templateContext = templateContext_.emplace(api_).get();
    ModuleHandle templateModule = nullptr;
    if (const Status status = api_.loadForm(templateContext, templateModule, request_.templatePath);
        !status.ok()) {
      run.ui().showMessage(
          withLoadFailure(errorQuestion("Could not Open Template Form " + request_.templatePath), status));
      run.noteTrouble(Trouble::Template);
      return StepEnd::StoppedAndTold;
    }
    // A library is attached by its name: the template's attachments are not used.
    if (!type_ || isLibrary()) return StepEnd::Done;
    for (ListWalk list(api_, templateContext, ObjectKind::FormModule, templateModule, type_->listCode,
                       type_->kind);
         !list.done(); list.advance()) {
      const char* name = objectName(api_, templateContext, type_->kind, list.current());
      if (isRequested(name))
        sources_.push_back({list.current(), name, unitTypeOf(templateContext, list.current())});
    }
    // The Forms API must never be given a null source, so a stale name stops the run here.
    if (sources_.empty()) {
      run.ui().showMessage(informationMessage("Object Not Found In Template: " + std::string(type_->word) +
                                              " " + request_.name));
      run.noteTrouble(Trouble::Template);
      return StepEnd::StoppedAndTold;
    }
    return StepEnd::Done;
  }

  // The forms of the list that the run may change: neither a library nor the template itself.
  void findFormsToChange() {
    for (const auto& module : modules_) {
      if (isTheTemplate(module, request_.templatePath))
        leftOut_.insert(module);
      else if (moduleTypeOf(module) != ModuleType::Library)
        formsToChange_.push_back(module);
    }
  }

  // The first form to change that would not find the parent module file at parentPath as that
  // same file, from its directory or FORMS60_PATH as Forms looks for it when it loads the form.
  std::optional<std::string> formNotFinding(const std::string& parentPath) const {
    for (const auto& form : formsToChange_)
      if (!api_.findsParentModule(form, parentPath)) return form;
    return std::nullopt;
  }

  // A run that would leave a form that cannot be opened again is refused whole.
  static StepEnd refuse(OperationRun& run, std::string text) {
    run.ui().showMessage(errorQuestion(std::move(text)));
    run.noteTrouble(Trouble::Template);
    return StepEnd::StoppedAndTold;
  }

  // A form that references the template names its file as its parent module.
  StepEnd templateReachable(OperationRun& run) {
    if (request_.mode != TemplateMode::Reference || !type_ || isLibrary()) return StepEnd::Done;
    const auto form = formNotFinding(request_.templatePath);
    if (!form) return StepEnd::Done;
    return refuse(run, "Cannot Reference Template Form " + request_.templatePath +
                           ": It Would Not Be Found From " + directoryOf(*form) + " Or FORMS60_PATH");
  }

  // A copy names the parent modules that the template's object and the objects below it name,
  // which each form must find as the files that the template finds.
  StepEnd parentsReachable(OperationRun& run) {
    if (request_.mode != TemplateMode::Copy || !type_ || isLibrary() || formsToChange_.empty())
      return StepEnd::Done;
    for (const auto& source : sources_)
      for (const auto& parent : api_.parentModulesOf(type_->kind, templateContext_->get(), source.handle)) {
        const auto form =
            parent.foundPath.empty() ? formsToChange_.front() : formNotFinding(parent.foundPath);
        if (!form) continue;
        return refuse(run, "Cannot Copy " + std::string(type_->word) + " " + source.name +
                               ": Its Parent Module " + parent.fileName + " Would Not Be Found From " +
                               directoryOf(*form) + " Or FORMS60_PATH");
      }
    return StepEnd::Done;
  }

  // Puts the template's objects into the form, replacing the form's own when asked to. A call
  // that the Forms library refuses ends the work on the form, which is then not saved.
  void copyInModule(OperationRun& run) {
    if (run.formModule() == nullptr || !type_) return;
    const auto held = clearOrHold(run);
    if (!held) return;
    if (isLibrary()) {
      // Copy and Reference attach the library alike.
      if (!held->empty()) return;
      ObjectHandle attached = nullptr;
      if (!api_.attachLibrary(run.context(), run.formModule(), attached, request_.name).ok()) {
        run.noteChangeRefused(ChangeCall::Create, type_->word, request_.name);
        return;
      }
      writePut(run, request_.name);
      return;
    }
    for (const auto& source : sources_) {
      if (std::find(held->begin(), held->end(), source.unitType) != held->end()) continue;
      if (const auto refused = put(run, source)) {
        run.noteChangeRefused(*refused, type_->word, source.name);
        return;
      }
      writePut(run, source.name);
    }
  }

  // With overwrite, removes every object of the name from the form; without, gives the
  // program unit types (0 for other kinds) of those that the form keeps. None when a removal
  // was refused.
  std::optional<std::vector<std::int32_t>> clearOrHold(OperationRun& run) {
    std::vector<std::int32_t> held;
    const ContextHandle context = run.context();
    for (ListWalk list(api_, context, ObjectKind::FormModule, run.formModule(), type_->listCode, type_->kind);
         !list.done(); list.advance()) {
      const char* name = objectName(api_, context, type_->kind, list.current());
      if (!isRequested(name)) continue;
      if (!request_.overwrite) {
        held.push_back(unitTypeOf(context, list.current()));
        continue;
      }
      // The API's text goes with its object.
      const std::string removed = name;
      if (!api_.destroyObject(type_->kind, context, list.current()).ok()) {
        run.noteChangeRefused(ChangeCall::Destroy, type_->word, removed);
        return std::nullopt;
      }
      run.writeEntry(overwriteEntry(*type_));
    }
    return held;
  }

  // A copy, or a new object subclassed from the source, under the source's own name; the call
  // that the Forms library refused, if it refused one.
  std::optional<ChangeCall> put(OperationRun& run, const SourceObject& source) {
    const ContextHandle context = run.context();
    ObjectHandle made = nullptr;
    if (request_.mode == TemplateMode::Copy) {
      if (!api_.copyObject(type_->kind, context, run.formModule(), source.handle, made, source.name).ok())
        return ChangeCall::Copy;
      return std::nullopt;
    }
    if (!api_.createObject(type_->kind, context, run.formModule(), made, source.name).ok())
      return ChangeCall::Create;
    if (!api_.subclassObject(type_->kind, context, made, source.handle).ok()) return ChangeCall::Reference;
    return std::nullopt;
  }

  void writePut(OperationRun& run, const std::string& name) {
    run.markChanged();
    run.writeEntry(putEntry(*type_, request_.mode, name));
  }

  std::int32_t unitTypeOf(ContextHandle context, ObjectHandle object) const {
    std::int32_t unitType = 0;
    if (type_->kind == ObjectKind::ProgramUnit)
      api_.getNumProp(ObjectKind::ProgramUnit, context, object, prop::ProgramUnitType, unitType).ignore();
    return unitType;
  }

  bool isLibrary() const { return type_->kind == ObjectKind::AttachedLibrary; }
  bool isRequested(const char* name) const { return name != nullptr && upperCased(name) == wanted_; }

  FormsApi& api_;
  const TemplateRequest& request_;
  const std::vector<std::string>& modules_;
  const std::string wanted_;
  SaveOptions save_;
  const ObjectTypeRow* const type_;  // none when no type was chosen
  // The template and everything loaded from it go when the run ends.
  std::optional<ScopedContext> templateContext_;
  std::vector<SourceObject> sources_;
  std::vector<std::string> formsToChange_;
  std::set<std::string> leftOut_;
};

}  // namespace

bool isTheTemplate(const std::string& module, const std::string& templatePath) {
  std::error_code error;
  return std::filesystem::equivalent(module, templatePath, error) && !error;
}

CommandOutcome copyReferenceCommand(CommandEnvironment& env, const TemplateRequest& request,
                                    const std::vector<std::string>& modules, SaveOptions save) {
  TemplateOperation operation(env.api, request, modules, save);
  return runOperation(env, modules, operation);
}

}  // namespace torvane
