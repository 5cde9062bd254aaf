#pragma once

#include <string>

#include "forms/FormsApi.h"
#include "ui/UserInterface.h"

namespace torvane {

enum class ModuleType { Form, Library };

// The last three characters of the path, upper-cased (the whole path when shorter).
std::string moduleKindOf(const std::string& path);

inline constexpr const char* kLibraryKind = "PLL";
inline constexpr const char* kFormKind = "FMB";

// The message for a failed load (status not 0): its prefix followed by the path.
std::string loadFailureMessage(int status, ModuleType type, const std::string& path);

struct OpenedModule {
  std::string kind;
  ModuleHandle formModule = nullptr;
  ModuleHandle libraryModule = nullptr;
  int status = LoadStatus::Loaded;
};

// Loads the path into the context by its kind; a failed load is shown to the user.
OpenedModule openModule(FormsApi& api, UserInterface& ui, ContextHandle context, const std::string& path);

// Saves a changed form in place; libraries are never saved. A failed save is shown
// ("Could not Save Form " + path) and reported by returning false.
bool finishModule(FormsApi& api, UserInterface& ui, ContextHandle context, const std::string& kind,
                  ModuleHandle formModule, bool changed, const std::string& path);

// Tells the user that a changed form was not saved ("Could not Save Form " + path).
void reportUnsavedForm(UserInterface& ui, const std::string& path);

}  // namespace torvane
