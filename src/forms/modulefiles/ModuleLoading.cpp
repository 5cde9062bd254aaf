#include "forms/modulefiles/ModuleLoading.h"

#include <utility>

#include "forms/modulefiles/ModuleBackup.h"
#include "forms/modulefiles/ModuleFileNames.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr std::size_t kKindLength = 3;

struct FailurePrefixes {
  StatusCode code;
  const char* form;
  const char* library;
};

constexpr FailurePrefixes kKnownFailures[] = {
    {StatusCode::OutOfMemory, "Not enough free Memory, Form ", "Not enough free Memory, PL/SQL Library "},
    {StatusCode::SubclassParentMissing, "Subclassed Module could not be found, Form ",
     "Subclassed Module could not be found, PL/SQL Library "},
    {StatusCode::InUseByAnotherRun, "Form In Use By Another Run: ", "Library In Use By Another Run: "},
};
constexpr FailurePrefixes kOtherFailure = {StatusCode::Failed, "Could not Load Form ",
                                           "Could not Load PL/SQL Library "};

constexpr const char* kSaveFailurePrefix = "Could not Save Form ";
constexpr const char* kLibrarySaveFailurePrefix = "Could not Save Library ";

}  // namespace

bool isBackupPath(std::string_view path) {
  return path.size() >= kBackupSuffix.size() &&
         upperCased(std::string(path.substr(path.size() - kBackupSuffix.size()))) ==
             upperCased(std::string(kBackupSuffix));
}

std::string moduleKindOf(const std::string& path) {
  std::string_view module = path;
  while (isBackupPath(module)) module.remove_suffix(kBackupSuffix.size());
  if (kConverterNamesAreModules)
    if (auto kind = converterKindOf(module)) return *kind;
  return upperCased(
      std::string(module.size() < kKindLength ? module : module.substr(module.size() - kKindLength)));
}

std::optional<ModuleType> moduleTypeOfKind(std::string_view kind) {
  if (kind == kFormKind) return ModuleType::Form;
  if (kind == kLibraryKind) return ModuleType::Library;
  return std::nullopt;
}

std::optional<ModuleType> moduleTypeOf(const std::string& path) {
  return moduleTypeOfKind(moduleKindOf(path));
}

std::string loadFailureMessage(StatusCode code, ModuleType type, const std::string& path) {
  const FailurePrefixes* prefixes = &kOtherFailure;
  for (const auto& known : kKnownFailures)
    if (known.code == code) prefixes = &known;
  return (type == ModuleType::Library ? prefixes->library : prefixes->form) + path;
}

MessageRequest withLoadFailure(MessageRequest message, const Status& status) {
  message.reason = status.reason();
  return message;
}

OpenedModule openModule(FormsApi& api, UserInterface& ui, ContextHandle context, const std::string& path,
                        ModuleAccess access) {
  OpenedModule opened;
  opened.type = moduleTypeOf(path);
  const bool library = opened.type == ModuleType::Library;
  if (library)
    opened.status = access == ModuleAccess::ChangeFormsAndLibraries
                        ? api.loadLibraryToChange(context, opened.libraryModule, path)
                        : api.loadLibrary(context, opened.libraryModule, path);
  else
    opened.status = access == ModuleAccess::Read ? api.loadForm(context, opened.formModule, path)
                                                 : api.loadFormToChange(context, opened.formModule, path);
  if (!opened.status.ok()) {
    opened.formModule = nullptr;
    opened.libraryModule = nullptr;
    opened.cancelled = ui.showMessage(withLoadFailure(
                           errorQuestion(loadFailureMessage(
                               opened.status.code(), library ? ModuleType::Library : ModuleType::Form, path)),
                           opened.status)) == MessageAnswer::Cancel;
  }
  return opened;
}

StepEnd finishModule(FormsApi& api, UserInterface& ui, ContextHandle context, const OpenedModule& module,
                     bool changed, const std::string& path) {
  if (!changed) return StepEnd::Done;
  const ModuleType type = module.type == ModuleType::Library ? ModuleType::Library : ModuleType::Form;
  const Status saved = type == ModuleType::Library ? api.saveLibrary(context, module.libraryModule)
                                                   : api.saveForm(context, module.formModule);
  if (saved.ok()) return StepEnd::Done;
  reportUnsavedModule(ui, type, path, saved.reason());
  return StepEnd::StoppedAndTold;
}

void reportUnsavedModule(UserInterface& ui, ModuleType type, const std::string& path, std::string reason) {
  MessageRequest message =
      errorMessage((type == ModuleType::Library ? kLibrarySaveFailurePrefix : kSaveFailurePrefix) + path);
  message.reason = std::move(reason);
  ui.showMessage(message);
}

}  // namespace torvane
