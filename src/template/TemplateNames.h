#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/FormsApi.h"
#include "operation/CommandEnvironment.h"
#include "operation/ObjectTypes.h"
#include "ui/UserInterface.h"

namespace torvane {

// The names of a template's objects of each of the thirteen types, read once per template
// path, so that stepping through the Type list neither loads the template again nor tells
// again that it could not be loaded.
class TemplateNames {
 public:
  // Fills the Name list with the template's names of that type, one per name as Forms tells
  // names apart; the template is loaded only when its path is not the one read last. The
  // outcome counts the names, and has Template trouble when the template could not be loaded.
  CommandOutcome fill(FormsApi& api, UserInterface& ui, ListControl& nameList, std::optional<ObjectType> type,
                      const std::string& templatePath);
  // The next fill loads the template again, as when the user has picked it anew.
  void forget() { read_.reset(); }

 private:
  struct Read {
    std::string path;
    bool loaded = false;
    std::array<std::vector<std::string>, kObjectTypeCount> names;  // by ObjectType
  };
  static Read readTemplate(FormsApi& api, UserInterface& ui, const std::string& templatePath);

  std::optional<Read> read_;
};

}  // namespace torvane
