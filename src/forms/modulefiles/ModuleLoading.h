#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/FormsApi.h"
#include "ui/StepEnd.h"
#include "ui/UserInterface.h"

namespace torvane {

enum class ModuleType { Form, Library };

// A run that only reads its modules, one that may change and save its forms, or one that may
// change and save libraries too (Replace). What a run may save it holds against other runs.
enum class ModuleAccess { Read, ChangeForms, ChangeFormsAndLibraries };

// Whether the path names a module's backup (ModuleBackup.h), whatever the case of its suffix.
bool isBackupPath(std::string_view path);

// The last three characters of the path, upper-cased (the whole path when shorter), or, where
// the converter's names are modules, the kind that such a name gives (ORDERS_fmb.xml: FMB); a
// backup's path takes the kind of its module's.
std::string moduleKindOf(const std::string& path);

inline constexpr const char* kLibraryKind = "PLL";
inline constexpr const char* kFormKind = "FMB";

// The type of a module of that kind (FMB or PLL); none for any other kind.
std::optional<ModuleType> moduleTypeOfKind(std::string_view kind);
// The type of the module at the path by its kind; none when it is neither a form nor a library.
std::optional<ModuleType> moduleTypeOf(const std::string& path);

// The message for a failed load: the prefix that its code chooses followed by the path.
std::string loadFailureMessage(StatusCode code, ModuleType type, const std::string& path);

// The message about a failed load, with the load's reason for the failure.
MessageRequest withLoadFailure(MessageRequest message, const Status& status);

struct OpenedModule {
  std::optional<ModuleType> type;  // none for a path of another kind, which is loaded as a form
  ModuleHandle formModule = nullptr;
  ModuleHandle libraryModule = nullptr;
  Status status;
  // The user answered the failed load's box with Cancel: the walk is to end after this module.
  bool cancelled = false;
};

// Loads the path into the context by its type; a failed load is shown to the user, who may
// cancel the rest of the walk.
OpenedModule openModule(FormsApi& api, UserInterface& ui, ContextHandle context, const std::string& path,
                        ModuleAccess access);

// Saves a changed module in place: a form, or a library (only Replace changes one). A failed
// save is shown ("Could not Save Form " + path, or "Could not Save Library " + path) and stops.
StepEnd finishModule(FormsApi& api, UserInterface& ui, ContextHandle context, const OpenedModule& module,
                     bool changed, const std::string& path);

// Tells the user that a changed module was not saved ("Could not Save Form " + path, or
// "Could not Save Library " + path), and why where that is known.
void reportUnsavedModule(UserInterface& ui, ModuleType type, const std::string& path, std::string reason);

}  // namespace torvane
