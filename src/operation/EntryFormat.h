#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace torvane {

// A missing text of the Forms API, as the log shows it.
inline constexpr std::string_view kNullText = "NULL";

// The text as the log quotes it: "NULL" when the API gave none.
inline std::string_view textOrNull(const char* text) { return text == nullptr ? kNullText : text; }

// The format with each "%s" replaced by the next value, in order; nothing else in the
// format is special, and a value is never read as a format.
std::string formatEntry(std::string_view format, std::span<const std::string_view> values);
inline std::string formatEntry(std::string_view format, std::initializer_list<std::string_view> values) {
  return formatEntry(format, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace torvane
