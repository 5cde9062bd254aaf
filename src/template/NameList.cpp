#include <string>

#include "template/TemplateCommand.h"
#include "template/TemplateNames.h"

namespace torvane {

CommandOutcome fillNameList(FormsApi& api, UserInterface& ui, ListControl& nameList, const std::string& type,
                            const std::string& templatePath) {
  return TemplateNames().fill(api, ui, nameList, type, templatePath);
}

}  // namespace torvane
