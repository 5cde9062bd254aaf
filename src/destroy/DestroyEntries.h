#pragma once

#include <string_view>

namespace torvane {

// The log entry of one removed object of that type text, filled with its name; empty
// for a text that is not one of the thirteen types.
std::string_view destroyEntryFormat(std::string_view type);

}  // namespace torvane
