#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace torvane {

// The format with each "%s" replaced by the next value, in order; nothing else in the
// format is special, and a value is never read as a format.
std::string formatEntry(std::string_view format, std::span<const std::string_view> values);
inline std::string formatEntry(std::string_view format, std::initializer_list<std::string_view> values) {
  return formatEntry(format, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace torvane
