/*
 * Fills the Name list through a TemplateNames that lives for one call only, so each call loads the
 * template afresh.
 */
#include <optional>
#include <string>

#include "template/TemplateCommand.h"
#include "template/TemplateNames.h"

namespace torvane {

CommandOutcome fillNameList(FormsApi& api, UserInterface& ui, ListControl& nameList,
                            std::optional<ObjectType> type, const std::string& templatePath) {
  return TemplateNames().fill(api, ui, nameList, type, templatePath);
}

}  // namespace torvane
