#pragma once

#include <string_view>

namespace torvane {

// A text that the Forms API did not give (a null pointer), as every report and log shows it.
inline constexpr std::string_view kNullText = "NULL";

inline std::string_view textOrNull(const char* text) { return text == nullptr ? kNullText : text; }

}  // namespace torvane
