#pragma once

#include <string_view>

namespace torvane {

// The log entries of Copy/Reference for one type text.
struct TemplateEntries {
  std::string_view type;
  std::string_view overwrite;  // an object replaced; carries no name
  std::string_view copy;       // filled with the requested name
  std::string_view reference;  // filled with the requested name
};

// The entries of that type text; none for a text that is not one of the thirteen types.
const TemplateEntries* templateEntriesOf(std::string_view type);

}  // namespace torvane
