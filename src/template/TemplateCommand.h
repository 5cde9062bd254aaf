#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/FormsApi.h"
#include "operation/CommandEnvironment.h"
#include "operation/ObjectTypes.h"
#include "operation/SaveOptions.h"
#include "ui/UserInterface.h"

namespace torvane {

enum class TemplateMode { Copy = 0, Reference = 1 };

struct TemplateRequest {
  std::string templatePath;
  std::optional<ObjectType> type;  // none when no type was chosen
  std::string name;
  TemplateMode mode = TemplateMode::Copy;
  bool overwrite = false;
};

// Whether the module path names the template's own file, however it is spelled. A run leaves
// such a module out.
bool isTheTemplate(const std::string& module, const std::string& templatePath);

// The Template page's "Copy/Ref" button over the module list, in list order.
CommandOutcome copyReferenceCommand(CommandEnvironment& env, const TemplateRequest& request,
                                    const std::vector<std::string>& modules, SaveOptions save = {});

// Fills the Name list with the names of the template's objects of that type; the outcome
// counts them, and has Template trouble when the template could not be loaded.
CommandOutcome fillNameList(FormsApi& api, UserInterface& ui, ListControl& nameList,
                            std::optional<ObjectType> type, const std::string& templatePath);

}  // namespace torvane
